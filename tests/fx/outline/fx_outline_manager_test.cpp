/*
 * Shows and hides outlines around small test components in a running level, and checks their
 * place, size, sprite, sound and return to the pool. A test edits the component's settings, calls
 * Show again and looks the result up with FindOutline. The sprite comes some frames later than the
 * outline itself, so checks of the sprite step the loop first, while those of place, size and
 * colour need not.
 */
#include "fx/outline/fx_outline_manager.h"

#include "engine/assets/asset.h"
#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/outline_provider.h"
#include "level/states/game_manager.h"
#include "level/vocabulary/map_object_settings.h"
#include "map/tasks/task_signals.h"
#include "tests/level/goals/goal_level_test.h"

namespace Game {
namespace {

using namespace testing;

// A bare provider whose settings are public, so that a test can change the look between two calls
// of Show. Its other answers are fixed and cannot influence the outcome.
class Outlined final : public Component, public IOutlineProvider {
public:
    OutlineSettings Settings;

    // Points at the member itself, so later edits of Settings are seen through the same pointer,
    // which is valid as long as the component lives.
    const OutlineSettings* GetOutlineSettings() const override { return &Settings; }
    bool IsShowingOutline() const override { return true; }
    bool IsCheckPath() const override { return false; }
    // The settings hold an offset from the object: an object at (2, 1, 0) with the offset (0,
    // -0.5, 0) has its outline at (2, 0.5, 0).
    Vector3 GetOutlinePosition() const override { return Object().GetPosition() + Settings.Position; }
};

const ComponentType<Outlined> outlinedType;

using EOutlineType = FXOutline::EOutlineType;

class FXOutlineManagerTest : public Fakes::GoalLevelTest {
protected:
    // No test fires the event that the goal waits for, so the level stays in play until a test
    // changes the state itself.
    void SetUp() override { StartLevel({"type=event\nevent=never\ncount=1"}, {"bush"}); }

    Outlined& AddOutlined(const std::string& name) const {
        return SceneObject::Create(name, ObjectTagged(0).Object().GetParent()).AddComponent<Outlined>();
    }

    static FXOutlineManager& Outlines() { return Get<FXOutlineManager>(); }
};

TEST_F(FXOutlineManagerTest, OnlyTurningGreenSoundsAndTheOutlineStandsAtItsPlaceWithItsSize) {
    Outlined& bush = AddOutlined("bush_outlined");
    bush.Object().SetPosition({2, 1, 0});
    bush.Settings = {.Position = {0, -0.5f, 0}, .Size = 1.5f, .Thickness = EOutlineThickness::Thin};
    const auto& sounds = Record<OutlineShowSignal>();

    // The sound count runs 0, 1, 1 for the bush: red is silent, the switch to green sounds, and a
    // repeated green does not. The tree then makes it 2.
    Outlines().Show(bush, EOutlineType::Red);
    EXPECT_THAT(sounds, IsEmpty());
    Outlines().Show(bush, EOutlineType::Green);
    Outlines().Show(bush, EOutlineType::Green);
    EXPECT_EQ(sounds.size(), 1) << "once, at the switch";
    Outlined& tree = AddOutlined("tree");
    Outlines().Show(tree, EOutlineType::Green);
    EXPECT_EQ(sounds.size(), 2) << "a new green outline sounds before its sprite has come";

    const FXOutline* outline = Outlines().FindOutline(bush);
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->GetCurrentType(), EOutlineType::Green);
    EXPECT_EQ(outline->GetCurrentThickness(), EOutlineThickness::Thin);
    EXPECT_EQ(outline->Object().GetPosition(), (Vector3{2, 0.5f, 0}));
    EXPECT_FLOAT_EQ(outline->Object().GetLocalScale().X, 1.5f);

    Outlines().Hide(bush);
    // The second Hide finds no outline and must change nothing. The tree's outline is still out,
    // so the pool's active count has to be 1 and not 0.
    Outlines().Hide(bush);
    EXPECT_EQ(Outlines().FindOutline(bush), nullptr);
    EXPECT_EQ(Get<FXOutline::Pool>().GetActiveCount(), 1);
}

TEST_F(FXOutlineManagerTest, TheSameLookKeepsItsSpriteAndAnotherAsksTheIconsForItsOwn) {
    Outlined& bush = AddOutlined("bush_outlined");
    Outlines().Show(bush, EOutlineType::Green);
    ASSERT_TRUE(
        StepUntil([&] { return static_cast<bool>(Outlines().FindOutline(bush)->GetSpriteRenderer().Sprite); }, 5));
    const Asset<Sprite> green = Outlines().FindOutline(bush)->GetSpriteRenderer().Sprite;
    EXPECT_EQ(green.GetKey(), "ResourcesUI/OutlineGreenFat");

    bush.Object().SetPosition({4, 0, 0});
    bush.Settings.Size = 2;
    Outlines().Show(bush, EOutlineType::Green);
    Step();
    // The reference is read again after the later calls of Show, which relies on the manager
    // keeping one outline for a provider until it is hidden.
    const FXOutline& outline = *Outlines().FindOutline(bush);
    EXPECT_EQ(outline.GetSpriteRenderer().Sprite, green);
    EXPECT_EQ(outline.Object().GetPosition(), (Vector3{4, 0, 0})) << "but its place and size follow";
    EXPECT_FLOAT_EQ(outline.Object().GetLocalScale().X, 2);

    Outlines().Show(bush, EOutlineType::Red);
    Step();
    EXPECT_EQ(outline.GetSpriteRenderer().Sprite.GetKey(), "ResourcesUI/OutlineRedFat");
    // Colour and custom type both go into the sprite's key: Red alone gives OutlineRedFat, and Red
    // with Thief gives ThiefOutlineRedFat.
    bush.Settings.CustomOutlineType = CustomOutlineType::Thief;
    Outlines().Show(bush, EOutlineType::Red);
    Step();
    EXPECT_EQ(outline.GetSpriteRenderer().Sprite.GetKey(), "ResourcesUI/ThiefOutlineRedFat");
}

TEST_F(FXOutlineManagerTest, AtTheWinEveryOutlineGoesAndNoneShowsAgain) {
    Outlined& bush = AddOutlined("bush_outlined");
    Outlines().Show(bush, EOutlineType::Green);
    // The outline count goes 1, 0, 0, 1: hiding drops what is shown, Show is refused while hidden,
    // and it works again afterwards.
    Outlines().OnDevHideUI(true);
    EXPECT_EQ(Outlines().GetOutlineCount(), 0);
    Outlines().Show(bush, EOutlineType::Green);
    EXPECT_EQ(Outlines().GetOutlineCount(), 0);
    Outlines().OnDevHideUI(false);
    Outlines().Show(bush, EOutlineType::Green);
    EXPECT_EQ(Outlines().GetOutlineCount(), 1);

    Get<GameManager>().ChangeState(GameState::Victory);
    EXPECT_EQ(Outlines().GetOutlineCount(), 0);
    // The manager's own count at 0 would not prove that the outlines went back, so the pool is
    // asked as well.
    EXPECT_EQ(Get<FXOutline::Pool>().GetActiveCount(), 0);
    Outlines().Show(bush, EOutlineType::Green);
    EXPECT_EQ(Outlines().GetOutlineCount(), 0);
    TakeErrors();
}

}  // namespace
}  // namespace Game
