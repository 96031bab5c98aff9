#pragma once

#include "workers/pipeline/worker_controller.h"

namespace Game {

class IHungryProvider;

/// A dinosaur that must be fed before every job. After its work it walks back to its place at the den, gets hungry
/// and hides, and waits there, busy, until the den feeds it; once nothing on the map needs its kind it no longer gets
/// hungry. It never carries anything, never leaves its den and is never dragged.
class DinosaurHungryController final : public WorkerController {
public:
    /// Walks to its place at once; the save's return-home flag is not read, as it carries nothing.
    void Initialize() override;
    /// Only for a dinosaur that is not busy.
    void RunTask(const std::shared_ptr<Task>& task) override;
    /// The delay is not used: it sets off at once.
    void GoHomeTask(float delay) override;
    /// Does nothing: a cancel inside a teleporter's tunnel asks for it, and the walk home that follows the cancel
    /// brings the dinosaur out.
    void GoToSpawnPoint(Engine::Vector3 position) override;
    /// Not supported: nothing picks up a dinosaur.
    void DragAndDrop(Engine::Vector3 position) override;

    /// It has worked since it was last hungry.
    bool HasWorkedSinceHungry() const { return _isInteraction; }

protected:
    /// To the object, carrying as the object asks before the work.
    void CustomMovementAITask(const std::shared_ptr<Task>& task) override;

private:
    void BuildCustomPipeline(const std::shared_ptr<Task>& task, bool isPrimary);
    void BuildPrimaryPipeline(const std::shared_ptr<Task>& task);
    void BuildSecondaryPipeline(const std::shared_ptr<Task>& task);
    /// The work ends: the primary worker also ends the task.
    void FinishWork(const std::shared_ptr<Task>& task, bool isPrimary);
    /// Decided when the queue reaches it, on whether it has worked since it was last hungry.
    void WalkHome();

    Inject<AIWaitFoodTaskFactory> _aiWaitFoodTaskFactory;
    Inject<AISecondaryInteractHungryTaskFactory> _aiSecondaryInteractHungryTaskFactory;
    Inject<AIInteractHungryTaskFactory> _aiInteractHungryTaskFactory;
    Inject<IHungryProvider> _hungryProvider;
    bool _isInteraction = true;
};

}  // namespace Game
