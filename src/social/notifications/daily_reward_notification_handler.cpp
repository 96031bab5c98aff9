/*
 * Keeps two reminders planned from the state of the daily reward, by firing signals under fixed
 * ids. It runs once at start and again at each rewards update.
 */
#include "social/notifications/daily_reward_notification_handler.h"

#include "engine/container/signal_bus.h"
#include "meta/daily/daily_rewards_manager.h"
#include "meta/daily/daily_rewards_settings.h"
#include "social/notifications/localized_notification.h"

namespace Game {

void DailyRewardNotificationHandler::Initialize() {
    _signalBus->Subscribe(this, &DailyRewardNotificationHandler::OnDailyRewardsUpdated);
    Update();
}

void DailyRewardNotificationHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void DailyRewardNotificationHandler::OnDailyRewardsUpdated(const DailyRewardsUpdatedSignal& /*signal*/) {
    Update();
}

void DailyRewardNotificationHandler::Update() {
    // While locked, nothing is planned or cancelled.
    if (!_dailyRewardsManager->IsUnlocked()) {
        return;
    }
    if (_dailyRewardsManager->IsOpen()) {
        // The reminder a day later stays: it still tells of the reward if this one is left untaken.
        _signalBus->Fire(CancelLocalNotificationSignal{"dailyreward"});
        return;
    }
    const Engine::DateTime restore = _dailyRewardsManager->GetRestoreTime();
    // The fixed ids let a repeated update replace the earlier plan. A restore time of Tuesday
    // 09:00 gives reminders for Tuesday and Wednesday at 09:00.
    _signalBus->Fire(LocalizedNotification(*_localizationSystem, "dailyreward", restore));
    _signalBus->Fire(LocalizedNotification(*_localizationSystem, "dailyreward_plus_24", restore.AddHours(24)));
}

}  // namespace Game
