#include "workers/ai/ai_controller.h"

#include <limits>
#include <utility>

#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_movement_controller.h"

namespace Game {

void AIController::PushTask(AITaskPtr task) {
    _queue.push_back(std::move(task));
}

void AIController::Tick() {
    if (IsHeld()) {
        return;
    }
    while (!_queue.empty() && !IsDestroyed()) {
        // The step may reset this queue, or end the worker, from inside its own calls: it stays alive until they end.
        const AITaskPtr task = _queue.front();
        if (!task->IsRunning()) {
            task->Start(*_aiFacade);
        }
        if (IsDestroyed() || !task->Tick(*_aiFacade)) {
            return;
        }
        if (_queue.empty()) {
            return;
        }
        // Whatever is the head now leaves, even when the step has rebuilt the queue: the sequences that a running
        // step may rebuild begin with a step that does nothing.
        _queue.pop_front();
        task->Stop(*_aiFacade);
    }
}

void AIController::Reset() {
    std::deque<AITaskPtr> removed = std::exchange(_queue, {});
    for (const AITaskPtr& task : removed) {
        if (task->IsRunning()) {
            task->Stop(*_aiFacade);
        }
    }
}

AITaskPtr AIController::GetCurrentTask() const {
    return _queue.empty() ? nullptr : _queue.front();
}

int AIController::GetTaskCount() const {
    return static_cast<int>(_queue.size());
}

float AIController::GetLastTimeCurrentTask() const {
    if (_queue.empty()) {
        return std::numeric_limits<float>::max();
    }
    float total = 0;
    for (const AITaskPtr& task : _queue) {
        total += task->LastTime();
    }
    return total;
}

void AIController::SendEvent(std::string_view event) {
    if (const AITaskPtr task = GetCurrentTask()) {
        task->SendEvent(event);
    }
}

void AIController::Dispose() {
    _queue.clear();
}

bool AIController::IsHeld() const {
    return _gamePauseManager->IsPaused() && _gameManager->GetCurrentState() != GameState::Victory &&
           !_aiFacade->GetMovementController().IsBetweenSubLevel();
}

}  // namespace Game
