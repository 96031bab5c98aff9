#pragma once

#include "scripting/actions/wait/wait_for_object_action.h"

namespace Game {

class ITaskManager;
class IWorkerManager;

/// Waits until the level has the workers that the object needs: free ones, unless taps may queue ahead of busy
/// workers, when it is enough that they exist.
///
///     - WaitWorkerForObject: {TargetObject: ../Objects/bush}
class WaitWorkerForObject final : public WaitForObjectAction {
public:
    void SetOption(DiContainer& container) override;
    void Dispose() override;

protected:
    bool IsWaitable(const SceneObject& target) const override;
    bool IsReady(const SceneObject* target) const override;

private:
    IWorkerManager* _workerManager = nullptr;
    ITaskManager* _taskManager = nullptr;
};

}  // namespace Game
