/*
 * Runs a timing game in which the angle `_time` grows by frame time multiplied by a rising speed,
 * and the cosine of that angle decides the pay. Start hooks the tap event and resets the swing,
 * Tick advances it and reports a tap, and Stop hands the multiplier to the worker's controller and
 * the ticket state. Signals on start, speed-up and stop keep the bar in step.
 */
#include "workers/ai/ai_wait_tap_on_worker.h"

#include <cmath>
#include <limits>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "interactables/kinds/tickets/restoreable_ticket_state.h"
#include "level/feedback/tap_bar_signals.h"
#include "level/vocabulary/level_enums.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/ai/ai_worker_access.h"
#include "workers/i_worker_controller.h"
#include "workers/pipeline/worker_tap_provider.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

/// The swing speeds up by `SpeedStep` on every beat of the task's timer.
constexpr float SpeedUpSeconds = 0.25f;
// In radians per second, as speed multiplied by seconds gives the angle.
constexpr float SpeedStep = 0.25f;
/// A tap while the swing is nearer the middle than this pays three times.
constexpr float MiddleOfSwing = 0.5f;
// Also shown by the bar once the speed has been capped.
constexpr int WellTimed = 3;
/// What the bar shows above the middle of the speeds.
constexpr int Quick = 2;
constexpr int Plain = 1;

// Either cast can fail; the result is then null, and Start and Stop leave out the subscription.
IWorkerTapProvider* TapProviderOf(IAIFacade& worker) {
    auto* facade = dynamic_cast<WorkerFacade*>(&worker);
    return facade != nullptr ? dynamic_cast<IWorkerTapProvider*>(&facade->GetWorkerController()) : nullptr;
}

}  // namespace

AIWaitTapOnWorker::AIWaitTapOnWorker(RestoreableTicketState& state, IAIFacade& worker)
    : _state(&state), _tapProvider(TapProviderOf(worker)), _timer(SpeedUpSeconds, -1) {}

void AIWaitTapOnWorker::Start(IAIFacade& worker) {
    _isTapped = false;
    SetRunning(true);
    AIWorkerAccess::FaceTowards(worker, _state->GetPosition());
    IAIAnimationController& animation = worker.GetAnimationController();
    animation.SetState(EAIAnimationState::Staying, false);
    animation.SetInteractAnimation(static_cast<float>(EInteractionType::HitHammer));
    if (_tapProvider != nullptr) {
        _tapProvider->GetTapEvent().Add(this, &AIWaitTapOnWorker::OnTap);
    }
    _signalBus->Fire(MultiplyStartSignal{.State = _state, .Multiplier = Plain, .Speed = _state->MinSpeed});
    _time = 0;
    _currentSpeed = _state->MinSpeed;
    _currentMultiplier = Plain;
    _timer.Restart(SpeedUpSeconds);
}

bool AIWaitTapOnWorker::Tick(IAIFacade& /*worker*/) {
    // The frame of the tap still swings: the pay is read where the swing stands when the worker goes on.
    _time += Time::Delta() * _currentSpeed;
    if (_timer.Tick()) {
        Accelerate();
    }
    return _isTapped;
}

// With speeds from 1 to 2, a step to 1.5 still shows 1, 1.75 and 2 show 2, and the next step,
// 2.25, is cut back to 2 and shows 3. Reaching the maximum exactly is not enough for the top
// figure.
void AIWaitTapOnWorker::Accelerate() {
    _currentSpeed += SpeedStep;
    if (_currentSpeed > _state->MaxSpeed) {
        _currentSpeed = _state->MaxSpeed;
        _currentMultiplier = WellTimed;
    } else {
        _currentMultiplier = _currentSpeed > (_state->MaxSpeed + _state->MinSpeed) * 0.5f ? Quick : Plain;
    }
    _signalBus->Fire(
        MultiplySpeedChangedSignal{.State = _state, .Value = _currentSpeed, .Multiplier = _currentMultiplier});
}

// Angle 0 has a cosine of 1 and pays once; angle 1.5 has about 0.07 and pays three times. The
// absolute value makes passes in both directions count alike.
int AIWaitTapOnWorker::GetMultiplierNow() const {
    return std::abs(std::cos(_time)) < MiddleOfSwing ? WellTimed : Plain;
}

void AIWaitTapOnWorker::OnTap() {
    _isTapped = true;
}

void AIWaitTapOnWorker::Stop(IAIFacade& worker) {
    _signalBus->Fire(MultiplyStopSignal{.State = _state});
    if (!_isTapped) {
        _state->OnInteractionCancelled();
        if (IAIViewController* view = worker.GetViewController()) {
            view->SetDirection(eDirection::Bottom);
        }
    }
    const int multiplier = GetMultiplierNow();
    if (auto* facade = dynamic_cast<WorkerFacade*>(&worker)) {
        facade->GetWorkerController().SetResourceMultiplier(multiplier);
    }
    if (_tapProvider != nullptr) {
        // Undoes the subscription from Start, so a later tap no longer reaches this step.
        _tapProvider->GetTapEvent().Remove(this);
    }
    _state->SetMultiplier(multiplier);
    SetRunning(false);
    worker.GetAnimationController().SetState(EAIAnimationState::Staying, false);
}

// The player decides when this ends, so the estimate is the largest finite float.
float AIWaitTapOnWorker::LastTime() const {
    return std::numeric_limits<float>::max();
}

}  // namespace Game
