#include "meta/boosters/booster.h"

#include <algorithm>

#include "engine/runtime/time.h"

namespace Game {

Booster::Booster(BoosterPlayerSettings settings, std::shared_ptr<const BoosterBalanceSettings> balanceSettings)
    : _settings(std::move(settings)), _balanceSettings(std::move(balanceSettings)) {}

void Booster::Tick() {
    if (_settings.InfinityTime > 0) {
        _settings.InfinityTime -= Time::Delta();
    }
    _settings.InfinityTime = std::max(_settings.InfinityTime, 0.0f);
}

}  // namespace Game
