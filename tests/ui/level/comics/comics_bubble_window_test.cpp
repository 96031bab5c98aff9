/*
 * Opens comic bubbles over a running level and checks their placement, their closing and what they
 * do to the rest of the screen. Every request goes through the GameWindowManager to one
 * ComicsBubbleWindow, which is reused, so state left by one bubble could show in the next. The
 * window holds a bubble object for each alignment, such as UpRight and DownRight, and switches on
 * the one that fits. A request ends by a tap, the Close button, the back key, a replacement or a
 * refusal, and its callback must run once in each case. Taps count only after a guard of 0.7
 * seconds, so the tests wait 0.8 before they tap.
 */
#include "ui/level/comics/comics_bubble_window.h"

#include <gmock/gmock.h>

#include "core/localization/localization_asset.h"
#include "core/localization/localization_system.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "map/tasks/task_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/authoring/level_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/comics/comics_bubble_item.h"
#include "ui/level/comics/comics_hidden_component.h"
#include "ui/level/comics/comics_signals.h"
#include "ui/level/hints/hint_signals.h"

namespace Game {
namespace {

using namespace testing;
using Testing::LevelTest;
using Params = ComicsBubbleWindow::WindowParams;
using Align = ComicsBubbleWindow::BubbleAlign;

class ComicsBubbleWindowTest : public LevelTest {
protected:
    ComicsBubbleWindowTest() { PlayLevel(0); }

    static GameWindowManager& Manager() { return Get<GameWindowManager>(); }
    static ComicsBubbleWindow& Window() { return Manager().GetWindow<ComicsBubbleWindow>(); }
    static SceneObject& Part(std::string_view path) { return *Window().Object().Find(path); }
    static ComicsBubbleItem& Item(std::string_view name) { return Part(name).RequireComponent<ComicsBubbleItem>(); }
    /// The world point under a screen point.
    static Vector3 WorldAt(Vector2 screen) {
        // Bubbles are placed at world points while the tests think in pixels, so the camera
        // converts; Z is set to 0.
        const Vector2 world = Camera::Main()->ScreenToWorld(screen);
        return {world.X, world.Y, 0};
    }

    // Takes the parameters by value and replaces their callback with the counter, so a test that
    // needs its own callback must call Show itself.
    void Open(Params params) {
        params.Callback = [this] { ++Callbacks; };
        Manager().Show<ComicsBubbleWindow>({params});
        Step(3);
    }

