#pragma once

#include "core/prelude.h"

namespace Game {

class DailyRewardsManager;
class LocalizationSystem;
struct DailyRewardsUpdatedSignal;

/// Reminds the player of the next daily reward, and again a day later, while it is not open yet.
class DailyRewardNotificationHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void Update();
    void OnDailyRewardsUpdated(const DailyRewardsUpdatedSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<DailyRewardsManager> _dailyRewardsManager;
    Inject<LocalizationSystem> _localizationSystem;
};

}  // namespace Game
