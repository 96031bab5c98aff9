/*
 * Tests the script language that plays the application through its input: taps, keys, typing,
 * waits, a random monkey and a dump of what is visible. The fixture builds a camera, a crate and
 * two buttons named alike, and notes in Seen what reached them and in HeldSeconds how long the
 * mouse was down. Play runs lines that must succeed, while TryLine returns the reason for a
 * failure. Commands go through frames, so their effects are read after Play returns. Script points
 * are pixels from the top left, whereas Input counts y from the bottom.
 */
#include <fstream>
#include <utility>

#include "engine/data/format.h"
#include "engine/data/json.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/script/script_command.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/scripted_test.h"

namespace Testing {

using namespace Engine;

namespace {

// Throws after a wait, not at the call, so the failure has to travel from the routine back to the
// line that started it. The line is taken by value and so outlives the wait.
Routine FailLater(ScriptLine line) {
    co_await Seconds(1);
    throw std::runtime_error(line.Word(0));
}

// Constructing the object is what makes the command known, so it must exist before a script uses
// it.
const ScriptCommand failLaterCommand("fail-later", "REASON", &FailLater);

/// Two buttons of one name in a row, and a crate in the world whose middle lies under the first.
class ScriptTest : public ScriptedTest {
protected:
    ScriptTest() {
        SceneObject::Create("Camera").AddComponent<Camera>();
        SceneObject::Create("Body", &SceneObject::Create("Crate")).AddComponent<BoxCollider>().Size = {4, 4};
        Menu.AddComponent<Canvas>();
        AddButton("first", 0);
        AddButton("second", 300);
        Runtime::On(FramePhase::Update).Add(this, &ScriptTest::NoteInput);
        Step();
    }

    void AddButton(std::string name, float x) {
        SceneObject& object = SceneObject::Create("Play", &Menu);
        object.AddComponent<TapArea>();
        // Both objects are called "Play", so the handler keeps its own copy of the name given here
        // to tell the buttons apart.
        object.AddComponent<Button>().OnClick.Add(this, [this, name] { Seen += name + ' '; });
        RectTransform& rect = RectTransform::Of(object);
        rect.SetSize({100, 50});
        rect.SetAnchoredPosition({x, 0});
    }

    void NoteInput() {
        HeldSeconds += Input::IsMouseHeld() ? Time::Delta() : 0;
        // A frame with Escape adds "back " in place of its typed text.
        Seen += Input::WasPressed(Key::Escape) ? "back " : Input::TypedText();
    }