    // Counts the requests that have ended, in whatever way they did.
    int Callbacks = 0;
};

TEST_F(ComicsBubbleWindowTest, TheNextTapWorksOnlyAfterTheGuardAndRunsTheCallbackOnce) {
    // Recording starts before the bubble opens, otherwise its open signal would be missed.
    const auto& opened = Record<ComicsOpenSignal>();
    const auto& closed = Record<ComicsCloseSignal>();
    Open({.Id = "dialogue.storm.4", .Position = WorldAt({300, 300}), .Align = Align::DownRight});
    EXPECT_TRUE(Part("DownRight").IsActiveSelf());
    EXPECT_FALSE(Part("UpRight").IsActiveSelf());
    EXPECT_EQ(Part("DownRight/Body/Text").RequireComponent<Text>().GetText(),
              Get<LocalizationSystem>()._("dialogue.storm.4"));
    Ui::Click(Part("Next"));
    Step();
    EXPECT_TRUE(Window().IsShowing()) << "a tap within 0.7 s does nothing";
    StepSeconds(0.8);
    Ui::Click(Part("Next"));
    Step();
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(Callbacks, 1);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(closed.size(), 1u);
}

TEST_F(ComicsBubbleWindowTest, ABubbleNearTheRightEdgeTurnsOverAndTheNextStartsUpright) {
    // No alignment is given, so the UpRight bubble is used. The point lies 40 pixels from the
    // right edge, at x = 1240 on a screen 1280 wide, which leaves no room to the right.
    Open({.Id = "dialogue.storm.4", .Position = WorldAt({static_cast<float>(Screen::Width()) - 40, 300})});
    Step(2);
    EXPECT_TRUE(Item("UpRight").IsMirrored());
    const Vector3 textScale = Part("UpRight/Body/Text").GetLocalScale();
    // The mirrored bubble flips its children as well; a second flip on the text cancels that,
    // since -1 times -1 is 1.
    EXPECT_EQ(textScale.X, -1) << "the text turns back so that it reads";
    StepSeconds(0.8);
    Ui::Click(Part("Next"));
    Step();
    // The same window object shows this bubble, so the mirroring of the last one must be undone
    // when there is room again.
    Open({.Id = "dialogue.storm.4", .Position = WorldAt({200, 300})});
    Step(2);
    EXPECT_FALSE(Item("UpRight").IsMirrored());
}

TEST_F(ComicsBubbleWindowTest, ABubbleThatWouldReachIntoTheHudHangsBelowItsPointAndTakesThePopupsAway) {
    const auto& hintsHidden = Record<HideAllHintSignal>();
    const float height = static_cast<float>(Screen::Height());
    // Y grows upwards on the screen: with a height of 720 the point is at 570, and a bubble
    // standing above it would reach the HUD.
    Open({.Id = "dialogue.storm.1", .Position = WorldAt({300, height - 150})});
    Step(2);
    EXPECT_FALSE(Part("UpRight").IsActiveSelf());
    ASSERT_TRUE(Part("DownRight").IsActiveSelf()) << "the line moved to the bubble below its point";
    EXPECT_EQ(Part("DownRight/Body/Text").RequireComponent<Text>().GetText(),
              Get<LocalizationSystem>()._("dialogue.storm.1"));
    const Rect bubble = RectTransform::Of(Part("DownRight")).GetScreenRect();
    // The top TopShare of the height belongs to the HUD. The bubble's upper edge must stay below
    // that part, with one pixel allowed for rounding.
    EXPECT_LT(bubble.Max.Y, height * (1 - ComicsBubbleItem::TopShare) + 1);
    EXPECT_EQ(Part("DownRight").RequireComponent<CanvasGroup>().GetAlpha(), 1);
    // Exactly one signal, although the line was moved from one bubble to another on the way.
    EXPECT_THAT(hintsHidden, SizeIs(1));
    StepSeconds(0.8);
    Ui::Click(Part("Next"));
    Step();
    Open({.Id = "dialogue.storm.1", .Position = WorldAt({300, 300})});
    Step(2);
    EXPECT_TRUE(Part("UpRight").IsActiveSelf()) << "lower down, a bubble stands over its point again";
}

TEST_F(ComicsBubbleWindowTest, EveryRequestIsAnsweredOnceAlsoWhenReplacedOrRefused) {
    Open({.Id = "dialogue.storm.4", .Position = WorldAt({300, 300})});
    // Opened while the first bubble still shows, which replaces it.
    Open({.Id = "dialogue.storm.5", .Position = WorldAt({300, 300})});
    EXPECT_EQ(Callbacks, 1) << "the replaced bubble's request is over";
    StepSeconds(0.8);
    // Close does more than Next: it also ends the request, but the save then remembers that comics
    // are to be skipped.
    Ui::Click(Part("Close"));
    Step();
    EXPECT_EQ(Callbacks, 2);
    EXPECT_TRUE(Get<ISaveManager>().GetActiveStorage().IsSkipComics());

    // Refused because of the skip just saved. The callback still has to run, or whoever waits for
    // the bubble would wait for ever.
    Open({.Id = "dialogue.storm.4", .Position = WorldAt({300, 300})});
    Step(2);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(Callbacks, 3);
    EXPECT_FALSE(Get<GamePauseManager>().IsPaused()) << "a refused bubble leaves the level running";
}

TEST_F(ComicsBubbleWindowTest, ACallbackThatAsksForTheNextBubbleGetsIt) {
    int shown = 0;
    // Captures itself by reference, so each copy handed to a window calls back into this one
    // object. The count runs 1, 2, 3 as the three bubbles close; at 3 no further bubble is asked
    // for, which ends the chain while the locals are still alive.
    std::function<void()> next = [&] {
        if (++shown < 3) {
            Manager().Show<ComicsBubbleWindow>({Params{.Id = "dialogue.storm.5", .Callback = next}});
        }
    };
    // Calls Show directly, because Open would overwrite the callback that drives the chain.
    Manager().Show<ComicsBubbleWindow>({Params{.Id = "dialogue.storm.4", .Callback = next}});
    // Closes the first two bubbles with taps. The steps at the head of the next round, or after
    // the loop, bring up the bubble that the callback asked for.
    for (int bubble = 0; bubble < 2; ++bubble) {
        Step(2);
        ASSERT_TRUE(Window().IsShowing()) << bubble;
        StepSeconds(0.8);
        Ui::Click(Part("Next"));
    }
    Step(2);
    ASSERT_TRUE(Window().IsShowing());
    EXPECT_TRUE(Get<GamePauseManager>().IsPaused()) << "the next bubble holds the level as the first did";
    // Sent without the 0.8 second wait: the guard holds back taps, not the back key.
    InputQueue::TapKey(Key::Escape);
    Step(2);
    EXPECT_EQ(shown, 3);
    EXPECT_FALSE(Window().IsShowing()) << "and the back key closes it";
    EXPECT_FALSE(Get<GamePauseManager>().IsPaused());
}

TEST_F(ComicsBubbleWindowTest, WhatMustNotShowWithABubbleIsHiddenAndUntappableOnlyWhileOneShows) {
    SceneObject& sign = SceneObject::Create("Sign", Window().Object().GetParent());
    sign.AddComponent<ComicsHiddenComponent>();
    const auto& group = sign.RequireComponent<CanvasGroup>();
    // Alpha alone would not do: an invisible group that still blocks input would swallow taps
    // meant for what lies under it.
    const auto isHidden = [&] { return group.GetAlpha() == 0 && !group.Interactable && !group.BlocksInput; };
    const auto isShown = [&] { return group.GetAlpha() == 1 && group.Interactable && group.BlocksInput; };
    // Nothing was hidden yet, so a stray close must leave the sign as it is.
    Bus().Fire(ComicsCloseSignal{});
    EXPECT_TRUE(isShown()) << "a close without an open";
    Open({.Id = "dialogue.storm.4", .Position = WorldAt({300, 300})});
    EXPECT_TRUE(isHidden());
    StepSeconds(0.8);
    Ui::Click(Part("Next"));
    Step();
    EXPECT_TRUE(isShown());
}

TEST_F(ComicsBubbleWindowTest, ATapOnTheBubbleClosesItWithoutReachingTheMapUnderIt) {
    const auto& tasks = Record<TaskCreatedSignal>();
    SceneObject& bush = Object("berry_bush");
    // The bubble is opened at the bush's own position, so a tap aimed at the bush meets the bubble
    // first.
    Open({.Id = "dialogue.storm.4", .Position = bush.GetPosition()});
    StepSeconds(0.8);
    Tap(bush);
    // Gives a task time to appear, had the tap slipped through to the map.
    StepSeconds(0.5);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(Callbacks, 1);
    EXPECT_THAT(tasks, IsEmpty()) << "the bush under the bubble took the tap";
    // The counter-check: the bush does take a tap, so the empty list above was the bubble's doing.
    Tap(bush);
    EXPECT_THAT(tasks, SizeIs(1)) << "the next tap, with the bubble gone, is the map's";
}

/// With the shots folder set, the pictures are kept for a person to look at.
TEST_F(ComicsBubbleWindowTest, FitsTheScreenAtEveryShapeInEachLanguage) {
    // From narrow to wide, the width is about 1.33, 1.78 and 2.33 times the height.
    const std::pair<int, int> screens[] = {{1024, 768}, {1280, 720}, {1680, 720}};
    for (const ELanguage language : {ELanguage::EN, ELanguage::RU}) {
        Get<LocalizationSystem>().SelectAsset(language);
        for (const auto& [width, height] : screens) {
            Screen::SetSize(width, height);
            // The new size is stepped in before WorldAt asks the camera for a point on it.
            Step(2);
            Open({.Id = "dialogue.storm.3", .Position = WorldAt({static_cast<float>(width) - 60, 420})});
            Step(3);
            // Language and size are both in the name, so the six pictures stay apart.
            const Testing::Screenshot shot(Format("comics_{0}_{1}x{2}", EnumName(language), width, height));
            StepSeconds(0.8);
            Ui::Click(Part("Next"));
            Step();
        }
    }
}

/// A line longer than the paper holds at the text's smallest size gets a taller paper instead of running onto its rim.
TEST_F(ComicsBubbleWindowTest, EveryBubbleOfTheLevelsHoldsItsLineInEachLanguage) {
    const std::pair<ELanguage, const char*> languages[] = {{ELanguage::EN, "en"}, {ELanguage::RU, "ru"}};
    for (const auto& [language, name] : languages) {
        Get<LocalizationSystem>().SelectAsset(language);
        const Engine::Asset<LocalizationAsset> table(name);
        for (const std::string& key : table->Keys) {
            // Takes keys such as "level3.bubble.1" and passes over "dialogue.storm.4", which fails
            // both conditions.
            if (!key.starts_with("level") || key.find(".bubble.") == std::string::npos) {
                continue;
            }
            // Replaces the bubble of the key before, so the loop needs neither a tap nor a wait
            // for the guard.
            Open({.Id = key, .Position = WorldAt({300, 300})});
            auto& text = Part("UpRight/Body/Text").RequireComponent<Text>();
            TextSettings smallest = text.GetSettings();
            // With automatic sizing left on, the probe could pick a size of its own; the test
            // needs the height at the smallest size allowed.
            smallest.AutoSize = false;
            smallest.FontSize = smallest.FontSizeMin;
            Text probe;
            probe.SetSettings(smallest);
            probe.SetText(text.GetText());
            // Measured after the bubble is open, so a paper that has grown for a long line counts
            // with its new height.
            const Rect room = RectTransform::Of(text.Object()).GetRect();
            const float paper = RectTransform::Of(Part("UpRight/Body")).GetRect().Height();
            // The text may spill over its own box by half of the height that the paper has to
            // spare, plus a pixel. With a box of 100 and a paper of 140 the limit is 121.
            EXPECT_LE(probe.GetPreferredHeight(room.Width()), (room.Height() + paper) / 2 + 1) << name << " " << key;
        }
    }
}

}  // namespace
}  // namespace Game
