#include "content/scenes/scene_signals.h"
#include "core/localization/localization_system.h"
#include "engine/assets/templates/template.h"
#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "engine/ui/ui.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "tests/app/game_test.h"
#include "tests/support/screenshot.h"
#include "tests/ui/framework/windows/test_window.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/dialogs/generic_dialog_big_window.h"
#include "ui/framework/dialogs/infinity_loading_window.h"
#include "ui/framework/dialogs/not_enough_coins_dialog.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_queue_manager.h"
#include "ui/framework/windows/window_signals.h"

namespace Game {

namespace {

using namespace testing;
using Testing::GameTest;
using Params = GenericDialogWindow::WindowParams;

class DialogsTest : public GameTest {
protected:
    DialogsTest() {
        LoadProject();
        SettleInTheMenu();
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }

    static WindowManager& Manager() { return Get<WindowManager>(); }
    static GenericDialogWindow& Dialog() { return Manager().GetWindow<GenericDialogWindow>(); }
    static bool IsPaused() { return Get<GamePauseManager>().IsPaused(); }
    static size_t Queued() { return Get<WindowQueueManager>().WindowQueue().size(); }

    static Engine::Text& TextAt(IWindow& window, std::string_view path) {
        return dynamic_cast<Component&>(window).Object().Find(path)->RequireComponent<Engine::Text>();
    }
    static SceneObject& ObjectAt(IWindow& window, std::string_view path) {
        return *dynamic_cast<Component&>(window).Object().Find(path);
    }
    static void Click(IWindow& window, std::string_view path) { Ui::Click(ObjectAt(window, path)); }
};

TEST_F(DialogsTest, ADialogShowsItsTextsAndButtonsAndRunsTheClickedOnesActions) {
    std::vector<std::string> calls;
    Params params{.HeaderText = "ui.common.error", .DescriptionText = "ui.common.error.network", .LocalizeText = true};
    params.Buttons = {{.ClickAction = [&] { calls.push_back("no"); },
                       .Text = "ui.common.no",
                       .LocalizeText = true,
                       .State = ButtonState::Red},
                      {.ClickAction = [&] { calls.push_back("yes"); },
                       .Text = "Sure",
                       .OnHideComplete = [&] { calls.push_back("yes hidden"); }}};
    const auto& hides = Record<WindowHideSignal>();

    Manager().Show<GenericDialogWindow>({params});
    StepSeconds(0.5);
    EXPECT_EQ(TextAt(Dialog(), "Window/Ribbon/Header").GetText(), "Oops!");
    EXPECT_THAT(TextAt(Dialog(), "Window/Description").GetText(), HasSubstr("No connection"));
    EXPECT_EQ(TextAt(Dialog(), "Window/Buttons/First/Label").GetText(), "No");
    EXPECT_EQ(ObjectAt(Dialog(), "Window/Buttons/First").RequireComponent<Image>().GetSprite().GetKey(),
              "ui/button_red");
    EXPECT_FALSE(ObjectAt(Dialog(), "Window/Close").IsActiveSelf());
    EXPECT_TRUE(IsPaused());

    Click(Dialog(), "Window/Buttons/Second");
    EXPECT_THAT(calls, ElementsAre("yes"));
    EXPECT_EQ(Queued(), 0);
    EXPECT_FALSE(IsPaused());
    EXPECT_THAT(hides, IsEmpty());

    StepSeconds(0.5);
    EXPECT_THAT(calls, ElementsAre("yes", "yes hidden"));
    EXPECT_FALSE(Dialog().IsShowing());
    EXPECT_FALSE(Dialog().Object().IsActiveSelf());
}

TEST_F(DialogsTest, ATimedButtonCountsDownBeforeItCanBeClicked) {
    int clicks = 0;
    Params params{.Buttons = {{.ClickAction = [&] { ++clicks; }, .Text = "Wait", .Timer = 3}}};
    Manager().Show<GenericDialogWindow>({params});
    Engine::Text& label = TextAt(Dialog(), "Window/Buttons/First/Label");

    Step();
    EXPECT_EQ(label.GetText(), "Wait (2)");
    Click(Dialog(), "Window/Buttons/First");
    EXPECT_EQ(clicks, 0);
    StepSeconds(1.5);
    EXPECT_EQ(label.GetText(), "Wait (1)");

    StepSeconds(1.6);
    EXPECT_EQ(label.GetText(), "Wait");
    Click(Dialog(), "Window/Buttons/First");
    EXPECT_EQ(clicks, 1);
}

TEST_F(DialogsTest, ADialogClosedWithoutAClickRunsNoActionAndIsClickableAgain) {
    int actions = 0;
    const auto count = [&] { ++actions; };
    Params params{.CanBeClosed = ECanBeClosed::True,
                  .AllowCloseButton = true,
                  .Buttons = {{.ClickAction = count, .Text = "Go", .OnHideComplete = count}}};
    Manager().Show<GenericDialogWindow>({params});
    StepSeconds(0.5);
    EXPECT_TRUE(Dialog().CanBeClosed());

    const auto& hides = Record<WindowHideSignal>();
    Click(Dialog(), "Window/Close");
    Click(Dialog(), "Window/Close");
    StepSeconds(0.5);
    EXPECT_EQ(hides.size(), 1);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(Queued(), 0);

    params.CanBeClosed = ECanBeClosed::False;
    Manager().Show<GenericDialogWindow>({params});
    EXPECT_FALSE(Dialog().CanBeClosed());
    EXPECT_TRUE(ObjectAt(Dialog(), "Window/Buttons/First").RequireComponent<UIButton2022>().Interactable());
}

TEST_F(DialogsTest, TheNotEnoughCoinsDialogsButtonActsAtOnceAndGivesTheWindowBeneathBackOnceItHasClosed) {
    int clicks = 0;
    int returns = 0;
    ShowNotEnoughCoinsDialog(Manager(), [&] { ++clicks; }, [&] { ++returns; });
    StepSeconds(0.5);
    EXPECT_EQ(TextAt(Dialog(), "Window/Ribbon/Header").GetText(), "Not enough coins");
    EXPECT_THAT(TextAt(Dialog(), "Window/Description").GetText(), HasSubstr("more coins"));
    EXPECT_FALSE(Dialog().CanBeClosed());

    Click(Dialog(), "Window/Buttons/First");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(returns, 0);
    StepSeconds(0.5);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(Dialog().IsShowing());
}

TEST_F(DialogsTest, TheBigDialogIsFoundByItsOwnTypeAndTheSmallOneFirst) {
    const GenericDialogWindow& dialog = Dialog();
    EXPECT_EQ(typeid(dialog), typeid(GenericDialogWindow));
    EXPECT_NE(&Manager().GetWindow<GenericDialogBigWindow>(), &Dialog());
}

TEST_F(DialogsTest, AWindowGrowsAndFadesInAndShrinksAwayWhenHidden) {
    Manager().Show<GenericDialogWindow>({Params{}});
    SceneObject& root = ObjectAt(Dialog(), "Window");
    const auto& group = Dialog().Object().RequireComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(root.GetLocalScale().X, 0.2f);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0);
    StepSeconds(0.16);
    EXPECT_NEAR(root.GetLocalScale().X, 1.05f, 0.02f);

