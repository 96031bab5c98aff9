/*
 * Tracks which target has which pooled cancel button, keyed by the target's address. Other code
 * asks for buttons through Spawn; they go back to the pool through Remove, called directly, when a
 * task is removed, or for all targets at once on game over or victory.
 */
#include "ui/level/attention/cancel_button_manager.h"

#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"

namespace Game {

void CancelButtonManager::Initialize() {
    _signalBus->Subscribe(this, &CancelButtonManager::OnTaskRemoved);
    _signalBus->Subscribe(this, &CancelButtonManager::OnGameStateChanged);
}

void CancelButtonManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void CancelButtonManager::Spawn(ITaskTarget& target) {
    // Checked before emplace, whose argument would take a button from the pool even if the key
    // were already present.
    if (!_cancelButtons.contains(&target)) {
        _cancelButtons.emplace(&target, &_pool->Spawn(&target));
    }
}

void CancelButtonManager::Remove(const ITaskTarget& target) {
    const auto found = _cancelButtons.find(&target);
    if (found == _cancelButtons.end()) {
        return;
    }
    CancelButton* button = found->second;
    _cancelButtons.erase(found);
    _pool->Despawn(*button);
}

CancelButton* CancelButtonManager::FindButton(const ITaskTarget& target) const {
    const auto found = _cancelButtons.find(&target);
    return found != _cancelButtons.end() ? found->second : nullptr;
}

void CancelButtonManager::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (signal.Task != nullptr && signal.Task->GetTarget() != nullptr) {
        // Harmless for a target without a button, as Remove then returns early.
        Remove(*signal.Task->GetTarget());
    }
}

void CancelButtonManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState != GameState::GameOver && signal.NewGameState != GameState::Victory) {
        return;
    }
    // Remove erases from the map, which would invalidate a running iterator, so the loop takes the
    // first entry afresh until none is left.
    while (!_cancelButtons.empty()) {
        Remove(*_cancelButtons.begin()->first);
    }
}

}  // namespace Game
