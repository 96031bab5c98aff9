/*
 * Bakes small YAML templates and scenes that the tests write, then instantiates or loads the
 * result and compares its objects with the text. The fixture's constructor writes kit/lamp, which
 * the tests extend or place as a child, while TestLamp and TestSwitch offer fields of several
 * kinds to fill. Bake returns an error text that is empty on success, so the same call serves good
 * and refused data. Writing has to come before Bake, and Bake before anything is instantiated or
 * loaded.
 */
#include "engine/assets/content_check.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "tests/tools/bake/baking_test.h"

namespace Testing {

using namespace Engine;

struct IGlowing {
    virtual ~IGlowing() = default;
};

struct TestLamp final : Component, IGlowing {
    int Watts = 0;
    std::string Label;
    std::vector<int> Steps;
    Asset<Template> Spark;

    void Describe(Fields& fields) override {
        fields("Watts", Watts);
        fields("Label", Label);
        fields("Steps", Steps);
        fields("Spark", Spark);
    }
};

struct TestSwitch final : Component {
    SceneObject* Target = nullptr;
    TestLamp* Lamp = nullptr;
    // Holds pointers to an interface that is no Component, so a link here has to find a component
    // by what it implements.
    std::vector<IGlowing*> Others;

    void Describe(Fields& fields) override {
        fields("Target", Target);
        fields("Lamp", Lamp);
        fields("Others", Others);
    }
};

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const ComponentType<TestLamp> testLampType;
const ComponentType<TestSwitch> testSwitchType;
// The error names the field alone; the bake puts the component's type in front, giving
// "TestLamp.Watts: too hot". A value of exactly 100 still passes.
const ContentCheck<TestLamp> testLampCheck([](const TestLamp& lamp) {
    if (lamp.Watts > 100) {
        throw FieldError("Watts", "too hot");
    }
});

class TemplateTest : public BakingTest {
protected:
    TemplateTest() {
        // The dollar sign inserts a parameter and a doubled one stands for itself, so the label
        // becomes "red $1" unless colour is set. Null steps leave the list to whoever extends the
        // template.
        Write("templates/kit/lamp.yaml", R"(params: {watts: 40, colour: red, steps: ~}
tag: light
TestSwitch: {Lamp: Bulb}
children:
  Shade:
    children:
      Bulb:
        TestLamp: {Watts: $watts, Label: "${colour} $$1", Steps: $steps}
  Foot:
)");
    }

    SceneObject& BakeAndInstantiate(std::string_view source) {
        Write("templates/subject.yaml", source);
        // ASSERT_EQ works only in functions that return void, so a failed bake is recorded here
        // and the test runs on.
        EXPECT_EQ(Bake(), "");
        return Instantiate(Asset<Template>("subject"));
    }

