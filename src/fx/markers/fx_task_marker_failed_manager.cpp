/*
 * Moves each mark through two stages, shown and fading, and then back to the pool. Failure signals
 * lead to `CreateMarker`, which enters the target in both `_taskMarkers` and
 * `_taskMarkerTimeouts`; the two must go on listing the same targets. A timeout in `Tick` or a
 * created task leads to `RemoveMarker`, which moves the mark to `_fading`, and the end of the fade
 * calls `Return`.
 */
#include "fx/markers/fx_task_marker_failed_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/runtime/time.h"
#include "engine/tween/tweens.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"

namespace Game {

void FXTaskMarkerFailedManager::Initialize() {
    _signalBus->Subscribe(this, &FXTaskMarkerFailedManager::OnTaskCreated);
    // The four failures differ only in signal type, so lambdas reduce them to the target. Each
    // type needs its own unsubscribe in `Dispose`.
    _signalBus->Subscribe<TaskCreationFailedNotEnoughFreeWorkersSignal>(
        this, [this](const TaskCreationFailedNotEnoughFreeWorkersSignal& signal) { OnTaskFailed(signal.TaskTarget); });
    _signalBus->Subscribe<TaskCreationFailedNotEnoughResourcesSignal>(
        this, [this](const TaskCreationFailedNotEnoughResourcesSignal& signal) { OnTaskFailed(signal.TaskTarget); });
    _signalBus->Subscribe<TaskCreationFailedNotEnoughWorkersSignal>(
        this, [this](const TaskCreationFailedNotEnoughWorkersSignal& signal) { OnTaskFailed(signal.TaskTarget); });
    _signalBus->Subscribe<TaskCreationFailedPathBlockedSignal>(
        this, [this](const TaskCreationFailedPathBlockedSignal& signal) { OnTaskFailed(signal.TaskTarget); });
}

void FXTaskMarkerFailedManager::Dispose() {
    _signalBus->Unsubscribe(this, &FXTaskMarkerFailedManager::OnTaskCreated);
    _signalBus->Unsubscribe<TaskCreationFailedNotEnoughFreeWorkersSignal>(this);
    _signalBus->Unsubscribe<TaskCreationFailedNotEnoughResourcesSignal>(this);
    _signalBus->Unsubscribe<TaskCreationFailedNotEnoughWorkersSignal>(this);
    _signalBus->Unsubscribe<TaskCreationFailedPathBlockedSignal>(this);
    // The map is emptied before the loop, so no entry is left pointing to a despawned mark.
    for (const auto& [target, marker] : std::exchange(_taskMarkers, {})) {
        _taskMarkerPool->Despawn(*marker);
    }
    _taskMarkerTimeouts.clear();
    // The fades end with this service; their marks go back now rather than never.
    for (const auto& [marker, fade] : std::exchange(_fading, {})) {
        fade.Kill();
        _taskMarkerPool->Despawn(*marker);
    }
}

const FXTaskMarkerFailed* FXTaskMarkerFailedManager::FindMarker(const ITaskTarget& target) const {
    const auto found = _taskMarkers.find(&target);
    return found != _taskMarkers.end() ? found->second : nullptr;
}

void FXTaskMarkerFailedManager::OnTaskFailed(ITaskTarget* target) {
    if (target != nullptr && !HasMarker(*target)) {
        CreateMarker(target);
    }
}

void FXTaskMarkerFailedManager::CreateMarker(ITaskTarget* target) {
    // A failure while the interface is hidden is dropped, not kept for later.
    if (_devHideUI) {
        return;
    }
    _taskMarkers[target] = &_taskMarkerPool->Spawn(target);
    _taskMarkerTimeouts.emplace_back(target, ShowSeconds);
}

void FXTaskMarkerFailedManager::OnTaskCreated(const TaskCreatedSignal& signal) {
    const ITaskTarget* target = signal.Task->GetTarget();
    if (target != nullptr && HasMarker(*target)) {
        RemoveMarker(target);
    }
}

// The target must have a shown mark. `OnTaskCreated` asks `HasMarker` first, and `Tick` takes its
// target from the timeouts.
void FXTaskMarkerFailedManager::RemoveMarker(const ITaskTarget* target) {
    const auto found = _taskMarkers.find(target);
    FXTaskMarkerFailed& marker = *found->second;
    // From here the target counts as unmarked, so another failed tap during the 0.3 s fade gets a
    // new mark beside the old one.
    _taskMarkers.erase(found);
    std::erase_if(_taskMarkerTimeouts, [target](const auto& timeout) { return timeout.first == target; });
    _fading[&marker] =
        Tweens::Fade(this, &marker.GetSpriteRenderer(), 0, FadeSeconds).OnComplete([this, &marker] { Return(marker); });
}

void FXTaskMarkerFailedManager::Return(FXTaskMarkerFailed& marker) {
    _fading.erase(&marker);
    _taskMarkerPool->Despawn(marker);
}

void FXTaskMarkerFailedManager::Tick() {
    const ITaskTarget* expired = nullptr;
    for (auto& [target, seconds] : _taskMarkerTimeouts) {
        seconds -= Time::Delta();
        if (seconds < 0) {
            // The last one below zero wins: with 0.01 and 0.02 s left and a frame of 0.03 s, the
            // second mark fades now and the first on the next frame.
            expired = target;
        }
    }
    // One mark a frame starts to fade; the others count on below zero and follow on later frames.
    if (expired != nullptr) {
        // Removal waits for the loop to end, since it erases from the vector being walked.
        RemoveMarker(expired);
    }
}

void FXTaskMarkerFailedManager::OnDevHideUI(bool hide) {
    _devHideUI = hide;
    if (!hide) {
        return;
    }
    // Shown marks skip the fade here; those already in `_fading` finish on their own.
    for (const auto& [target, marker] : std::exchange(_taskMarkers, {})) {
        _taskMarkerPool->Despawn(*marker);
    }
    _taskMarkerTimeouts.clear();
}

}  // namespace Game
