/*
 * Moves each mark through two stages. A shown mark is held in `_cancelTasks` under its worker,
 * with its countdown in `_cancelTaskTimeouts`; a fading one is held in `_fading` under the mark
 * itself. `RemoveMarker` takes it from the first stage to the second, and the end of the fade
 * gives it back to the pool through `Return`.
 */
#include "fx/tasks/fx_cancel_task_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "fx/tasks/cancel_task_signal.h"

namespace Game {

void FXCancelTaskManager::Initialize() {
    _signalBus->Subscribe(this, &FXCancelTaskManager::OnCancelTask);
}

void FXCancelTaskManager::Dispose() {
    _signalBus->Unsubscribe(this, &FXCancelTaskManager::OnCancelTask);
    for (const auto& [worker, marker] : std::exchange(_cancelTasks, {})) {
        if (_cancelTaskPool->IsOut(*marker)) {
            _cancelTaskPool->Despawn(*marker);
        }
    }
    _cancelTaskTimeouts.clear();
    for (const auto& [marker, fade] : std::exchange(_fading, {})) {
        // A fade left running would later call `Return` and give the same mark back twice.
        fade.Kill();
        if (_cancelTaskPool->IsOut(*marker)) {
            _cancelTaskPool->Despawn(*marker);
        }
    }
}

void FXCancelTaskManager::OnCancelTask(const CancelTaskSignal& signal) {
    CreateMarker(signal.Worker);
}

void FXCancelTaskManager::CreateMarker(IWorker* target) {
    if (target == nullptr) {
        return;
    }
    // The old mark moves on to its fade, which frees the worker's entry, so the old and the new
    // mark can be visible together for a moment.
    if (HasMarker(*target)) {
        RemoveMarker(target);
    }
    _cancelTasks[target] = &_cancelTaskPool->Spawn(target);
    _cancelTaskTimeouts.emplace_back(target, ShowSeconds);
}

void FXCancelTaskManager::RemoveMarker(const IWorker* target) {
    const auto found = _cancelTasks.find(target);
    if (found == _cancelTasks.end()) {
        return;
    }
    FXCancelTask& marker = *found->second;
    _cancelTasks.erase(found);
    std::erase_if(_cancelTaskTimeouts, [target](const auto& timeout) { return timeout.first == target; });
    _fading[&marker] =
        Tweens::Fade(this, &marker.GetImage(), 0, FadeSeconds).OnComplete([this, &marker] { Return(marker); });
}

void FXCancelTaskManager::Return(FXCancelTask& marker) {
    _fading.erase(&marker);
    _cancelTaskPool->Despawn(marker);
}

// At 0.2 seconds a tick, a countdown goes 0.5, 0.3, 0.1, -0.1 and ends on the third tick. One mark
// is retired per tick: if two run out together, the later in the list goes first and the other,
// still below zero, goes on the next tick.
void FXCancelTaskManager::Tick() {
    const IWorker* expired = nullptr;
    for (auto& [worker, seconds] : _cancelTaskTimeouts) {
        seconds -= Time::Delta();
        if (seconds < 0) {
            expired = worker;
        }
    }
    // `RemoveMarker` erases from the list of countdowns, so it must wait until the loop over that
    // list is done.
    if (expired != nullptr) {
        RemoveMarker(expired);
    }
}

}  // namespace Game
