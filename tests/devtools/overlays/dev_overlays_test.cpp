/*
 * Checks the developer overlays: a counter that colours frame rates and times, and a display of
 * assistance figures in a level. The counter's tests call its colour choice directly, or write the
 * profiler's static figures and raise its update event by hand, so no real frames have to pass.
 * Both overlays show and hide by the same signal on the bus. The text that reaches the scene
 * objects is what gets compared.
 */
#include <gmock/gmock.h>

#include "devtools/mode/dev_mode_signals.h"
#include "devtools/overlays/ui_dev_assist_display.h"
#include "devtools/overlays/ui_fps_counter.h"
#include "devtools/profiler/profiler_manager.h"
#include "engine/data/format.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "tests/level/authoring/level_test.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

constexpr const char* Red = "f0143d";
constexpr const char* Yellow = "f0e814";
constexpr const char* Green = "14f05c";

class UIFpsCounterTest : public GameTest {
protected:
    void SetUp() override { LoadProject(); }

    static UIFpsCounter& Counter() { return Get<UIFpsCounter>(); }
    static std::string Line(std::string_view name) {
        return Counter().Object().Find(name)->RequireComponent<Engine::Text>().GetText();
    }
    // The figures are static and the listener takes no arguments, so they must be in place before
    // the event is raised.
    static void CloseWindow(float min, float fps, float max, int frames) {
        ProfilerManager::MinFPS = min;
        ProfilerManager::FPS = fps;
        ProfilerManager::MaxFPS = max;
        ProfilerManager::FrameCount = frames;
        Get<ProfilerManager>().onProfilerUpdated.Invoke();
    }
};

TEST_F(UIFpsCounterTest, ColoursTurnAtTheirThresholds) {
    // The rates on both sides of each border: 25 is the last red and 35 the last yellow. Times run
    // the other way, and there the border itself belongs to the worse colour: 20 is already yellow
    // and 35 already red.
    const std::pair<int, const char*> rates[] = {{25, Red}, {26, Yellow}, {35, Yellow}, {36, Green}};
    for (const auto& [fps, colour] : rates) {
        EXPECT_EQ(Counter().GetFpsColor(fps), colour) << fps;
    }
    const std::pair<float, const char*> times[] = {{19.9f, Green}, {20, Yellow}, {34.9f, Yellow}, {35, Red}};
    for (const auto& [milliseconds, colour] : times) {
        EXPECT_EQ(Counter().GetTimeColor(milliseconds), colour) << milliseconds;
    }
}

TEST_F(UIFpsCounterTest, WritesRoundedRatesAndTheAverageOnlyInDeveloperMode) {
    // Fired outright, so that the check does not rest on the mode the project happens to start in.
    Bus().Fire(DevModeChangedSignal{false});
    CloseWindow(25.5f, 35, 60.4f, 30);
    EXPECT_FALSE(Counter().Object().IsActiveSelf());
    EXPECT_EQ(Line("Fps"), "Fps:");  // the designer's text, untouched

    Bus().Fire(DevModeChangedSignal{true});
    CloseWindow(25.5f, 35, 60.4f, 30);

    // The colour goes by the rounded rate: 25.5 is written as 26 and is yellow, and 60.4 becomes
    // 60 and is green.
    EXPECT_EQ(Line("Fps"),
              Format("Fps: <color=#{0}>26</color>/<color=#{0}>35</color>/<color=#{1}>60</color>", Yellow, Green));
    // 1000 / (30 * 2) is 16.7 milliseconds, rounded to a whole 17 before it is written.
    EXPECT_THAT(Line("Time"), EndsWith(Format("/<color=#{0}>17.0</color>", Green)));
    EXPECT_THAT(Line("Memory"), MatchesRegex("Memory \\(mb\\): [0-9]+r/[0-9]+a/0m"));
}

TEST(UIDevAssistDisplayTest, WritesMinutesAndTwoDigitsOfSeconds) {
    // 125 seconds are 2 * 60 + 5. The seconds are padded to two digits and the minutes are not.
    EXPECT_EQ(UIDevAssistDisplay::FormatTime(125), "2:05");
    EXPECT_EQ(UIDevAssistDisplay::FormatTime(59), "0:59");
    EXPECT_EQ(UIDevAssistDisplay::FormatTime(600), "10:00");
}

class UIDevAssistDisplayLevelTest : public Testing::LevelTest {};

TEST_F(UIDevAssistDisplayLevelTest, TellsTheAssistanceAsTheLevelStartsAndShowsInDeveloperMode) {
    PlayLevel(1);
    SceneObject& display = *Get<UIGameCanvas>().GetChildTransform("UI2022/UI/SafeArea/DevAssist");
    EXPECT_FALSE(display.IsActiveSelf());

    Bus().Fire(DevModeChangedSignal{true});

    EXPECT_TRUE(display.IsActiveSelf());
    // The counts depend on the level, so only their shape is checked, but the labels, their order
    // and the line ends must match exactly.
    EXPECT_THAT(display.Find("Text")->RequireComponent<Engine::Text>().GetText(),
                MatchesRegex("ASSIST: [0-9]+/1\r\nASSIST_TIME: [0-9]+:[0-9][0-9]\r\nRESOURCE_ASSIST: [0-9]+\r\n"
                             "CHALLENGE TIME: [0-9]+\r\nDIFF BOOST USED: [0-9]+\r\n"));
    ForEachShapeAndLanguage("dev_overlays_level");
}

}  // namespace
}  // namespace Game
