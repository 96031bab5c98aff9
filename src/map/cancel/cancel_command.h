#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "map/cancel/command.h"

namespace Game {

class IWorker;

/// An undo record of one order given to workers. The cancel manager ticks the records on its stack and executes the
/// most recent possible one when the player uses the cancel bonus.
class CancelCommand : public Injectable, public ICommand {
public:
    explicit CancelCommand(IWorker* worker) : _worker(worker) {}

    virtual void Tick() {}
    bool IsPossible() const override { return true; }
    void Execute() override {}

    /// Null for an order that no worker has taken yet.
    IWorker* GetWorker() const { return _worker; }

protected:
    /// Stops the worker and tells the level that it is free.
    void FreeWorker();

    Inject<SignalBus> _signalBus;

private:
    IWorker* _worker;
};

}  // namespace Game
