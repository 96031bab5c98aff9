/*
 * Follows hint popups as a player meets them: the pointer hovers, taps and leaves real objects of
 * the first level, and refusals come by tap or by signal. ProviderOf finds the hint provider of a
 * named object, and Seen uses it to ask the manager for that object's popup. Two kinds of popup
 * share one pool here, those that follow the pointer and failure popups that leave after about a
 * second. Several tests therefore check that the end of an old popup leaves a newer one alone,
 * even when the pool has lent the same object twice.
 */
#include <gmock/gmock.h>

#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "level/states/game_pause_manager.h"
#include "level/vocabulary/hint_provider.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"
#include "ui/level/hints/hint_signals.h"
#include "ui/level/hints/ui_hint_manager.h"

namespace Game {
namespace {

using namespace testing;
using HintType = UIHint::UIHintType;

/// The hint popups of the first level, through the real pointer.
class HoverHintsTest : public Testing::LevelTest {
protected:
    static IHintProvider& ProviderOf(const std::string& name) {
        // The provider may sit on a child of the named object, so the children are searched too.
        return Object(name).RequireComponentInChildren<IHintProvider>();
    }

    /// The popup that the object shows, if the player can see it.
    static UIHintPopup* Seen(const std::string& name) {
        auto* popup = static_cast<UIHintPopup*>(Get<UIHintManager>().GetActiveHint(ProviderOf(name)));
        // Holding a popup is not enough: it must also be active and more than half opaque, so one
        // that is still fading in, or nearly gone, counts as not seen.
        const bool isSeen = popup != nullptr && popup->Object().IsActiveInHierarchy() &&
                            popup->Object().RequireComponent<Engine::CanvasGroup>().GetAlpha() > 0.5f;
        return isSeen ? popup : nullptr;
    }

    /// The texts of the popup's items, as they stand on screen, top row first.
    static std::vector<std::string> Texts(const UIHintPopup& popup) {
        std::vector<std::string> texts;
        popup.Object().ForEachInTree([&](SceneObject& piece) {
            if (const auto* text = piece.GetComponent<Engine::Text>(); text && piece.IsActiveInHierarchy()) {
                texts.push_back(text->GetText());
            }
        });
        return texts;
    }

    // The point lies by the corner of the screen and has to stay clear of objects that show hints.
    static void MoveAway() { Engine::InputQueue::MoveMouse({5, 5}); }
};

TEST_F(HoverHintsTest, HoveringAnObjectShowsWhatItCostsUntilThePointerLeaves) {
    PlayLevel(0);
    Hover("stump");
    StepSeconds(0.5);
    const UIHintPopup* popup = Seen("stump");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetHintType(), HintType::Require);
    EXPECT_THAT(Texts(*popup), ElementsAre("-1"));

    MoveAway();
    StepSeconds(0.5);
    EXPECT_EQ(Seen("stump"), nullptr);
    // Seen turns null as soon as the popup is half faded; the pool's count shows that it has
    // really been given back.
    EXPECT_EQ(Get<UIHintPopup::Pool>().GetActiveCount(), 0);
}

TEST_F(HoverHintsTest, ATapThatBecomesATaskTakesThePopupAndAQueuedObjectShowsNone) {
    PlayLevel(0);
    Hover("stump");
    StepSeconds(0.5);
    ASSERT_NE(Seen("stump"), nullptr);
    Tap("stump");
    // This asks the manager and not Seen, since Seen would also be null for a popup that is still
    // held but half transparent.
    EXPECT_EQ(Get<UIHintManager>().GetActiveHint(ProviderOf("stump")), nullptr);

    // The pointer leaves and a frame passes, so that the next Hover counts as a new arrival over
    // the stump.
    MoveAway();
    Step();
    Hover("stump");
    StepSeconds(0.5);
    EXPECT_EQ(Get<UIHintManager>().GetActiveHint(ProviderOf("stump")), nullptr);
}

TEST_F(HoverHintsTest, LeavingAnObjectWhosePopupWasTakenAwayLeavesThatPopupToItsNewObject) {
    PlayLevel(0);
    Hover("stump");
    StepSeconds(0.5);
    Get<SignalBus>().Fire(HideAllHintSignal{});
    StepSeconds(0.5);
    // The pool lends the same popup to the woodpile.
    UIHint* woodpiles = Get<UIHintManager>().GetHint(ProviderOf("woodpile"), HintType::Give);
    // The pointer leaves the stump only now, when the popup that it once showed belongs to the
    // woodpile.
    MoveAway();
    StepSeconds(0.5);
    EXPECT_EQ(Get<UIHintManager>().GetActiveHint(ProviderOf("woodpile")), woodpiles);
}

TEST_F(HoverHintsTest, OnDesktopAHoverPopupWaitsASecondButAFailurePopupShowsAtOnce) {
    // Set before the level is played, so that it starts with the desktop setting in force.
    Configs::Edit().IsSteam = true;
    PlayLevel(0);
    Hover("stump");
    StepSeconds(0.5);
    EXPECT_EQ(Seen("stump"), nullptr);
    // This makes 1.5 seconds of hovering in all, past the wait of one second that the first check
    // fell short of.
    StepSeconds(1);
    EXPECT_NE(Seen("stump"), nullptr);

    // Without food the tap is refused: the failure popup can be read for the second that it lasts.
    Get<IResourceManager>().Pop({{2, EResourceType::Food}});
    Tap("stump");
    StepSeconds(0.5);
    const UIHintPopup* popup = Seen("stump");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetHintType(), HintType::ErrorNoResources);
    // The failure popup gives the stock and then the need: 0 food left of the 1 that the stump
    // costs.
    EXPECT_THAT(Texts(*popup), ElementsAre("0", "/1"));
    const Testing::Screenshot shot("hint_failure");
    // With the half second before it, this is 1.5 seconds after the tap, past the popup's one
    // second.
    StepSeconds(1);
    EXPECT_EQ(Seen("stump"), nullptr);
}

