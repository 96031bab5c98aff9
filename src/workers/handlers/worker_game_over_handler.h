#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class WorkerFacade;
struct GameStateChangedSignal;

/// When the level is lost the worker drops its work, heads home and sulks.
class WorkerGameOverHandler final : public Service, public IDisposable {
public:
    void Dispose() override;

protected:
    void Construct() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    Inject<WorkerFacade> _workerFacade;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
