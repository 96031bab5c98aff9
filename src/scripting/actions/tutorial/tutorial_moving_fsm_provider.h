#pragma once

#include "scripting/actions/tutorial/tutorial_step_action.h"

namespace Game {

class IInteractableManager;
class IInteractableTarget;
class IResourceConsumer;
class IResourceManager;
class ITaskManager;
class ITaskTarget;
struct InteractableCreatedSignal;

/// The lesson on an object that moves about the map: it points at the first one chosen for the lesson, once the
/// stock can pay for it or it already has a task (`CheckResourcesAviability`), at most once for each entry.
///
///     - TutorialMovingFSMProvider: {FSMMessage: tutorial.cart}
class TutorialMovingFSMProvider final : public TutorialStepAction {
public:
    static constexpr float ShowDelay = 0.4f;

    bool CheckResourcesAviability = true;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void ResolveServices(DiContainer& container) override;
    void DropServices() override;
    /// Takes the object when it is one chosen for the lesson.
    bool TryTake(IInteractableTarget* target, float delay);
    void OnInteractableCreated(const InteractableCreatedSignal& signal);
    bool IsWaitingForStock() const;

    Weak<SceneObject> _target;
    IResourceConsumer* _consumer = nullptr;
    ITaskTarget* _taskTarget = nullptr;
    float _delay = -1;

    SignalBus* _signalBus = nullptr;
    IInteractableManager* _interactableManager = nullptr;
    IResourceManager* _resourceManager = nullptr;
    ITaskManager* _taskManager = nullptr;
    GameManager* _gameManager = nullptr;
    LocalizationSystem* _localizationSystem = nullptr;
};

}  // namespace Game
