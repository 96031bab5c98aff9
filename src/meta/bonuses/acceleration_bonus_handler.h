/*
 * Declares the service that applies the acceleration bonus to workers, listening for bonus signals
 * between `Initialize` and `Dispose`.
 */
#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class BonusManager;
class IWorkerManager;
struct StartBonusSignal;
struct StopBonusSignal;

/// The acceleration bonus: ordinary workers walk faster while it runs.
class AccelerationBonusHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

private:
    void Construct() override;
    void OnStart(const StartBonusSignal& signal);
    void OnStop(const StopBonusSignal& signal);

    // The factor given to workers at each start. It is 1 until `Construct` replaces it with the
    // bonus's own value.
    float _speedMultiplier = 1;

    Inject<SignalBus> _signalBus;
    Inject<IWorkerManager> _workerManager;
    Inject<BonusManager> _bonusManager;
};

}  // namespace Game
