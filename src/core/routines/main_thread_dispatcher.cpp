/*
 * Queues actions under a mutex and runs them on the component's update.
 */
#include "core/routines/main_thread_dispatcher.h"

#include <utility>

namespace Game {

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    {
        const std::scoped_lock lock(_mutex);
        _actions.push_back(std::move(action));
    }
    Engine::Runtime::Wake();
}

void MainThreadDispatcher::OnUpdate() {
    for (const auto& action : TakeActions()) {
        Guarded(action);
    }
}

std::vector<std::function<void()>> MainThreadDispatcher::TakeActions() {
    const std::scoped_lock lock(_mutex);
    // Emptying the queue here lets actions run without the lock, so one may call `Enqueue`; its
    // action waits for a later update.
    return std::exchange(_actions, {});
}

}  // namespace Game
