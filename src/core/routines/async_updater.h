#pragma once

#include <functional>
#include <vector>

#include "engine/async/routine.h"
#include "engine/base/owner.h"

namespace Game {

/// Runs an action in a loop of its own until stopped, without a component to host it.
///
///     IntervalAsyncUpdater poll([this] { Poll(); }, 5);
///     poll.Start();
///
/// `Collect` stops every updater that is not persistent, as at a scene change; dropping one stops it too.
class BaseAsyncUpdater : public Engine::Owner {
public:
    explicit BaseAsyncUpdater(std::function<void()> action, bool persistent = false);
    ~BaseAsyncUpdater() override;

    /// Starts the loop again from its beginning.
    void Start();
    void Stop();
    bool IsActive() const { return _loop.IsRunning(); }
    /// Runs the action once.
    void Update() const;

    static void Collect();

protected:
    virtual Engine::Routine AsyncUpdate() = 0;

private:
    static std::vector<BaseAsyncUpdater*>& AllAsyncUpdaters();

    std::function<void()> _updateAction;
    Engine::RoutineHandle _loop;
};

/// Runs the action every frame.
class EveryFrameAsyncUpdater final : public BaseAsyncUpdater {
public:
    using BaseAsyncUpdater::BaseAsyncUpdater;

protected:
    Engine::Routine AsyncUpdate() override;
};

/// Runs the action every `interval` seconds of game time, the first time after `startDelay`.
class IntervalAsyncUpdater final : public BaseAsyncUpdater {
public:
    IntervalAsyncUpdater(std::function<void()> action, double interval = 1.0, bool persistent = false,
                         double startDelay = 0.0)
        : BaseAsyncUpdater(std::move(action), persistent), _interval(interval), _startDelay(startDelay) {}

protected:
    Engine::Routine AsyncUpdate() override;

private:
    double _interval;
    double _startDelay;
};

}  // namespace Game
