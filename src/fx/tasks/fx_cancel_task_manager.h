#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/tween/tween.h"
#include "fx/tasks/fx_cancel_task.h"

namespace Game {

struct CancelTaskSignal;

/// Flashes a cancel mark at each worker whose task is taken back: half a second, then a short fade. A worker cancelled
/// again while its mark shows gets a fresh one. The marks count down through a pause too.
class FXCancelTaskManager final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    static constexpr float ShowSeconds = 0.5f;
    static constexpr float FadeSeconds = 0.2f;

    void CreateMarker(IWorker* target);
    void RemoveMarker(const IWorker* target);

    bool HasMarker(const IWorker& worker) const { return _cancelTasks.contains(&worker); }
    /// Shown or fading.
    int GetLiveMarkerCount() const { return static_cast<int>(_cancelTasks.size() + _fading.size()); }

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    void OnCancelTask(const CancelTaskSignal& signal);
    void Return(FXCancelTask& marker);

    std::map<const IWorker*, FXCancelTask*> _cancelTasks;
    /// Seconds left for each shown mark, in the order they were shown.
    std::vector<std::pair<const IWorker*, float>> _cancelTaskTimeouts;
    std::map<FXCancelTask*, Tween> _fading;

    Inject<FXCancelTask::Pool> _cancelTaskPool;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
