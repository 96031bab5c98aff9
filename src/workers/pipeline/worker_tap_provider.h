#pragma once

#include "core/prelude.h"

namespace Game {

/// Taps on a worker; its listeners take no arguments.
using WorkerTapEvent = Event<>;

/// Taps on a worker, for the steps and handlers that wait for the player to tap it at the right moment.
class IWorkerTapProvider {
public:
    virtual ~IWorkerTapProvider() = default;

    /// Calls the listeners of `GetTapEvent`.
    virtual void Tap() = 0;
    /// Switches the worker's pick collider off and on.
    virtual void DisableTap() = 0;
    virtual void EnableTap() = 0;
    /// Listeners end with their owner, or are removed by it.
    virtual WorkerTapEvent& GetTapEvent() = 0;
};

}  // namespace Game
