#pragma once

#include "core/prelude.h"
#include "workers/ai/ai_task.h"
#include "workers/ai/ai_task_factories.h"

namespace Game {

class IWorkerTapProvider;
class RestoreableTicketState;

/// The timing game at a ticket object: the worker stands waiting for the player's tap on him while a marker swings
/// faster and faster over the object. A tap while the swing passes the middle pays three times, any other once; a
/// worker taken away without a tap cancels the object's work.
class AIWaitTapOnWorkerTask final : public AITask, public Service {
public:
    using Factory = AIWaitTapOnWorkerTaskFactory;

    AIWaitTapOnWorkerTask(RestoreableTicketState& state, IAIFacade& worker);

    void Start(IAIFacade& worker) override;
    bool Tick(IAIFacade& worker) override;
    void Stop(IAIFacade& worker) override;
    float LastTime() const override;

    /// The multiplier that a tap now would give.
    int GetMultiplierNow() const;
    /// The multiplier that the bar shows for the speed.
    int GetShownMultiplier() const;
    float GetSpeed() const { return _speed; }

private:
    void OnTap();
    void Accelerate();

    RestoreableTicketState* _state;
    IWorkerTapProvider* _tapProvider = nullptr;
    float _phase = 0;
    float _speed = 0;
    float _sinceSpeedUp = 0;
    bool _isTapped = false;

    Inject<SignalBus> _signalBus;
};

}  // namespace Game
