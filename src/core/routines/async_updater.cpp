/*
 * Drives an action from a routine that the updater itself owns. Subclasses supply the loop, the
 * base starts and stops it, and a static list of the non-persistent ones lets Collect stop them
 * together.
 */
#include "core/routines/async_updater.h"

#include <algorithm>

namespace Game {

BaseAsyncUpdater::BaseAsyncUpdater(std::function<void()> action, bool persistent) : _updateAction(std::move(action)) {
    if (!persistent) {
        AllAsyncUpdaters().push_back(this);
    }
}

// Leaves the list, so that Collect never meets a destroyed updater; after a Collect there is
// nothing to erase.
BaseAsyncUpdater::~BaseAsyncUpdater() {
    Stop();
    std::erase(AllAsyncUpdaters(), this);
}

void BaseAsyncUpdater::Start() {
    // Ends the earlier loop first, so two never run the action side by side.
    Stop();
    _loop = StartRoutine(AsyncUpdate());
}

void BaseAsyncUpdater::Stop() {
    StopAllRoutines();
    _loop = {};
}

void BaseAsyncUpdater::Update() const {
    if (_updateAction) {
        _updateAction();
    }
}

void BaseAsyncUpdater::Collect() {
    for (BaseAsyncUpdater* updater : std::exchange(AllAsyncUpdaters(), {})) {
        updater->Stop();
    }
}

std::vector<BaseAsyncUpdater*>& BaseAsyncUpdater::AllAsyncUpdaters() {
    static std::vector<BaseAsyncUpdater*> updaters;
    return updaters;
}

Engine::Routine EveryFrameAsyncUpdater::AsyncUpdate() {
    while (true) {
        Update();
        co_await Engine::NextFrame();
    }
}

Engine::Routine IntervalAsyncUpdater::AsyncUpdate() {
    if (_startDelay > 0) {
        co_await Engine::Seconds(_startDelay);
    }
    // The action comes before the wait: delay 2 and interval 5 run it at about 2, 7 and 12
    // seconds.
    while (true) {
        Update();
        co_await Engine::Seconds(_interval);
    }
}

}  // namespace Game
