#pragma once

#include "core/prelude.h"

namespace Game {

class EnergyManager;
class EnergyStorageManager;
class LocalizationSystem;
struct EnergyCountChangedSignal;

/// Reminds the player when the lives are back, once at most half of them are left: when all are restored, and when
/// enough for a level are, or, with spare lives in the store, soon, to take them from there.
class EnergyNotificationHandler final : public Service, public IInitializable, public IDisposable {
public:
    static constexpr double StorageReminderMinutes = 5;

    void Initialize() override;
    void Dispose() override;

private:
    void Update();
    void OnEnergyCountChanged(const EnergyCountChangedSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<EnergyManager> _energyManager;
    Inject<EnergyStorageManager> _energyStorageManager;
    Inject<LocalizationSystem> _localizationSystem;
};

}  // namespace Game
