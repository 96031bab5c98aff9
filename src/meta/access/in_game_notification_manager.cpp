/*
 * Carries a notification from the save to a dialog in the menu and then to the action behind its
 * button. `AddNotification` puts it in the active storage, and `Construct` looks for it when the
 * game state is `Menu`. The click handler gets only the type id, because the stored notification
 * is removed as soon as the dialog has been requested.
 */
#include "meta/access/in_game_notification_manager.h"

#include "analytics/economy_migration_event.h"
#include "analytics/game_analytics.h"
#include "core/logging/log.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "level/states/game_manager.h"
#include "meta/access/in_game_notification.h"
#include "save/save_manager.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

namespace {

constexpr std::string_view BoostersReworkMigrationId = "BoostersReworkMigrationRule";

}  // namespace

// These strings name the fields in the stored data, so renaming one would stop existing saves from
// matching it.
void InGameNotification::Describe(Fields& fields) {
    fields("NotificationTypeId", NotificationTypeId);
    fields("NotificationHeaderLoc", NotificationHeaderLoc);
    fields("NotificationDescriptionLoc", NotificationDescriptionLoc);
}

void InGameNotificationManager::AddNotification(ISaveManager& saveManager, const InGameNotification& notification) {
    saveManager.GetActiveStorage().SetInGameNotification(notification);
}

void InGameNotificationManager::Construct() {
    // A scene that fails to load brings the menu scene for a moment, as the missing intro does at start; the switch
    // to the menu that follows would hide the notice before the player has read it.
    if (_gameManager->GetCurrentState() == GameState::Menu) {
        TryShowNotificationInMenu();
    }
}

void InGameNotificationManager::TryShowNotificationInMenu() {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const std::optional<InGameNotification> notification = storage.GetInGameNotification();
    if (!notification) {
        return;
    }
    // Copied out so that the button's lambda holds a plain number. The local notification is gone
    // by the time the player clicks.
    const int typeId = notification->NotificationTypeId;
    _windowManager->Show<GenericDialogWindow>({GenericDialogWindow::WindowParams{
        .HeaderText = notification->NotificationHeaderLoc,
        .DescriptionText = notification->NotificationDescriptionLoc,
        .LocalizeText = true,
        .AllowCloseButton = false,
        .Buttons = {{.ClickAction = [this, typeId] { NotificationClickAction(typeId); },
                     .Text = "ui.common.ok",
                     .LocalizeText = true,
                     .State = ButtonState::Green}},
    }});
    storage.RemoveInGameNotification();
}

void InGameNotificationManager::NotificationClickAction(int notificationTypeId) {
    const auto type = static_cast<NotificationType>(notificationTypeId);
    // The id comes from the save and may match no enumerator. The cast above is still well defined
    // for any int, since a scoped enum's underlying type is int by default.
    if (!EnumTableOf<NotificationType>().Find(notificationTypeId)) {
        Log::TraceErrorFormat(GameLogTag::Manager, "InGameNotificationManager. Unknown notification type id '{0}'.",
                              notificationTypeId);
        return;
    }
    if (type == NotificationType::BoostersReworkEconomyMigration) {
        _analytics->EconomyMigration(EconomyMigrationEvent(std::string(BoostersReworkMigrationId), std::nullopt));
        return;
    }
    // Reached by an id that is in the enum but has no branch above. A new notification type needs
    // its own branch, or its click ends in this error.
    Log::TraceErrorFormat(GameLogTag::Manager, "InGameNotificationManager. Notification without action. Id '{0}'.",
                          notificationTypeId);
}

}  // namespace Game
