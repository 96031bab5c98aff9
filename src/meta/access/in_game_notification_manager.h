#pragma once

#include "core/prelude.h"

namespace Game {

class GameManager;
class IGameAnalyticsGroup;
class ISaveManager;
class WindowManager;
struct InGameNotification;

/// Shows the player, once, the message that another part of the game left in the save, and runs its action when the
/// player confirms it. It does its work when its container builds it.
class InGameNotificationManager final : public Service {
public:
    enum class NotificationType { BoostersReworkEconomyMigration = 1 };

    static constexpr std::string_view SaveKey = "in_game_notification";

    /// Replaces any stored notification; the write follows the next save of the game.
    static void AddNotification(ISaveManager& saveManager, const InGameNotification& notification);

    /// Shows a stored notification as a dialog and removes it, so that it is shown once however the dialog is left.
    void TryShowNotificationInMenu();
    void NotificationClickAction(int notificationTypeId);

private:
    void Construct() override;

    Inject<ISaveManager> _saveManager;
    Inject<WindowManager> _windowManager;
    Inject<IGameAnalyticsGroup> _analytics;
    Inject<GameManager> _gameManager;
};

}  // namespace Game
