#pragma once

#include "core/prelude.h"

namespace Game {

class ISaveManager;
class NetworkTimeManager;
struct ApplicationPauseSignal;

/// Keeps the time at which the player last left the game, on the trusted clock: at the quit, and at every move to
/// the background, after which the game writes the save at once, so that the time survives a kill there.
class ApplicationQuitHandler final : public Service, public IDisposable {
public:
    void Dispose() override;

private:
    void Construct() override;
    void StoreExitTime();
    void OnApplicationPause(const ApplicationPauseSignal& signal);

    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<NetworkTimeManager> _networkTimeManager;
};

}  // namespace Game
