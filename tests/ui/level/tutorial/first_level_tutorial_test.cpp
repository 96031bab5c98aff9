#include <gmock/gmock.h>

#include "content/scenes/scene_manager.h"
#include "core/localization/localization_system.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/input/i_input_manager.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/i_task_manager.h"
#include "map/tasks/task_target.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/window_signals.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hints/ui_hint_popup.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_panel_item.h"
#include "ui/level/tutorial/arrow_tutorial.h"
#include "ui/level/tutorial/hole.h"
#include "ui/level/tutorial/text_content.h"
#include "ui/level/tutorial/tutorial_window.h"

namespace Game {
namespace {

using namespace testing;
using Testing::LevelTest;
using EState = TutorialWindow::EState;

/// One step of the first level's tutorial: what it is, what it points at, and what the player does to end it.
struct Lesson {
    const char* Name;
    EState Kind;
    const char* Target;  ///< The object tapped to end it, or null for a touch anywhere.
};

const Lesson Steps[] = {
    {"welcome", EState::AnyClick, nullptr},    {"cost", EState::Resource, nullptr},
    {"goal", EState::Goal, "stump"},           {"worker", EState::AnyClick, nullptr},
    {"wood", EState::TargetClick, "woodpile"}, {"storehouse", EState::TargetClick, "storehouse"},
    {"clock", EState::TimeBar, nullptr},       {"again", EState::AnyClick, nullptr},
};

/// The first level as a newcomer meets it: its tutorial, played by pointer.
class FirstLevelTutorialTest : public LevelTest {
protected:
    FirstLevelTutorialTest() {
        PlaysTutorial = true;
        LoadLevel(0);
        Bus().Subscribe<WindowHideSignal>(this, [this](const WindowHideSignal& signal) {
            Closed += dynamic_cast<TutorialWindow*>(signal.Window) != nullptr;
        });
    }

    static GameWindowManager& Manager() { return Get<GameWindowManager>(); }
    static TutorialWindow& Window() { return Manager().GetWindow<TutorialWindow>(); }
    static bool IsShowing() { return TutorialWindow::IsShowingIn(&Manager()); }
    static TextContent& Text() { return Window().Object().RequireComponentInChildren<TextContent>(); }
    /// The hands that point now.
    static int Hands() {
        int hands = 0;
        for (const ArrowTutorial* hand : Window().Object().GetComponentsInChildren<ArrowTutorial>()) {
            hands += hand->Object().IsActiveInHierarchy();
        }
        return hands;
    }
    static int Popups() { return Get<UIHintPopup::Pool>().GetActiveCount(); }

    /// Waits for the next step to come up, as the script paces it.
    bool WaitForStep() {
        return StepUntil([] { return IsShowing(); }, 30);
    }

    /// A touch on bare ground, clear of the level's objects and the HUD.
    void TouchAnywhere() {
        const Vector2 point{static_cast<float>(Screen::Width()) * 0.3f, static_cast<float>(Screen::Height()) * 0.35f};
        InputQueue::MoveMouse(point);
        Step();
        InputQueue::Click(point);
        Step(2);
    }

    /// Taps right after a step shows, and right after its last page, are held back for a moment.
    void TurnPages() {
        StepSeconds(0.6f);
        while (Text().IsBlocked()) {
            TouchAnywhere();
            StepSeconds(0.6f);
        }
    }

    /// Turns the pages of the step's text, then does what the step asks.
    void Follow(const Lesson& step) {
        TurnPages();
        if (step.Target) {
            Tap(step.Target);
        } else {
            TouchAnywhere();
        }
    }

    /// Plays the tutorial up to the step, which is left showing.
    void PlayTo(size_t index) {
        for (size_t i = 0; i < index; ++i) {
            ASSERT_TRUE(WaitForStep()) << Steps[i].Name;
            Follow(Steps[i]);
        }
        ASSERT_TRUE(WaitForStep()) << Steps[index].Name;
    }

    /// How many steps have closed.
    int Closed = 0;

