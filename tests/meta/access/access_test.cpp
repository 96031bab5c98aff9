/*
 * Checks which access type the game settles on and how a notification stored in the save is shown
 * after a restart. Each test loads the project and settles in the menu, because the notification
 * manager is built with that scene. State crosses a restart only through the save, so the
 * notification tests write it, save, restart and start again.
 */
#include "config/experiments/ab_test_signals.h"
#include "engine/container/signal_bus.h"
#include "engine/ui/ui.h"
#include "meta/access/game_access_manager.h"
#include "meta/access/in_game_notification.h"
#include "meta/access/in_game_notification_manager.h"
#include "save/save_manager.h"
#include "tests/app/game_test.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {
namespace {

using namespace testing;

class AccessTest : public Testing::GameTest {
protected:
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static WindowManager& Windows() { return Get<WindowManager>(); }
    static void ClickOk() {
        // The window is looked up by its own type; the cast to Component gives access to its scene
        // object, and throws if the window is no component.
        auto& dialog = dynamic_cast<Component&>(Windows().GetWindow<GenericDialogWindow>());
        Engine::Ui::Click(*dialog.Object().Find("Window/Buttons/First"));
    }

    void Start() {
        LoadProject();
        SettleInTheMenu();
    }

    /// The notification is left for the next start, as the experiments leave it.
    void RestartWith(int typeId) {
        InGameNotificationManager::AddNotification(
            Get<ISaveManager>(),
            {typeId, "ui.boostersmigrate1.notification.header", "ui.boostersmigrate1.notification.description"});
        // The save must happen before the restart, or the added notification would be lost with
        // the running game.
        Get<ISaveManager>().Save(true);
        Restart();
        // The menu scene's container builds the manager, which shows the notice on arrival.
        Start();
    }
};

TEST_F(AccessTest, TheAccessTypeStaysEnergyWhileTheSaveReportsEnergy) {
    Start();
    // The recording is opened before the signal fires and keeps filling afterwards, so the same
    // reference serves both checks.
    const auto& changes = Record<GameAccessTypeChangedSignal>();
    Bus().Fire(ABTestSettingsChangedSignal{});
    EXPECT_EQ(Get<GameAccessManager>().GetCurrentGameAccess(), EGameAccessType::Energy);
    EXPECT_THAT(changes, IsEmpty());

    Get<GameAccessManager>().ChangeGameAccess();
    // An assertion rather than an expectation, since the next line reads the first element.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].NewType, EGameAccessType::Lifes);
    EXPECT_TRUE(Storage().Has("game_access_type"));
}

TEST_F(AccessTest, AStoredNotificationIsShownOnceAndItsActionRunsOnConfirmation) {
    Start();
    EXPECT_FALSE(Windows().IsShowingWindow<GenericDialogWindow>());

    RestartWith(1);
    EXPECT_TRUE(Windows().IsShowingWindow<GenericDialogWindow>());
    // The stored entry is gone as soon as the dialog shows, even before it is confirmed; this is
    // what keeps it from returning at the next start.
    EXPECT_FALSE(Storage().Has("in_game_notification"));
    ClickOk();
    Step();
    EXPECT_THAT(TakeErrors(), IsEmpty());

    Restart();
    Start();
    EXPECT_FALSE(Windows().IsShowingWindow<GenericDialogWindow>());
}

TEST_F(AccessTest, ANotificationOfAnUnknownTypeIsShownAndItsConfirmationLogged) {
    Start();
    RestartWith(7);
    EXPECT_TRUE(Windows().IsShowingWindow<GenericDialogWindow>());
    ClickOk();
    Step();
    // The type is looked at only on confirmation: the dialog with id 7 opens normally, and the
    // click logs the error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("InGameNotificationManager. Unknown notification type id '7'.")));
}

}  // namespace
}  // namespace Game
