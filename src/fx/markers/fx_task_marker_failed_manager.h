#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "fx/markers/fx_task_marker_failed.h"

namespace Game {

class Task;
struct TaskCreatedSignal;

/// Shows a mark over a level object for a second when a tap on it makes no task, one mark an object; a task made for
/// the object in the meantime fades it out at once. Further failed taps do not lengthen the second.
class FXTaskMarkerFailedManager final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    static constexpr float ShowSeconds = 1;
    static constexpr float FadeSeconds = 0.3f;

    void OnTaskFailed(ITaskTarget* target);
    void OnTaskCreated(const TaskCreatedSignal& signal);

    /// The developer switch that hides the interface: every mark goes back at once, and none shows while it is on.
    void OnDevHideUI(bool hide);

    bool HasMarker(const ITaskTarget& target) const { return _taskMarkers.contains(&target); }
    /// The shown mark of the target; null when it has none, or its mark is fading.
    const FXTaskMarkerFailed* FindMarker(const ITaskTarget& target) const;
    /// Shown or fading.
    int GetLiveMarkerCount() const { return static_cast<int>(_taskMarkers.size() + _fading.size()); }

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void CreateMarker(ITaskTarget* target);
    void RemoveMarker(const ITaskTarget* target);
    void Return(FXTaskMarkerFailed& marker);

    std::map<const ITaskTarget*, FXTaskMarkerFailed*> _taskMarkers;
    /// Seconds left for each shown mark, in the order they were shown; a fading mark is no longer here.
    std::vector<std::pair<const ITaskTarget*, float>> _taskMarkerTimeouts;
    /// Marks on their way out, with their fades.
    std::map<FXTaskMarkerFailed*, Tween> _fading;
    bool _devHideUI = false;

    Inject<FXTaskMarkerFailed::Pool> _taskMarkerPool;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