    static TestLamp& LampIn(SceneObject* object) { return object->RequireComponentInChildren<TestLamp>(); }
};

TEST_F(TemplateTest, ExtendsAndOverridesByPath) {
    // Being abstract, this template passes its values on to the subject but is not baked as an
    // asset itself.
    Write("templates/tall.yaml", "{abstract: true, base: kit/lamp, watts: 60, steps: [1, 2], layer: 5}");
    SceneObject& lamp = BakeAndInstantiate(R"(base: tall
colour: blue
at: [1, 2]
scale: [2, 3]
TestSwitch: remove
children:
  Foot: remove
  Cord: {active: false, rotation: 90, TestLamp: {enabled: false}}
set:
  Shade/Bulb.TestLamp.Steps[1]: 7
)");
    EXPECT_FALSE(Assets::Exists<Template>("tall"));
    EXPECT_EQ(lamp.GetName(), "subject");
    EXPECT_EQ(lamp.GetTag(), "light");
    EXPECT_EQ(lamp.GetLocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(lamp.GetLocalScale(), Vector3(2, 3, 1));
    EXPECT_EQ(lamp.GetComponent<TestSwitch>(), nullptr);
    EXPECT_EQ(lamp.Find("Foot"), nullptr);
    EXPECT_FALSE(lamp.Find("Cord")->IsActiveSelf());
    // Cord is added by the subject and names no layer, so the 5 comes down from the root's setting
    // in tall.
    EXPECT_EQ(lamp.Find("Cord")->GetLayer(), 5);
    EXPECT_FALSE(LampIn(lamp.Find("Cord")).IsEnabled());
    // Cord has a TestLamp too, but a disabled one on an inactive object; the lamp reached from the
    // root is the one on Bulb.
    EXPECT_TRUE(LampIn(&lamp).IsRunning());
    EXPECT_EQ(LampIn(&lamp).Watts, 60);
    EXPECT_EQ(LampIn(&lamp).Label, "blue $1");
    // The list [1, 2] arrives through the steps parameter, and the path under set then replaces
    // index 1 alone.
    EXPECT_THAT(LampIn(&lamp).Steps, ElementsAre(1, 7));
}

TEST_F(TemplateTest, SettingAParameterOfAnInheritedChildKeepsEarlierChanges) {
    Write("templates/desk.yaml", R"(children:
  Top: {children: {Left: {use: kit/lamp, colour: green}}}
set: {Bulb.TestLamp.Steps: [3]}
)");
    // Changing watts must fill in kit/lamp anew without losing what desk did to it: the colour
    // given at its use and the Steps set by path.
    SceneObject& desk = BakeAndInstantiate("{base: desk, set: {Left.watts: 25}}");
    const TestLamp& lamp = LampIn(desk.Find("Top/Left"));
    EXPECT_EQ(lamp.Watts, 25);
    EXPECT_EQ(lamp.Label, "green $1");
    EXPECT_THAT(lamp.Steps, ElementsAre(3));
}

TEST_F(TemplateTest, LinksFindTheNearestTarget) {
    SceneObject& room = BakeAndInstantiate(R"(TestLamp:
TestLamp#spare:
children:
  - {name: Panel, TestSwitch: {Target: ../B/Foot, Lamp: ^, Others: [A/Bulb, "..:TestLamp#spare", ~]}}
  - {use: kit/lamp, name: A}
  - {use: kit/lamp, name: B}
)");
    // Both children come from one template and each contains a Bulb, so a search that began at the
    // room would link one switch to the other's lamp.
    for (SceneObject* lamp : {room.Find("A"), room.Find("B")}) {
        EXPECT_EQ(lamp->GetComponent<TestSwitch>()->Lamp, &LampIn(lamp));
    }
    const TestSwitch& panel = room.Find("Panel")->RequireComponent<TestSwitch>();
    EXPECT_EQ(panel.Target, room.Find("B/Foot"));
    EXPECT_EQ(panel.Lamp, room.GetComponents<TestLamp>()[0]);
    // The suffix #spare picks the second TestLamp on the room, and a null entry keeps its place in
    // the list as a null pointer.
    EXPECT_THAT(panel.Others, ElementsAre(&LampIn(room.Find("A")), room.GetComponents<TestLamp>()[1], nullptr));
}

TEST_F(TemplateTest, RefusesBadDataWithFileAndLine) {
    // Each pair holds one line of YAML and the start of the error it must cause. Several cases
    // lean on the surroundings: "use: bad" refers to the file being written, and a second Foot
    // makes ../Foot ambiguous beside the inherited one.
    const std::pair<const char*, const char*> cases[] = {
        {"Lantern:", "Lantern: unknown component type"},
        {"TestLamp: {Volts: 1}", "TestLamp.Volts: unknown field"},
        {"TestLamp: {Spark: none}", "TestLamp.Spark: there is no Template \"none\""},
        {"TestLamp: {Watts: 500}", "TestLamp.Watts: too hot"},
        {"TestLamp: {Watts: $power}", "\"power\" is not among this file's params"},
        {"TestSwitch.Others[4]: .", "\"TestSwitch.Others[4]\" leads nowhere"},
        {"set: {Foot.TestLamp.Watts: 1}", "the object has no TestLamp to change"},
        {"TestSwitch: {Target: Nobody}", "TestSwitch.Target: there is no object \"Nobody\""},
        {"TestSwitch: {Target: ..}", "TestSwitch.Target: there is no object \"..\""},
        {"TestSwitch: {Lamp: Foot}", "TestSwitch.Lamp: there is no TestLamp at \"Foot\""},
        {"children: [{name: Foot, TestSwitch: {Target: ../Foot}}]", "TestSwitch.Target: several objects"},
        {"children: [{use: bad}]", "the template \"bad\" contains itself"},
        {"children: [{use: none}]", "there is no template \"none\""},
        {"watts: many", "TestLamp.Watts: expected a whole number"},
        {"volts: 1", "\"volts\" is neither a key of objects nor a parameter"},
        {"params: {volts: 1}", "the parameter \"volts\" is declared but never used"},
        {"set: {Blub.active: false}", "there is no object named \"Blub\""},
        {"at: here", "at: expected [x, y]"},
        {"layer: 32", "layer: a layer lies from 0 to 31"},
    };
    for (const auto& [line, error] : cases) {
        Write("templates/bad.yaml", "base: kit/lamp\n" + std::string(line));
        EXPECT_THAT(Bake(), testing::StartsWith("templates/bad.yaml:2: " + std::string(error)));
    }
}

TEST_F(TemplateTest, LoadsScenesByKeyInALaterFrame) {
    Write("scenes/hall.yaml", "children: [{use: kit/lamp}]");
    Write("scenes/attic.yaml", "base: scenes/hall");
    ASSERT_EQ(Bake(), "");
    // The call only begins the load; progress stays 0 until the next frame carries it out.
    const BundleDownload load = Scenes::LoadAsync("hall");
    EXPECT_EQ(load.GetProgress(), 0);
    Step();
    EXPECT_EQ(load.GetProgress(), 1);

    Scenes::LoadAsync("attic", LoadMode::Additive);
    const BundleDownload missing = Scenes::LoadAsync("cellar");
    Step();
    EXPECT_THAT(MessageOf(missing.GetError()), HasSubstr("cellar"));
    EXPECT_EQ(Scenes::GetActive().Name, "hall");
    // Attic inherits hall's lamp, and its additive load leaves hall in place, so each scene
    // contributes one object tagged light.
    EXPECT_EQ(Scenes::FindAllWithTag("light").size(), 2);
}

}  // namespace
}  // namespace Testing
