#pragma once

#include "core/prelude.h"
#include "core/timing/timer.h"
#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class IWorkerTapProvider;
class RestoreableTicketState;

/// The timing game at a ticket object: the worker stands waiting for the player's tap on him while a marker swings
/// faster and faster over the object. A tap while the swing passes the middle pays three times, any other once; a
/// worker taken away without a tap cancels the object's work.
class AIWaitTapOnWorker final : public AITask, public Service {
public:
    using Factory = AIWaitTapOnWorkerFactory;

    AIWaitTapOnWorker(RestoreableTicketState& state, IAIFacade& worker);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;
    float LastTime() const override;

private:
    void OnTap();
    void Accelerate();
    /// The multiplier that a tap now would give.
    int GetMultiplierNow() const;

    RestoreableTicketState* _state;
    IWorkerTapProvider* _tapProvider = nullptr;
    /// The swing's angle in radians.
    float _time = 0;
    float _currentSpeed = 0;
    /// What the bar shows for the speed.
    int _currentMultiplier = 1;
    Timer _timer;
    bool _isTapped = false;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