    Manager().Show<GenericDialogWindow>({Params{}});
    EXPECT_FLOAT_EQ(root.GetLocalScale().X, 0.2f);
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(root.GetLocalScale().X, 1);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1);

    Manager().Hide(Dialog());
    Manager().Hide(Dialog());
    StepSeconds(0.3);
    EXPECT_LT(group.GetAlpha(), 1);
    StepSeconds(0.2);
    EXPECT_FALSE(Dialog().Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(root.GetLocalScale().X, 1);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1);
}

TEST_F(DialogsTest, AWindowShownAgainWhileItHidesStaysOnScreen) {
    Manager().Show<GenericDialogWindow>({Params{.HeaderText = "First"}});
    StepSeconds(0.5);
    Manager().Hide(Dialog());
    StepSeconds(0.1);

    Manager().Show<GenericDialogWindow>({Params{.HeaderText = "Second"}});
    StepSeconds(0.5);

    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_TRUE(Dialog().Object().IsActiveInHierarchy());
    EXPECT_EQ(TextAt(Dialog(), "Window/Ribbon/Header").GetText(), "Second");
}

TEST_F(DialogsTest, AToastNeverPausesAndASecondOneCutsTheFirstShort) {
    auto& toast = Manager().GetWindow<FastMessageWindow>();
    Manager().Show<FastMessageWindow>({std::string("ui.common.error.network")});
    Step();
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(toast.IsShowing());
    EXPECT_TRUE(toast.Object().IsActiveSelf());

    StepSeconds(0.5);
    Manager().Show<FastMessageWindow>({std::string("ui.common.error"), std::string("x"), true});
    StepSeconds(0.3);
    EXPECT_EQ(TextAt(toast, "Background/Message").GetText(), "Oops!");
    EXPECT_TRUE(ObjectAt(toast, "Background").RequireComponent<Image>().IsEnabled());
    EXPECT_FLOAT_EQ(toast.Object().RequireComponent<CanvasGroup>().GetAlpha(), 1);
    EXPECT_TRUE(toast.Object().IsActiveSelf());

    // One shown while the last one fades out.
    StepSeconds(1.2);
    EXPECT_LT(toast.Object().RequireComponent<CanvasGroup>().GetAlpha(), 1);
    Manager().Show<FastMessageWindow>({std::string("ui.common.error")});
    StepSeconds(0.3);
    EXPECT_TRUE(toast.Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(toast.Object().RequireComponent<CanvasGroup>().GetAlpha(), 1);

    StepSeconds(1.5);
    EXPECT_EQ(Queued(), 0);
    EXPECT_FALSE(toast.Object().IsActiveSelf());
}

TEST_F(DialogsTest, AToastUpWhileADialogHidesRunsOnAndHoldsThePauseUntilItsOwnHide) {
    auto& toast = Manager().GetWindow<FastMessageWindow>();
    const auto& alpha = [&] { return toast.Object().RequireComponent<CanvasGroup>().GetAlpha(); };
    Manager().Show<GenericDialogWindow>({Params{}});
    Manager().Show<FastMessageWindow>({std::string("ui.common.error")});
    StepSeconds(0.5);
    const float risen = toast.Object().GetPosition().Y;
    Manager().Hide(Dialog());
    Step();

    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Queued(), 1);
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_GE(toast.Object().GetPosition().Y, risen);

    // Shown 1.4 s before, the toast hides by itself and lets the game go on.
    StepSeconds(1);
    EXPECT_EQ(Queued(), 0);
    EXPECT_FALSE(IsPaused());
}

