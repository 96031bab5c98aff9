/*
 * Plays story dialogues in the DialogueWindow straight from the menu, with no level running. Most
 * checks read the scene under the window: the line's text, the sprite of the portrait on either
 * side, and which side is switched on. A tap on the speech moves to the next line, but only after
 * a guard of one second, while Skip works at once. Both ways lead to a hide that takes some steps,
 * after which the portraits must be released and the callback must have run once.
 */
#include "ui/level/dialogue/dialogue_window.h"

#include <gmock/gmock.h>

#include "core/localization/localization_system.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "level/states/game_manager.h"
#include "tests/app/game_test.h"
#include "tests/support/screenshot.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/dialogue/dialogue_hidden_component.h"
#include "ui/level/dialogue/dialogue_window_changed_signal.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

/// The first story dialogue: Barnaby, Ada, Barnaby, Pip on the right, Pip on the left, Ada.
class DialogueWindowTest : public GameTest {
protected:
    DialogueWindowTest() {
        LoadProject();
        SettleInTheMenu();
    }

    static WindowManager& Manager() { return Get<WindowManager>(); }
    static DialogueWindow& Window() { return Manager().GetWindow<DialogueWindow>(); }
    static SceneObject& Part(std::string_view path) { return *Window().Object().Find(path); }
    static std::string Line() { return Part("Window/Speech/Line").RequireComponent<Text>().GetText(); }
    static std::string Localized(std::string_view key) { return Get<LocalizationSystem>()._(key); }
    // The side is "Left" or "Right" and becomes part of the path. A portrait with no sprite gives
    // an empty string, which the tests read as released.
    static std::string Portrait(std::string_view side) {
        const Asset<Sprite>& sprite =
            Part(Format("Window/{0}/Frame/Portrait", side)).RequireComponent<Image>().GetSprite();
        return sprite ? sprite.GetKey() : "";
    }

    void Open(std::string id = "valley_storm") {
        Manager().Show<DialogueWindow>(
            {DialogueWindow::WindowParams{.Id = std::move(id), .Callback = [this] { ++Callbacks; }}});
        // Enough steps for the window to appear, yet few enough that the first line's guard still
        // holds, which the first test depends on.
        Step(30);
    }

    /// A tap on the line once the guard has passed.
    void Next() {
        // Slightly more than the guard's one second, counted from the line now showing.
        StepSeconds(1.1);
        Ui::Click(Part("Window/Speech"));
        Step();
    }

    int Callbacks = 0;
};

TEST_F(DialogueWindowTest, ATapTooSoonIsIgnoredAndTheLastLineClosesTheWindowOnce) {
    const auto& changes = Record<DialogueWindowChangedSignal>();
    Open();
    EXPECT_EQ(Line(), Localized("dialogue.storm.1"));
    EXPECT_TRUE(Part("Window/Left").IsActiveSelf());
    EXPECT_FALSE(Part("Window/Right").IsActiveSelf());
    Ui::Click(Part("Window/Speech"));
    Step();
    EXPECT_EQ(Line(), Localized("dialogue.storm.1")) << "a tap within a second of the line does nothing";
    for (int line = 2; line <= 6; ++line) {
        Next();
        EXPECT_EQ(Line(), Localized(Format("dialogue.storm.{0}", line)));
    }
    // The last line is on show but not yet dismissed, so the caller must not have been told that
    // the dialogue is over.
    EXPECT_EQ(Callbacks, 0);
    Next();
    Step(40);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(Portrait("Left"), "") << "the hidden window lets the portraits' page go";
    EXPECT_EQ(Portrait("Right"), "");
    EXPECT_EQ(Callbacks, 1);
    // One signal for the opening, with the flag true, and one for the closing, with it false; a
    // line change sends none.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[0].Flag);
    EXPECT_FALSE(changes[1].Flag);
}

TEST_F(DialogueWindowTest, ASpeakerWhoCrossesToTheOtherSideTakesTheirPortraitWithThem) {
    Open();
    Step(5);
    EXPECT_THAT(Portrait("Left"), HasSubstr("barnaby"));
    for (int line = 2; line <= 5; ++line) {
        Next();
    }
    Step(5);
    ASSERT_EQ(Line(), Localized("dialogue.storm.5"));
    EXPECT_THAT(Portrait("Left"), HasSubstr("pip"));
    EXPECT_THAT(Portrait("Right"), HasSubstr("pip"));
}

