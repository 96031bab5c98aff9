#pragma once

#include "workers/pipeline/worker_controller.h"

namespace Game {

/// A worker that runs the standard task pipeline and walks straight to its place at home afterwards: no side-step to
/// what lies on the map and no walk inside, and the signals of the way home frame the walk.
class DinosaurController : public WorkerController {
public:
    /// Waits the delay, then walks to the place read now and enters the home there.
    void GoHomeTask(float delay) override;

protected:
    /// Where the walk home ends.
    virtual Engine::Vector3 GetWalkHomeTarget() const { return GetWorkerPosition(); }
};

}  // namespace Game