TEST_F(DialogsTest, TheLoadingBarStartsAQuarterFullAndTheWindowOutlivesASceneUnload) {
    EXPECT_FLOAT_EQ(InfinityLoadingWindow::GetFillAmount(0), 0.25f);
    EXPECT_FLOAT_EQ(InfinityLoadingWindow::GetFillAmount(0.2f), 0.625f);
    EXPECT_FLOAT_EQ(InfinityLoadingWindow::GetFillAmount(1), 1);

    Manager().Show<InfinityLoadingWindow>();
    Manager().Show<GenericDialogWindow>({Params{}});
    auto& loading = Manager().GetWindow<InfinityLoadingWindow>();
    EXPECT_EQ(TextAt(loading, "Card/Hint").GetText(),
              "Tap what needs doing, and a free worker walks over and does the job.");
    StepSeconds(0.5);
    EXPECT_NEAR(ObjectAt(loading, "Spinner").GetLocalRotation(), -90, 10);
    Manager().Hide(loading);
    Manager().Show<InfinityLoadingWindow>();
    EXPECT_THAT(TextAt(loading, "Card/Hint").GetText(), HasSubstr("Clear what blocks the way"));

    Bus().Fire(SceneUnloadSignal{});
    EXPECT_TRUE(loading.IsShowing());
    EXPECT_EQ(Queued(), 0);
}

/// Each window as the player sees it, in both languages; `BRASSVALE_TEST_SHOTS` keeps the pictures.
TEST_F(DialogsTest, EveryWindowDrawsInEachLanguage) {
    const Params quit{.HeaderText = "ui.window.exit.header",
                      .DescriptionText = "ui.window.exit.description",
                      .LocalizeText = true,
                      .AllowCloseButton = true,
                      .Buttons = {{.Text = "ui.common.no", .LocalizeText = true, .State = ButtonState::Red},
                                  {.Text = "ui.common.yes", .LocalizeText = true}}};
    const Params error{.HeaderText = "ui.common.error",
                       .DescriptionText = "ui.common.error.network",
                       .LocalizeText = true,
                       .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true, .State = ButtonState::Blue}}};
    const auto take = [&](const std::string& name, const std::function<void()>& show) {
        show();
        StepSeconds(0.6);
        const Testing::Screenshot shot(name);
        EXPECT_FALSE(shot.Shows({640, 360}, Color::Black(), 0.1f)) << name;
        Manager().HideAll();
        StepSeconds(0.6);
    };
    for (const ELanguage language : {ELanguage::EN, ELanguage::RU}) {
        Get<LocalizationSystem>().SelectAsset(language);
        const std::string suffix = language == ELanguage::EN ? "_en" : "_ru";
        take("generic_dialog" + suffix, [&] { Manager().Show<GenericDialogWindow>({quit}); });
        take("generic_dialog_big" + suffix, [&] { Manager().Show<GenericDialogBigWindow>({error}); });
        take("fast_message" + suffix,
             [&] { Manager().Show<FastMessageWindow>({std::string("ui.common.error.network"), std::string(), true}); });
        take("infinity_loading" + suffix, [&] { Manager().Show<InfinityLoadingWindow>(); });
    }
}

}  // namespace
}  // namespace Game