TEST_F(DialogueWindowTest, TheLineRunsFromThePortraitToTheFarEdgeOnEitherSide) {
    Open();
    const auto rectOf = [](std::string_view path) { return RectTransform::Of(Part(path)).GetScreenRect(); };
    // Measured once: the speech panel is the fixed frame against which the margins of the three
    // lines are taken.
    const Rect speech = rectOf("Window/Speech");
    // The first three lines are spoken from the left, the right and the left again.
    for (const auto& [line, side] : {std::pair{1, "Left"}, std::pair{2, "Right"}, std::pair{3, "Left"}}) {
        if (line > 1) {
            Next();
        }
        ASSERT_EQ(Line(), Localized(Format("dialogue.storm.{0}", line)));
        const Rect text = rectOf("Window/Speech/Line");
        const Rect portrait = rectOf(Format("Window/{0}/Frame", side));
        const bool isLeft = std::string_view(side) == "Left";
        // The text must start where the portrait ends, or end where it starts: beside a left
        // portrait that reaches x = 300, the text may not begin before 300.
        EXPECT_TRUE(isLeft ? text.Min.X >= portrait.Max.X : text.Max.X <= portrait.Min.X) << line;
        // The narrow margin is away from the portrait.
        const float farMargin = isLeft ? speech.Max.X - text.Max.X : text.Min.X - speech.Min.X;
        const float nearMargin = isLeft ? text.Min.X - speech.Min.X : speech.Max.X - text.Max.X;
        // For a speech panel from 100 to 1100 and a text from 400 to 1060 with the portrait on the
        // left, the near margin is 300 and the far one 40, which is less than 150.
        EXPECT_LT(farMargin, nearMargin / 2) << line;
    }
}

TEST_F(DialogueWindowTest, SkipRightAfterALineClosesAtOnceAndCallsBackOnce) {
    Open();
    Ui::Click(Part("Skip"));
    // The second click comes before any step, so the window must take the first as final or the
    // callback would run twice.
    Ui::Click(Part("Skip"));
    Step(40);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(Portrait("Left"), "") << "the hidden window lets the portraits' page go";
    EXPECT_EQ(Portrait("Right"), "");
    EXPECT_EQ(Callbacks, 1);
}

TEST_F(DialogueWindowTest, WhatMustNotShowWithTheStoryComesBackAsSoonAsTheHideBegins) {
    SceneObject& coins = SceneObject::Create("Coins", Window().Object().GetParent());
    coins.AddComponent<DialogueHiddenComponent>();
    const auto& group = coins.RequireComponent<CanvasGroup>();
    Open();
    EXPECT_EQ(group.GetAlpha(), 0);
    EXPECT_FALSE(group.BlocksInput);
    Ui::Click(Part("Skip"));
    // A single step begins the hide without finishing it, and already by then the coins must be
    // visible and block input again.
    Step();
    EXPECT_TRUE(Window().IsShowing()) << "still on its way out";
    EXPECT_EQ(group.GetAlpha(), 1);
    EXPECT_TRUE(group.BlocksInput);
}

TEST_F(DialogueWindowTest, AnUnknownDialogueIsNeverShownAndStillCallsBack) {
    Open("no_such_dialogue");
    // Exactly one error is expected, and it names the dialogue that was asked for.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No found dialogue no_such_dialogue")));
    Step(40);
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(Portrait("Left"), "") << "the hidden window lets the portraits' page go";
    EXPECT_EQ(Portrait("Right"), "");
    // The caller may be waiting for the story to end, so a dialogue that cannot be played must
    // report back like one that was.
    EXPECT_EQ(Callbacks, 1);
    EXPECT_FALSE(Manager().IsShowingAny());
}

/// With the shots folder set, the pictures are kept for a person to look at.
TEST_F(DialogueWindowTest, FitsTheScreenAtEveryShapeInEachLanguage) {
    Open();
    // By the second line both sides have had a speaker.
    Next();
    ForEachShapeAndLanguage("dialogue", {}, [&](ELanguage) { Next(); });
}

}  // namespace
}  // namespace Game
