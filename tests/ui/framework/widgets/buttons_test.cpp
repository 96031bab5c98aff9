/*
 * Drives the button widgets through simulated mouse input and checks three effects together: the
 * widget's own state, the clicks it passes on and the sounds it asks for. Show has to run first in
 * a test, because it builds the screen that Named, Widget and Tap search and starts the recording
 * behind Sounds. Changes made from code are set against the same changes made by a tap, since a
 * tap counts as a click and is heard while a call is neither.
 */
#include "engine/assets/templates/template.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "fx/audio/ui_audio_signals.h"
#include "map/input/input_ui_signals.h"
#include "tests/app/game_test.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/widgets/buttons/ui_button_multi_state.h"
#include "ui/framework/widgets/buttons/ui_checkbox.h"
#include "ui/framework/widgets/buttons/ui_toggle.h"
#include "ui/framework/widgets/tabs/button_scale_animation_component.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

class ButtonsTest : public GameTest {
protected:
    void Show(const std::string& screen) {
        LoadProject();
        SettleInTheMenu();
        // Recording begins after the menu has settled, so sounds from the start-up do not spoil
        // the counts, and before the screen is built, so a sound made while building it would
        // show.
        Sounds = &Record<UIAudioPlaySignal>();
        Root = &GetContainer().Instantiate(Asset<Template>(screen));
        Step();
    }

    SceneObject& Named(std::string_view path) const { return *Root->Find(path); }

    template <class T>
    T& Widget(std::string_view path) const {
        return Named(path).RequireComponent<T>();
    }

    // Clicks at the middle of the widget's place on the screen, so the tap goes through the input
    // queue as a player's would. The two steps give the game time to handle it before the test
    // looks.
    void Tap(std::string_view path) {
        InputQueue::Click(RectTransform::Of(Named(path)).GetScreenRect().Center());
        Step(2);
    }

    /// Counts the clicks that the widget lets through.
    template <class T>
    int& CountClicks(std::string_view path) {
        // The number is shared by the handler and the fixture. The returned reference therefore
        // stays good until the test ends, even when Dispose has dropped the handler.
        auto clicks = std::make_shared<int>(0);
        _counters.push_back(clicks);
        Widget<T>(path).onClick.Add(this, [clicks] { ++*clicks; });
        return *clicks;
    }

    SceneObject* Root = nullptr;
    const std::vector<UIAudioPlaySignal>* Sounds = nullptr;

private:
    std::vector<std::shared_ptr<int>> _counters;
};

TEST_F(ButtonsTest, ABlockedButtonStaysSilentUntilInputIsUnblocked) {
    Show("widget_tests/buttons");
    const int& clicks = CountClicks<UIButton2022>("Play");

    // The block comes as a signal to the whole UI, not as a call on the button, so this also
    // proves that the button listens to the bus.
    Bus().Fire(InputUIBlockedSignal{});
    Tap("Play");
    EXPECT_TRUE(Widget<UIButton2022>("Play").IsBlocked());
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(*Sounds, IsEmpty());

    Bus().Fire(InputUIUnblockedSignal{});
    Tap("Play");
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(Sounds->size(), 1);
    EXPECT_EQ(Sounds->at(0).Clip, EUIAudioClip::ButtonClick);
    EXPECT_TRUE(Sounds->at(0).IsIgnorePause);
}

TEST_F(ButtonsTest, DisposingLetsGoOfEveryListener) {
    Show("widget_tests/buttons");
    const int& clicks = CountClicks<UIButton2022>("Play");

    Widget<UIButton2022>("Play").Dispose();
    // Fired after Dispose on purpose: a button still subscribed would now report itself blocked.
    // The tap that follows shows in the same way that neither the click handler nor the sound is
    // left.
    Bus().Fire(InputUIBlockedSignal{});
    Tap("Play");

    EXPECT_FALSE(Widget<UIButton2022>("Play").IsBlocked());
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(*Sounds, IsEmpty());
}

TEST_F(ButtonsTest, ACheckboxFlipsOnAClickButQuietlyFromCode) {
    Show("widget_tests/buttons");
    auto& checkbox = Widget<UICheckbox>("Check");
    const int& clicks = CountClicks<UICheckbox>("Check");
    EXPECT_FALSE(Named("Check/Mark").IsActiveSelf());

    // Setting the state from code moves the mark but reports no click. The single click and single
    // sound expected further down thus belong to the tap.
    checkbox.SetChecked(true);
    EXPECT_TRUE(Named("Check/Mark").IsActiveSelf());
    EXPECT_EQ(clicks, 0);

    Tap("Check");
    EXPECT_FALSE(checkbox.IsChecked());
    EXPECT_FALSE(Named("Check/Mark").IsActiveSelf());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Sounds->size(), 1);
}

