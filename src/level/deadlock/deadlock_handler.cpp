/*
 * Answers a deadlock report by asking the resource manager what the reported target's requirement
 * still takes and pushing that result back into it. A signal that carries no target is dropped,
 * and the subscription lasts from Initialize to Dispose.
 */
#include "level/deadlock/deadlock_handler.h"

#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "level/deadlock/deadlock_signals.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task_target.h"

namespace Game {

void DeadlockHandler::Initialize() {
    _signalBus->Subscribe(this, &DeadlockHandler::OnDeadlock);
}

void DeadlockHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void DeadlockHandler::OnDeadlock(const DeadlockSignal& signal) {
    if (signal.DeadlockTarget == nullptr) {
        return;
    }
    Log::TraceWarning(GameLogTag::Level, "Deadlock founded, pushing resources.");
    const ResourceStacks required = signal.DeadlockTarget->GetRequireResourceStack();
    _resourceManager->Push(_resourceManager->GetNecessaryResourceStackToComplete(required));
}

}  // namespace Game
