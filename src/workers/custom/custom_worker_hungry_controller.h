#pragma once

#include "workers/pipeline/worker_controller.h"

namespace Game {

class IHungryProvider;

/// A worker of the designer's kind that lives at a custom-worker home, which feeds it and may give it a home point of
/// its own and an object to head for. It never fetches a cost from home first, hands in what it made where it made
/// it, and on each trip home walks, busy, to its home point and moves its goal object on, without going in.
class CustomWorkerHungryController final : public WorkerController {
public:
    /// Replaces the home's position, object and place for this worker, when set.
    Engine::SceneObject* CustomHomePosition = nullptr;

    /// The save's return-home flag is not read: it is always off. Then a first trip home.
    void Initialize() override;
    void GoHomeTask(float delay) override;

    Engine::SceneObject* GetHomeSceneObject() const override;
    Engine::Vector3 GetHomePosition() const override;
    Engine::Vector3 GetWorkerPosition() const override;

protected:
    /// Carrying as the object asks before the work while the task prepares, and as it asks after it otherwise.
    void CustomMovementAITask(const std::shared_ptr<Task>& task) override;

private:
    /// Decided when the queue reaches it.
    void WalkHome();
    void AdvanceGoal();

    Inject<IHungryProvider> _hungryProvider;
    /// False: it feeds itself as it goes home.
    Inject<bool> _needFeed{"NeedFeed"};
};

}  // namespace Game