TEST_F(ButtonsTest, AToggleTakesNoClickWhileItsPinSlides) {
    Show("widget_tests/buttons");
    auto& toggle = Widget<UIToggle>("Switch");
    const int& clicks = CountClicks<UIToggle>("Switch");
    EXPECT_EQ(Named("Switch/Pin").GetLocalPosition().X, -24);

    Tap("Switch");
    // This tap comes two steps after the first, while the pin is still sliding, and is dropped.
    // Had it counted, the toggle would be off again with two clicks.
    Tap("Switch");
    EXPECT_TRUE(toggle.IsEnabled());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Named("Switch/On").IsActiveSelf());
    EXPECT_FALSE(Named("Switch/Off").IsActiveSelf());

    // Waiting out the slide brings the pin from -24 to 24 and lets the toggle take taps again.
    StepSeconds(UIToggle::PinSlideSeconds);
    EXPECT_FLOAT_EQ(Named("Switch/Pin").GetLocalPosition().X, 24);
    Tap("Switch");
    EXPECT_FALSE(toggle.IsEnabled());
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Sounds->size(), 2);
}

TEST_F(ButtonsTest, APickerWrapsAroundBothWays) {
    Show("widget_tests/buttons");
    auto& picker = Widget<UIButtonMultiState>("Quality");
    const int& clicks = CountClicks<UIButtonMultiState>("Quality");
    EXPECT_EQ(picker.CurrentStateIndex(), 0);

    Tap("Quality/Next");
    EXPECT_EQ(picker.CurrentStateIndex(), 1);
    EXPECT_TRUE(Named("Quality/Choices/Medium").IsActiveSelf());
    EXPECT_FALSE(Named("Quality/Choices/Low").IsActiveSelf());
    // The picker has three choices. From index 1 these two taps go to 2 and then round to 0, and
    // Prev goes from 0 back round to 2.
    Tap("Quality/Next");
    Tap("Quality/Next");
    EXPECT_EQ(picker.CurrentStateIndex(), 0);
    Tap("Quality/Prev");
    EXPECT_EQ(picker.CurrentStateIndex(), 2);
    // Three taps on Next and one on Prev make four clicks and four sounds. SetState below adds to
    // neither.
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(Sounds->size(), 4);

    picker.SetState(1);
    EXPECT_TRUE(Named("Quality/Choices/Medium").IsActiveSelf());
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(Sounds->size(), 4);
}

TEST_F(ButtonsTest, APickerWithOneButtonForBothWaysOnlyGoesOn) {
    Show("widget_tests/buttons");
    auto& picker = Widget<UIButtonMultiState>("Volume");
    const int& clicks = CountClicks<UIButtonMultiState>("Volume");

    Tap("Volume/Next");
    EXPECT_EQ(picker.CurrentStateIndex(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, MissingPartsAreReportedByTheWidget) {
    Show("widget_tests/broken_buttons");
    // The errors are matched in any order, so the test does not depend on which widget starts up
    // first.
    EXPECT_THAT(TakeErrors(),
                UnorderedElementsAre(HasSubstr("UICheckbox: Empty check mark"), HasSubstr("UIToggle: Broken toggle"),
                                     HasSubstr("[UIButtonMultiState] Empty multi state button")));
}

TEST_F(ButtonsTest, APressedButtonShrinksAndComesBack) {
    Show("widget_tests/buttons");
    const Vector2 centre = RectTransform::Of(Named("Play")).GetScreenRect().Center();

    InputQueue::PressMouse(centre);
    // Long enough for the press to run to its end, where the scale rests at 0.94.
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(Named("Play").GetLocalScale().X, 0.94f);

    InputQueue::ReleaseMouse(centre);
    // After two steps the release is still under way, so the scale is below 1. The next press must
    // interrupt it here for the check below to mean anything.
    Step(2);
    EXPECT_LT(Named("Play").GetLocalScale().X, 1);
    // A new press completes the release first, so the shrinking starts from the rest.
    InputQueue::PressMouse(centre);
    Step();
    // One step into the new press the scale is still above 0.97, close to the full size it started
    // from.
    EXPECT_GT(Named("Play").GetLocalScale().X, 0.97f);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(Named("Play").GetLocalScale().X, 0.94f);
}

TEST_F(ButtonsTest, AScaleAnimationPressesInAndOutFromItsStartScale) {
    Show("widget_tests/buttons");
    const Vector2 centre = RectTransform::Of(Named("Pressable")).GetScreenRect().Center();
    // A start scale other than 1 shows that the press is relative: 2 shrinks to 1.6, which is 0.8
    // of it, and the release returns to 2, not to 1.
    Widget<ButtonScaleAnimationComponent>("Pressable").SetStartScale({2, 2, 1});

    InputQueue::PressMouse(centre);
    // The extra 0.02 seconds carry the clock past the end of the animation, so the exact final
    // scale can be compared.
    StepSeconds(ButtonScaleAnimationComponent::PressSeconds + 0.02);
    EXPECT_FLOAT_EQ(Named("Pressable").GetLocalScale().X, 1.6f);

    InputQueue::ReleaseMouse(centre);
    Step();
    // Ends the release at once, so the final scale can be read without waiting for it.
    Widget<ButtonScaleAnimationComponent>("Pressable").TryForceComplete();
    EXPECT_FLOAT_EQ(Named("Pressable").GetLocalScale().X, 2);
}

}  // namespace
}  // namespace Game
