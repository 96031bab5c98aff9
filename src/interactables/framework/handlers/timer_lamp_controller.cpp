/*
 * Gives the lamps' sound a time limit: entering an audio state starts a routine that stops
 * playback after _stopTimerDelay. Another audio state or disabling the component ends that routine
 * early.
 */
#include "interactables/framework/handlers/timer_lamp_controller.h"

#include "engine/async/waits.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"

namespace Game {

void TimerLampController::Describe(Fields& fields) {
    LampController::Describe(fields);
    fields("_stopTimerDelay", _stopTimerDelay);
}

void TimerLampController::SetLampsState(GameState gameState) {
    const bool isAudioState = IsAudioState(gameState);
    // The old routine must end before the base call, since cancelling also stops playback and
    // would silence the sound of the new state. A state without audio leaves a running routine
    // alone.
    if (isAudioState && _stopRoutine.IsRunning()) {
        // A new sounding phase starts its sound, and its delay, afresh.
        CancelPendingStop();
    }
    LampController::SetLampsState(gameState);
    if (isAudioState) {
        _stopRoutine = StartRoutine(StopAfterDelay(_stopTimerDelay));
    }
}

Routine TimerLampController::StopAfterDelay(float delay) {
    if (delay <= 0) {
        StopAudioPlayback();
    }
    co_await RealSeconds(delay);
    StopAudioPlayback();
}

// Stops the routine before the sound, and empties the handle so that it no longer refers to the
// ended routine.
void TimerLampController::CancelPendingStop() {
    _stopRoutine.Stop();
    _stopRoutine = {};
    StopAudioPlayback();
}

void TimerLampController::OnDisable() {
    LampController::OnDisable();
    CancelPendingStop();
}

const ComponentType<TimerLampController> timerLampControllerType;

}  // namespace Game
