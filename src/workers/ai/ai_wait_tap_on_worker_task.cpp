/*
 * Plays the tap-timing round on its own clock: Tick adds frame time to the swing's phase and to a
 * speed-up counter, and Accelerate raises the speed and tells the bar. OnTap only sets a flag, so
 * the round closes at the next Tick with the swing still at the angle of the tap. Stop turns that
 * angle into a multiplier for the ticket state and the worker's controller, and cancels the
 * interaction if no tap came.
 */
#include "workers/ai/ai_wait_tap_on_worker_task.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "interactables/kinds/tickets/restoreable_ticket_state.h"
#include "level/feedback/tap_bar_signals.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_worker_access.h"
#include "workers/i_worker_controller.h"
#include "workers/pipeline/worker_tap_provider.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

/// The worker's pose while he waits for the tap.
constexpr float WaitingPose = 8;
/// The swing speeds up by `SpeedStep` every `SpeedUpSeconds`.
constexpr float SpeedUpSeconds = 0.25f;
// In radians per second: a swing that starts at 1 runs at 2 after four steps, if the maximum
// allows it.
constexpr float SpeedStep = 0.25f;
/// A tap while the swing is nearer the middle than this pays three times.
constexpr float MiddleOfSwing = 0.5f;
constexpr int WellTimed = 3;
constexpr int Plain = 1;

// Null when the facade is no `WorkerFacade` or its controller offers no taps.
IWorkerTapProvider* TapProviderOf(IAIFacade& worker) {
    auto* facade = dynamic_cast<WorkerFacade*>(&worker);
    return facade != nullptr ? dynamic_cast<IWorkerTapProvider*>(&facade->GetWorkerController()) : nullptr;
}

}  // namespace

AIWaitTapOnWorkerTask::AIWaitTapOnWorkerTask(RestoreableTicketState& state, IAIFacade& worker)
    : _state(&state), _tapProvider(TapProviderOf(worker)) {}

void AIWaitTapOnWorkerTask::Start(IAIFacade& worker) {
    _isTapped = false;
    SetRunning(true);
    AIWorkerAccess::FaceTowards(worker, _state->GetPosition());
    IAIAnimationController& animation = worker.GetAnimationController();
    animation.SetInteractAnimation(WaitingPose);
    animation.SetState(EAIAnimationState::Staying, false);
    if (_tapProvider != nullptr) {
        _tapProvider->GetTapEvent().Add(this, &AIWaitTapOnWorkerTask::OnTap);
    }
    _phase = 0;
    _speed = _state->MinSpeed;
    _sinceSpeedUp = 0;
    // The signal carries `_speed`, so the reset has to come first.
    _signalBus->Fire(MultiplyStartSignal{.State = _state, .Multiplier = Plain, .Speed = _speed});
}

bool AIWaitTapOnWorkerTask::Tick(IAIFacade& /*worker*/) {
    // Returning before the phase moves keeps the angle at which the tap found the swing; Stop
    // judges the pay by it.
    if (_isTapped) {
        return true;
    }
    _phase += Time::Delta() * _speed;
    _sinceSpeedUp += Time::Delta();
    // A loop lets a long frame catch up: 0.6 seconds give two speed-ups and carry 0.1 over.
    while (_sinceSpeedUp >= SpeedUpSeconds) {
        _sinceSpeedUp -= SpeedUpSeconds;
        Accelerate();
    }
    return false;
}

void AIWaitTapOnWorkerTask::Accelerate() {
    _speed = std::min(_speed + SpeedStep, _state->MaxSpeed);
    _signalBus->Fire(MultiplySpeedChangedSignal{.State = _state, .Value = _speed, .Multiplier = GetShownMultiplier()});
}

// With speeds from 1 to 2, 1.5 shows 1, 1.75 shows 2, and 2 shows 3. The pay does not depend on
// this figure.
int AIWaitTapOnWorkerTask::GetShownMultiplier() const {
    if (_speed >= _state->MaxSpeed) {
        return WellTimed;
    }
    return _speed > (_state->MinSpeed + _state->MaxSpeed) / 2 ? 2 : Plain;
}

// An angle of 1.2 has a cosine of about 0.36 and pays three times; 1.0 has about 0.54 and pays
// once.
int AIWaitTapOnWorkerTask::GetMultiplierNow() const {
    return std::abs(std::cos(_phase)) < MiddleOfSwing ? WellTimed : Plain;
}

void AIWaitTapOnWorkerTask::OnTap() {
    _isTapped = true;
}

void AIWaitTapOnWorkerTask::Stop(IAIFacade& worker) {
    SetRunning(false);
    if (_tapProvider != nullptr) {
        _tapProvider->GetTapEvent().Remove(this);
    }
    _signalBus->Fire(MultiplyStopSignal{.State = _state});
    const int multiplier = GetMultiplierNow();
    _state->SetMultiplier(multiplier);
    if (auto* facade = dynamic_cast<WorkerFacade*>(&worker)) {
        facade->GetWorkerController().SetResourceMultiplier(multiplier);
    }
    IAIAnimationController& animation = worker.GetAnimationController();
    if (!_isTapped) {
        _state->OnInteractionCancelled();
        animation.SetDirection({0, -1});
    }
    animation.SetState(EAIAnimationState::Staying, false);
}

// A tap may come at any moment or not at all, so the largest finite float stands for an unknown
// wait.
float AIWaitTapOnWorkerTask::LastTime() const {
    return std::numeric_limits<float>::max();
}

}  // namespace Game
