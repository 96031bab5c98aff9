#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "tests/map/level_map_test.h"
#include "workers/ai/ai_animation_controller.h"
#include "workers/ai/ai_controller.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_movement_controller.h"
#include "workers/ai/ai_view_controller.h"
#include "workers/i_worker_controller.h"
#include "workers/worker_model.h"

namespace Game::Fakes {

/// A worker's body for its AI to drive: it walks in a straight line to where it is sent, at `Speed` units a second
/// times its walking factor, and remembers what its figure and picture were told. As the facade does, it hands tasks
/// to its controller and reads its state from its model.
class WorkerBody final : public Component,
                         public FakeWorker,
                         public IAIFacade,
                         public IAIMovementController,
                         public IAIAnimationController,
                         public IAIViewController {
public:
    std::vector<EAIAnimationState> States;
    float MoveType = -1;
    float InteractionType = -1;
    Vector2 Facing;
    bool IgnoresPause = false;
    bool Visible = true;
    int BoosterEffects = 0;
    int TeleportEffects = 0;
    bool BetweenSubLevels = false;
    float Epsilon = 0.05f;

    std::vector<Vector3> Walks;  ///< Every place it was sent to.
    WayPoint* LatestWayPoint = nullptr;

    void OnUpdate() override;

    // The worker, as the facade forwards it.
    EWorkerState GetWorkerState() const override { return _model->GetWorkerState(); }
    void RunTask(const std::shared_ptr<Task>& task) override { _controller->RunTask(task); }
    void CancelTask() override;
    std::shared_ptr<Task> GetCurrentTask() const override { return _model->GetCurrentTask(); }
    float GetLastTimeCurrentTask() const override { return _controller->GetLastTimeCurrentTask(); }
    bool IsContainsResources() const override { return _controller->IsContainsResources(); }
    void WorkerEnter(IWorkerProviderBuilding& building) override;
    float GetMovementMultiplier() const override;
    float GetInteractMultiplier() const override;
    IWorkerController& Controller() const { return *_controller; }
    WorkerModel& Model() const { return *_model; }
    SceneObject& Self() const { return Component::Object(); }
    using FakeWorker::SetSkin;

    // The parts.
    IAIMovementController& GetMovementController() override { return *this; }
    IAIViewController* GetViewController() override { return this; }
    IAIAnimationController& GetAnimationController() override { return *this; }

    // Walking.
    void Reset() override { _destination.reset(); }
    void MoveTo(SceneObject& target, bool inclusive) override { MoveTo(target.GetPosition(), inclusive); }
    void MoveTo(Vector3 target, bool inclusive) override;
    bool IsMoving() const override { return _destination.has_value(); }
    WayPoint* GetLatestWayPoint() const override { return LatestWayPoint; }
    WayPoint* GetPreviousWayPoint() const override { return nullptr; }
    Vector2 GetMoveVector() const override;
    void SetBetweenSubLevel(bool value) override { BetweenSubLevels = value; }
    bool IsBetweenSubLevel() const override { return BetweenSubLevels; }

    // The figure.
    void SetInteractAnimation(float interactionType) override { InteractionType = interactionType; }
    void SetDirection(Vector2 direction) override { Facing = direction; }
    void SetState(EAIAnimationState state, bool /*force*/) override { States.push_back(state); }
    void SetMoveType(float moveType) override { MoveType = moveType; }
    void SetIgnorePause(bool ignorePause) override { IgnoresPause = ignorePause; }
    EAIAnimationState GetState() const override { return States.empty() ? EAIAnimationState::Staying : States.back(); }

    // The picture.
    void SetVisibility(bool visible) override { Visible = visible; }
    void SetDirection(eDirection /*direction*/) override {}
    Vector3 GetPosition() const override { return Self().GetPosition(); }
    void ShowTeleportationEffect() override { ++TeleportEffects; }
    void ShowBoosterEffect(Vector3 /*position*/) override { ++BoosterEffects; }
    void SetSkin(const SkeletonSkin& /*skin*/) override {}

private:
    std::optional<Vector3> _destination;

    Inject<IWorkerController> _controller;
    Inject<WorkerModel> _model;
};

/// The level map's services on the stand-ins, with a worker whose container holds the real AI queue and the step
/// factories of a standard worker on a stand-in body.
class AIWorkerTest : public LevelMapTest {
protected:
    /// `more` are further installers of the level scene.
    explicit AIWorkerTest(const std::vector<std::string>& more = {});

    /// A new worker standing at the point, in its own container.
    WorkerBody& AddBody(Vector3 position);
    static AIController& QueueOf(WorkerBody& body);
    /// A service of the worker's own container, such as a step factory.
    template <class T>
    static T& Resolve(WorkerBody& body) {
        return ContainerOf(body).Resolve<T>();
    }
    static DiContainer& ContainerOf(WorkerBody& body);

    WorkerBody& Body() const { return *_body; }
    AIController& Queue() const { return QueueOf(*_body); }

private:
    WorkerBody* _body = nullptr;
};

}  // namespace Game::Fakes
