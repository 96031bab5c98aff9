#pragma once

#include "core/prelude.h"

namespace Game {

class EnergyStorageManager;
struct EnergyStorageUpdatedSignal;

/// Counts the moments when the spare-lives store becomes full or empty.
class EnergyStorageAchievementHandler final : public Service, public IDisposable {
public:
    void Dispose() override;

private:
    void Construct() override;
    void OnEnergyStorageUpdated(const EnergyStorageUpdatedSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<EnergyStorageManager> _energyStorageManager;
};

}  // namespace Game
