/*
 * Counts down a time on updates, skipping those made while the game is paused, then finishes and
 * sends an optional event.
 */
#include "scripting/actions/wait/wait_with_pause.h"

#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "level/states/game_pause_manager.h"

namespace Game {

namespace {

const GraphActionType<WaitWithPause> waitWithPauseType;

}  // namespace

void WaitWithPause::Describe(Fields& fields) {
    fields("Seconds", Seconds);
    fields("Unscaled", Unscaled);
    fields("Event", Event);
}

void WaitWithPause::SetOption(DiContainer& container) {
    _gamePauseManager = container.TryResolve<GamePauseManager>();
}

void WaitWithPause::OnEnter() {
    _left = Seconds.Get(Variables());
    // A zero or negative time finishes on entry, even during a pause.
    if (_left <= 0) {
        Step();
    }
}

void WaitWithPause::OnUpdate() {
    if (_gamePauseManager && _gamePauseManager->IsPaused()) {
        return;
    }
    _left -= Unscaled ? Time::UnscaledDelta() : Time::Delta();
    Step();
}

void WaitWithPause::Step() {
    // With 2 seconds and steps of 0.5, the fourth unpaused update brings the rest to 0 and ends
    // the wait.
    if (_left > 0) {
        return;
    }
    Finish();
    if (!Event.empty()) {
        SendEvent(Event);
    }
}

}  // namespace Game
