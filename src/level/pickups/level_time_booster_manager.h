#pragma once

#include "core/prelude.h"

namespace Game {

class AsyncManager;
class FXDropResourcesManager;
class TimeManager;

/// Turns the time pick-ups of the map into seconds on the level timer: one clock flies to the timer for each second,
/// and the timer grows as each arrives.
class LevelTimeBoosterManager final : public Service {
public:
    static constexpr float StepTime = 0.5f;  ///< Seconds that all the clocks of a pick-up take to leave.

    /// `position` is where the pick-up was collected, `timeCount` the seconds it is worth.
    void PushBoosterTime(Vector3 position, float timeCount);

private:
    Routine LaunchClocks(Vector3 position, float timeCount);
    Routine FlyClock(Vector3 position);

    Inject<TimeManager> _timeManager;
    Inject<AsyncManager> _asyncManager;
    /// A scope without the level's effects counts the seconds without showing them.
    InjectOptional<FXDropResourcesManager> _fxDropResourcesManager;
};

}  // namespace Game