    // Initialised before the constructor's body runs, so the body can use the menu; this also puts
    // it before the crate among the roots.
    SceneObject& Menu = SceneObject::Create("Menu");
    std::string Seen;
    float HeldSeconds = 0;
};

}  // namespace

TEST_F(ScriptTest, PlaysThroughTheInputPath) {
    Play(R"(
        # By tail, by number, by whole path, by pixel, and through a parent.
        tap Play
        tap Menu/Play[2]
        tap /Menu/Play
        tap 940 370
        tap Menu
        key escape
        type Привет,  "мир")");
    // A path that fits both buttons takes the first, and the pixel (940, 370) lies in the second,
    // whose middle is 300 to the right of the screen's. What is typed keeps its double space and
    // quotation marks as written.
    EXPECT_EQ(Seen, "first second first second first back Привет,  \"мир\"");

    Seen.clear();
    HeldSeconds = 0;
    Play("hold Crate 2");
    EXPECT_NEAR(HeldSeconds, 2, 0.05);
    // The first button covers the middle of the crate, so the hold must press at a point of the
    // crate that the button leaves free; nothing is clicked.
    EXPECT_EQ(Seen, "");
    EXPECT_EQ(Physics::OverlapPoint(Camera::Main()->ScreenToWorld(Input::MousePosition())).size(), 1u);

    Play("drag 10 20 110 220");
    // The screen is 720 high, so 220 from the top is 500 from the bottom.
    EXPECT_EQ(Input::MousePosition(), (Vector2{110, 500}));
}

TEST_F(ScriptTest, WaitsForObjectsAndTime) {
    // The first line finds the buttons still there and goes on at once; the second waits out these
    // 3 seconds.
    Menu.Destroy(3);
    Play("until Play\nuntil-gone Play");
    EXPECT_NEAR(Time::Scaled(), 3, 0.1);

    const std::int64_t frame = Time::Frame();
    const std::int64_t start = Time::UnixMilliseconds();
    Play("wait 1\nbackground\nwait 60");
    // In the foreground one second takes 60 frames. The 60 seconds in the background play no frame
    // but do move the wall clock, hence 61,000 ms below.
    EXPECT_EQ(Time::Frame() - frame, 60);
    EXPECT_EQ(Time::UnixMilliseconds() - start, 61'000);
    EXPECT_EQ(TryLine("tap Crate"), "the application is in the background");
    Play("foreground\ntap Crate");
}

TEST_F(ScriptTest, TheMonkeyFindsTheButtonsAndFollowsTheSeed) {
    const auto playWith = [this](std::uint64_t seed) {
        // Seeded anew for each run, and Seen is emptied on return, so two runs with one seed can
        // be compared as whole strings.
        Random::Seed(seed);
        Play("monkey 60");
        return std::exchange(Seen, {});
    };
    const std::string first = playWith(1);
    EXPECT_THAT(first, testing::AllOf(testing::HasSubstr("first"), testing::HasSubstr("second")));
    EXPECT_EQ(playWith(1), first);
    EXPECT_NE(playWith(2), first);
}

TEST_F(ScriptTest, SaysWhyALineFails) {
    // Only the beginning of each reason is compared. A path must match whole names, so "lay" does
    // not find "Play", and a leading slash starts at the roots, where there is no "Play".
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "unknown command"},
        {"tap", "an argument is missing"},
        {"tap lay", "no such object is visible"},
        {"tap /Play", "no such object is visible"},
        {"tap 2000 5", "the point is off the screen"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait -1", "-1 is negative"},
        {"wait 1 2", "too many arguments"},
        {"key Any", "unknown key"},
        {"until Shop", "not visible after 120 s"},
        {"until-gone Crate", "still visible after 120 s"},
        {"dump /", "cannot write the file"},
        {"fail-later \"no luck\"", "no luck"},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT(TryLine(line), testing::StartsWith(reason)) << line;
    }
}

TEST_F(ScriptTest, DumpsWhatIsVisible) {
    // The hidden button still counts in the numbering, so the other stays Play[2], and the menu's
    // rectangle shrinks to the one that is visible.
    Menu.GetChildren()[0]->SetActive(false);
    // The folder "new" does not exist yet, so the command has to create it.
    const std::filesystem::path path = DataFolder.Path() / "new" / "dump.json";
    Play("dump " + path.string());

    std::ifstream file(path);
    const Json dump = Json::Parse(std::string(std::istreambuf_iterator<char>(file), {}));
    // Both sides go through Json, so spacing and quoting make no difference. The collider of 4 by
    // 4 units covers 288 pixels, 72 to the unit; the crate takes its rectangle from its child but
    // cannot be tapped itself.
    EXPECT_EQ(dump.ToString(), Json::Parse(R"([
        {path: "/Menu", rect: {x: 890, y: 335, width: 100, height: 50}, text: "", tappable: false},
        {path: "/Menu/Play[2]", rect: {x: 890, y: 335, width: 100, height: 50}, text: "", tappable: true},
        {path: "/Crate", rect: {x: 496, y: 216, width: 288, height: 288}, text: "", tappable: false},
        {path: "/Crate/Body", rect: {x: 496, y: 216, width: 288, height: 288}, text: "", tappable: true},
    ])")
                                   .ToString());
}

}  // namespace Testing
