#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/tasks/cancel_availability.h"

namespace Game {

class CancelCommand;
struct CancelCommandCreatedSignal;
struct StartBonusSignal;
struct WorkerFreeSignal;

/// The level's stack of undo records. The cancel bonus takes back the most recent order that still can be; a worker
/// that becomes free takes its oldest record off the stack.
class CancelManager final : public Service, public ICancelAvailability, public ITickable, public IDisposable {
public:
    void Construct() override;
    void Dispose() override;
    void Tick() override;

    bool IsAvailability() const override;

private:
    void OnCommandCreated(const CancelCommandCreatedSignal& signal);
    void OnWorkerFree(const WorkerFreeSignal& signal);
    void OnStartBonus(const StartBonusSignal& signal);
    void ExecuteLatestPossible();
    void AnnounceChange();

    Inject<SignalBus> _signalBus;
    /// Oldest first.
    std::vector<std::shared_ptr<CancelCommand>> _stackCommands;
};

}  // namespace Game
