#include <gmock/gmock.h>

#include "core/localization/localization_system.h"
#include "engine/graph/state_graph.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_pause_manager.h"
#include "tests/level/play/play_test.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/comics/comics_bubble_item.h"
#include "ui/level/comics/comics_bubble_window.h"

namespace Game {
namespace {

using namespace testing;

/// A level's speech bubbles in the order its script says them, and the jobs that the player keeps ordering meanwhile,
/// which bring the later bubbles on.
struct LevelBubbles {
    int Level = 0;
    std::vector<std::string> Keys;
    std::vector<std::string> Jobs;
};

void PrintTo(const LevelBubbles& level, std::ostream* out) {
    *out << "level " << level.Level + 1;
}

/// The bubbles of a level as a player meets them: each read on screen and closed with a touch, with play going on
/// between them.
class LevelBubblesTest : public Testing::PlayTest, public WithParamInterface<LevelBubbles> {
protected:
    void SetUp() override { Play(GetParam().Level); }

    static GameWindowManager& Windows() { return Get<GameWindowManager>(); }
    static ComicsBubbleWindow& Bubble() { return Windows().GetWindow<ComicsBubbleWindow>(); }
    static bool IsBubbleShowing() { return Windows().IsShowingWindow<ComicsBubbleWindow>(); }

    /// The shown bubble item, which holds the text.
    static ComicsBubbleItem* ShownItem() {
        for (ComicsBubbleItem* item : Bubble().Object().GetComponentsInChildren<ComicsBubbleItem>()) {
            if (item->Object().IsActiveInHierarchy()) {
                return item;
            }
        }
        return nullptr;
    }

    /// A touch at the top of the screen, away from the HUD's buttons.
    void Touch() {
        const Vector2 point{static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.25f};
        InputQueue::MoveMouse(point);
        Step();
        InputQueue::Click(point);
        Step(2);
    }

    /// Keeps ordering the level's jobs in turn until a bubble shows.
    [[nodiscard]] bool PlayUntilABubble() {
        size_t next = 0;
        return StepUntil(
            [&] {
                if (IsBubbleShowing()) {
                    return true;
                }
                if (!GetParam().Jobs.empty() && Created().size() == Removed().size()) {
                    Tap(GetParam().Jobs[next++ % GetParam().Jobs.size()]);
                }
                return false;
            },
            90);
    }
};

TEST_P(LevelBubblesTest, EachBubbleShowsItsLineOnScreenAndATouchClosesIt) {
    for (const std::string& key : GetParam().Keys) {
        ASSERT_TRUE(PlayUntilABubble()) << "The bubble " << key << " never came";
        Step(2);
        const ComicsBubbleItem* item = ShownItem();
        ASSERT_NE(item, nullptr) << key;
        const Engine::Text& text = item->Object().RequireComponentInChildren<Engine::Text>();
        ASSERT_TRUE(Get<LocalizationSystem>().KeyExists(key)) << key;
        EXPECT_EQ(text.GetText(), Get<LocalizationSystem>()._(key));
        const Rect screen{{0, 0}, {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}};
        const Rect shown = Engine::RectTransform::Of(item->Object()).GetScreenRect();
        EXPECT_TRUE(screen.Contains(shown.Min) && screen.Contains(shown.Max)) << key << " leaves the screen";
        EXPECT_TRUE(Get<GamePauseManager>().IsPaused()) << key;

        // A touch right away is taken for a hasty one; once the bubble has been read, a touch closes it.
        Touch();
        EXPECT_TRUE(IsBubbleShowing()) << key << " closed on a hasty touch";
        StepSeconds(ComicsBubbleWindow::TapGuard);
        Touch();
        EXPECT_FALSE(IsBubbleShowing()) << key << " stayed after a touch";
        EXPECT_FALSE(Get<GamePauseManager>().IsPaused()) << key;
    }
    const auto* script = Level().Find("Script")->GetComponent<Engine::StateGraph>();
    EXPECT_TRUE(StepUntil([&] { return script->GetActiveStateName() == "Done"; }, 3)) << script->GetActiveStateName();
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelBubblesTest,
    Values(
        // The broken bridge, then the mending once the woodpile has given wood enough.
        LevelBubbles{.Level = 2, .Keys = {"level3.bubble.broken", "level3.bubble.mend"}, .Jobs = {"woodpile"}},
        // The colossus and the tinker's hut as play begins, then the storey and the drink once the wood for it is in.
        LevelBubbles{
            .Level = 4,
            .Keys = {"level5.bubble.three", "level5.bubble.hut", "level5.bubble.storey", "level5.bubble.drink"},
            .Jobs = {"woodpile"}},
        // The sawmill alone and the woodcutters who eat from the stock, then faster once the berries for it are in,
        // then its yard as its last upgrade is ordered.
        LevelBubbles{.Level = 5,
                     .Keys = {"level6.bubble.alone", "level6.bubble.camp", "level6.bubble.faster", "level6.bubble.top"},
                     .Jobs = {"berry_bush", "berry_bush_2", "sawmill"}},
        // The storehouse's wood, then the trader once there are berries to sell, then the press once there are logs.
        LevelBubbles{.Level = 6,
                     .Keys = {"level7.bubble.storage", "level7.bubble.trade", "level7.bubble.press"},
                     .Jobs = {"berry_bush", "storehouse"}},
        // The finds as play begins, and the raft once a worker sets off for the bridge, at the bottom of the screen.
        // The crate is opened, as its bubble asks: the touch that closes a bubble is the bubble's alone.
        LevelBubbles{.Level = 8,
                     .Keys = {"level9.bubble.crate", "level9.bubble.heaps", "level9.bubble.raft"},
                     .Jobs = {"supply_crate", "rubble_heap", "rubble_heap_2", "bridge"}}));

}  // namespace
}  // namespace Game
