#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "meta/daily/daily_reward_payout.h"
#include "meta/daily/daily_rewards_manager.h"
#include "social/notifications/daily_reward_notification_handler.h"

namespace Game {

/// The calendar of daily rewards and the payout of a taken one, for the whole run.
///
///     DailyRewardsManagerInstaller: {UnlockLevel: 14}
class DailyRewardsManagerInstaller final : public Installer {
public:
    /// The level from which the calendar is offered.
    int UnlockLevel = 14;

    void Describe(Fields& fields) override { fields("UnlockLevel", UnlockLevel); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<DailyRewardsUpdatedSignal>();
        container.DeclareSignal<DebugDailyRewardsGetChestSignal>();
        container.DeclareSignal<DebugDailyRewardsResetChestsSignal>();
        container.BindValue(UnlockLevel).WithId("UnlockLevel").For<DailyRewardsManager>();
        container.Bind<DailyRewardsManager>();
        container.Bind<DailyRewardPayout>();
        container.Bind<DailyRewardNotificationHandler>();
    }
};

const ComponentType<DailyRewardsManagerInstaller> dailyRewardsManagerInstallerType;

}  // namespace Game
