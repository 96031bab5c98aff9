/*
 * Counts a booster's unlimited time down by frame time, unless an ad or the pack loading window
 * holds it still. Signals set the two flags, and Tick reads them.
 */
#include "meta/boosters/booster.h"

#include <algorithm>

#include "ads/mediation/ad_signal.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "ui/level/loading/loading_pack_signal.h"

namespace Game {

Booster::Booster(BoosterPlayerSettings settings, std::shared_ptr<const BoosterBalanceSettings> balanceSettings)
    : _settings(std::move(settings)), _balanceSettings(std::move(balanceSettings)) {}

void Booster::Construct() {
    _signalBus->Subscribe(this, &Booster::OnAdSignal);
    _signalBus->Subscribe(this, &Booster::OnLoadingPack);
}

void Booster::OnAdSignal(const AdSignal& signal) {
    // Showed leaves the flag as it was; Start sets it and the remaining states clear it.
    if (signal.AdState != EAdState::Showed) {
        _isAdShowing = signal.AdState == EAdState::Start;
    }
}

void Booster::OnLoadingPack(const LoadingPackSignal& signal) {
    _isPackLoading = signal.State == LevelPackState::Start;
}

void Booster::Tick() {
    if (_settings.InfinityTime > 0 && !_isAdShowing && !_isPackLoading) {
        _settings.InfinityTime -= Time::Delta();
    }
    // A last frame may overshoot: 0.01 left minus 0.016 ends at 0.
    _settings.InfinityTime = std::max(_settings.InfinityTime, 0.0f);
}

}  // namespace Game