    static bool IsSeen() { return Get<ISaveManager>().GetActiveStorage().GetIsLevelTutorialAlreadyVisible("level_1"); }
};

TEST_F(FirstLevelTutorialTest, ANewcomerFollowsEveryStepByPointerAndThenWinsTheLevel) {
    for (const Lesson& step : Steps) {
        ASSERT_TRUE(WaitForStep()) << step.Name;
        EXPECT_EQ(Window().State(), step.Kind) << step.Name;
        EXPECT_TRUE(Get<GamePauseManager>().IsPaused()) << step.Name;
        const int closed = Closed;
        StepSeconds(0.6f);
        EXPECT_EQ(Hands(), 1) << step.Name << ": one hand at a time, on the first page";
        const Hole& hole = Window().Object().RequireComponentInChildren<Hole>();
        const bool isLitTwice = step.Kind == EState::Goal || step.Kind == EState::Resource;
        EXPECT_EQ(hole.HasOneOpening(), !isLitTwice) << step.Name << ": the object and its counter are lit";
        // The lesson on cost shows the stump's own popup of it before the stump is tapped.
        EXPECT_EQ(Popups(), step.Kind == EState::Resource ? 1 : 0) << step.Name;
        // On the last page the corner mark asks for a touch exactly when a touch anywhere goes on.
        TurnPages();
        EXPECT_EQ(Hands(), 1) << step.Name << ": and on the last";
        // The page that asks for the tap lights only what is to be tapped; the counter's glow goes with its hand.
        EXPECT_EQ(hole.HasOneOpening(), step.Kind != EState::Resource) << step.Name << ": on the last page";
        EXPECT_EQ(Text().IsShowingMark(), step.Target == nullptr) << step.Name;
        if (step.Target) {
            // Only the step's object takes taps: a touch beside it changes nothing.
            StepSeconds(0.7f);
            TouchAnywhere();
            EXPECT_EQ(Closed, closed) << step.Name;
            // The miss makes the ring around the target solid, so that the eye goes to it.
            for (const TutorialStroke* stroke : Window().Object().GetComponentsInChildren<TutorialStroke>()) {
                EXPECT_EQ(stroke->GetState(), TutorialStroke::EState::Solid) << step.Name;
            }
        }
        Follow(step);
        EXPECT_EQ(Closed, closed + 1) << step.Name;
        // The first step has started play, as a first tap would.
        EXPECT_EQ(Get<GameManager>().GetCurrentState(), GameState::Gameplay) << step.Name;
    }
    EXPECT_TRUE(StepUntil([] { return IsSeen(); }, 5));
    EXPECT_FALSE(Get<GamePauseManager>().IsPaused());
    // The lesson on cost pointed at the food counter, which the level shows anyway: it stays.
    EXPECT_TRUE(Get<UIGameCanvas>().GetGamePlayPanel().GetItem(EResourceType::Food)->IsVisible());

    // The rest of the level is the player's own: keep the worker busy until the wood is in.
    const bool isWon = StepUntil(
        [this] {
            for (const char* name : {"storehouse", "woodpile"}) {
                const auto* target = Object(name).GetComponent<ITaskTarget>();
                if (target && Get<ITaskManager>().CheckTaskNotDuplicated(*target)) {
                    Tap(name);
                }
            }
            return Get<GameManager>().GetCurrentState() == GameState::Victory;
        },
        150);
    EXPECT_TRUE(isWon);
}

TEST_F(FirstLevelTutorialTest, TheStepsAreLookedAtOnEveryScreenInBothLanguages) {
    // Each shape of screen meets the tutorial from its start, as the steps point at the map and the HUD as they stand.
    const std::pair<int, int> screens[] = {{1024, 768}, {1280, 720}, {1680, 720}};
    for (const auto& [width, height] : screens) {
        Screen::SetSize(width, height);
        LoadLevel(0);
        for (const Lesson& step : Steps) {
            ASSERT_TRUE(WaitForStep()) << step.Name;
            StepSeconds(0.6f);
            for (int page = 0;; ++page) {
                for (const ELanguage language : {ELanguage::EN, ELanguage::RU}) {
                    Get<LocalizationSystem>().SelectAsset(language);
                    Step(3);
                    const Testing::Screenshot shot(Format("tutorial_level1_{0}{1}_{2}_{3}x{4}", step.Name, page,
                                                          EnumName(language), width, height));
                }
                if (!Text().IsBlocked()) {
                    break;
                }
                TouchAnywhere();
                StepSeconds(0.6f);
            }
            if (&step == &Steps[std::size(Steps) - 1]) {
                break;
            }
            Follow(step);
        }
        // Left on its last step, the tutorial comes again for the next shape.
        Get<GameManager>().ChangeState(GameState::Menu);
        ASSERT_TRUE(StepUntil([] { return Get<SceneManager>().GetCurrentScene() != "level_0"; }));
    }
}

TEST_F(FirstLevelTutorialTest, LeavingAtAnyStepLeavesNothingBehindAndTheTutorialComesAgain) {
    for (size_t index = 0; index < std::size(Steps); ++index) {
        PlayTo(index);
        const int closed = Closed;
        Get<GameManager>().ChangeState(GameState::Menu);
        // The step closes with the level, and the scene goes with whatever the script asked for after it.
        EXPECT_EQ(Closed, closed + 1) << Steps[index].Name;
        ASSERT_TRUE(StepUntil([] {
            return Get<SceneManager>().IsReady() && Get<SceneManager>().GetCurrentScene() != "level_0";
        })) << Steps[index].Name;
        EXPECT_FALSE(IsSeen()) << Steps[index].Name;
        EXPECT_FALSE(Get<GamePauseManager>().IsPaused()) << Steps[index].Name;
        LoadLevel(0);
        ASSERT_TRUE(WaitForStep()) << Steps[index].Name;
        EXPECT_EQ(Window().State(), Steps[0].Kind) << Steps[index].Name;
    }
}

TEST_F(FirstLevelTutorialTest, TheBackKeyAndTheBackgroundNeverStrandAStep) {
    for (size_t index = 0; index < std::size(Steps); ++index) {
        ASSERT_TRUE(WaitForStep()) << Steps[index].Name;
        InputQueue::TapKey(Key::Escape);
        Step(3);
        EXPECT_TRUE(IsShowing()) << Steps[index].Name;
        const int closed = Closed;
        Follow(Steps[index]);
        EXPECT_EQ(Closed, closed + 1) << Steps[index].Name;
        // Between steps the game can be paused; the script's waits stand still until it goes on.
        Get<GamePauseManager>().SetGamePaused(true);
        StepSeconds(2);
        Get<GamePauseManager>().SetGamePaused(false);
    }
    EXPECT_TRUE(StepUntil([] { return IsSeen(); }, 5));
}

}  // namespace
}  // namespace Game
