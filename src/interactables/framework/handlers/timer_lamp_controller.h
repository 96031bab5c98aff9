#pragma once

#include "engine/async/routine.h"
#include "interactables/components/sound/lamp_controller.h"

namespace Game {

/// Lamps whose sound falls silent a while after it began, even when its phase of the level lasts longer.
class TimerLampController final : public LampController {
public:
    void Describe(Fields& fields) override;
    void SetLampsState(GameState gameState) override;
    void OnDisable() override;

private:
    /// Ends the sound after the delay, in real time: a pause of the game does not hold it.
    Routine StopAfterDelay(float delay);
    void CancelPendingStop();

    float _stopTimerDelay = 0;
    RoutineHandle _stopRoutine;
};

}  // namespace Game
