#pragma once

#include "workers/pipeline/worker_controller.h"

namespace Game {

/// A worker that flies: it goes to its work in a straight line over the map, past any blocked way, and is put back
/// at its place at home at once instead of walking back.
class CloudController final : public WorkerController {
public:
    /// The delay is not used: the cloud is home in the same frame.
    void GoHomeTask(float delay) override;

protected:
    /// Straight at the object, at the speed of the moment, which already holds the speed-ups of that moment.
    void CustomMovementAITask(const std::shared_ptr<Task>& task) override;

private:
    Inject<AITeleportToPositionTaskFactory> _aiTeleportToPositionTaskFactory;
    Inject<AIDragAndDropTaskFactory> _aiDragAndDropTaskFactory;
};

}  // namespace Game
