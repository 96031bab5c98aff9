/*
 * Splits a pick-up's seconds into clocks that leave one after another, each adding one second to
 * the timer when its flight ends.
 */
#include "level/pickups/level_time_booster_manager.h"

#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "level/timer/time_manager.h"

namespace Game {

void LevelTimeBoosterManager::PushBoosterTime(Vector3 position, float timeCount) {
    // Hosted by the run, but it ends with this level.
    _asyncManager->StartRoutine(LaunchClocks(position, timeCount).EndsWith(this));
}

Routine LevelTimeBoosterManager::LaunchClocks(Vector3 position, float timeCount) {
    _timeManager->IncreasePlatformTime(timeCount);
    for (int clock = 0; static_cast<float>(clock) < timeCount; ++clock) {
        _asyncManager->StartRoutine(FlyClock(position).EndsWith(this));
        // A pick-up worth 5 launches clocks 0 to 4 with 0.5 / 5 = 0.1 seconds after each. At zero
        // the loop never runs, so this division is not reached.
        co_await Seconds(StepTime / timeCount);
    }
}

Routine LevelTimeBoosterManager::FlyClock(Vector3 position) {
    if (_fxDropResourcesManager) {
        co_await _fxDropResourcesManager->FlyClock(position, StepTime);
    } else {
        co_await Seconds(StepTime);
    }
    _timeManager->IncreaseTime(1);
}

}  // namespace Game