TEST_F(HoverHintsTest, AFailurePopupStaysThroughAPauseAndLeavesNoNewerPopupOfItsObject) {
    PlayLevel(0);
    auto* stump = &Object("stump").RequireComponentInChildren<ITaskTarget>();
    // A refusal without a toast, whose own hiding would resume the game.
    Get<SignalBus>().Fire(TaskCreationFailedNotEnoughWorkersSignal{.TaskTarget = stump});
    Get<GamePauseManager>().SetGamePaused(true);
    // Two seconds are longer than the popup would last in a running game.
    StepSeconds(2);
    EXPECT_NE(Seen("stump"), nullptr) << "a paused game keeps it for the player";
    Get<GamePauseManager>().SetGamePaused(false);
    // Half a second is less than a whole new second, so the time spent paused counts: the pause
    // holds back the removal, not the clock.
    StepSeconds(0.5);
    EXPECT_EQ(Seen("stump"), nullptr);

    Get<SignalBus>().Fire(TaskCreationFailedNotEnoughWorkersSignal{.TaskTarget = stump});
    StepSeconds(0.5);
    // The new popup replaces the failure popup halfway through its second. When that second is
    // over, the failure must not take the newer one with it.
    UIHint* newer = Get<UIHintManager>().GetHint(ProviderOf("stump"), HintType::Give);
    StepSeconds(1);
    EXPECT_EQ(Get<UIHintManager>().GetActiveHint(ProviderOf("stump")), newer);
}

TEST_F(HoverHintsTest, RepeatedRefusalsOnOneObjectEachKeepTheirPopupForASecond) {
    PlayLevel(0);
    auto* stump = &Object("stump").RequireComponentInChildren<ITaskTarget>();
    const auto refuse = [stump] {
        Get<SignalBus>().Fire(TaskCreationFailedNotEnoughWorkersSignal{.TaskTarget = stump});
        return Get<UIHintManager>().GetActiveHint(ProviderOf("stump"));
    };
    const UIHint* first = refuse();
    StepSeconds(0.4);
    refuse();
    StepSeconds(0.4);
    // The refusals come at 0, 0.4 and 0.8 seconds. The first popup was replaced at 0.4 and has
    // faded by 0.8, so the third refusal gets that very object, and a timer that knew its popup by
    // address alone would mistake it for the first.
    ASSERT_EQ(refuse(), first) << "the pool lends the first popup out again";
    // The first refusal's second is over, but not the third's.
    StepSeconds(0.5);
    EXPECT_NE(Seen("stump"), nullptr);
    // The check before this fell at 1.3 seconds and this one ends at 2.3, past the third refusal's
    // end at 1.8.
    StepSeconds(1);
    EXPECT_EQ(Seen("stump"), nullptr);
}

/// With the shots folder set, the pictures are kept for a person to look at.
TEST_F(HoverHintsTest, PopupsFitTheScreenAtEveryShapeInEachLanguage) {
    PlayLevel(0);
    const std::pair<int, int> screens[] = {{1024, 768}, {1280, 720}, {1680, 720}};
    for (const ELanguage language : {ELanguage::EN, ELanguage::RU}) {
        // The language changes while the level is running, so the popups that follow must pick up
        // the new texts.
        Get<LocalizationSystem>().SelectAsset(language);
        for (const auto& [width, height] : screens) {
            Screen::SetSize(width, height);
            for (const std::string name : {"stump", "berry_bush", "woodpile"}) {
                // The pointer goes away before each object, so that each popup opens afresh at the
                // new size and in the new language.
                MoveAway();
                Step();
                Hover(name);
                StepSeconds(0.5);
                ASSERT_NE(Seen(name), nullptr) << name;
                const Testing::Screenshot shot(Format("hint_{0}_{1}_{2}x{3}", name, EnumName(language), width, height));
            }
        }
    }
}

}  // namespace
}  // namespace Game
