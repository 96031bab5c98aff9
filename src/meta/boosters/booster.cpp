#include "meta/boosters/booster.h"

#include <algorithm>

#include "ads/mediation/ad_signal.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"

namespace Game {

Booster::Booster(BoosterPlayerSettings settings, std::shared_ptr<const BoosterBalanceSettings> balanceSettings)
    : _settings(std::move(settings)), _balanceSettings(std::move(balanceSettings)) {}

void Booster::Construct() {
    _signalBus->Subscribe(this, &Booster::OnAdSignal);
}

void Booster::OnAdSignal(const AdSignal& signal) {
    if (signal.AdState == EAdState::Start) {
        _isTimePaused = true;
    } else if (signal.AdState == EAdState::End) {
        _isTimePaused = false;
    }
}

void Booster::Tick() {
    if (_settings.InfinityTime > 0 && !_isTimePaused) {
        _settings.InfinityTime -= Time::Delta();
    }
    _settings.InfinityTime = std::max(_settings.InfinityTime, 0.0f);
}

}  // namespace Game
