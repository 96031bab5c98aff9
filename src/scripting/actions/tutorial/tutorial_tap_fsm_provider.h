#pragma once

#include "scripting/actions/tutorial/tutorial_step_action.h"

namespace Game {

struct InteractableCreatedSignal;
struct InteractableDestroyedSignal;

/// The lesson on resources to pick up: it watches from the start of the level for the first one that appears, and
/// points at it a moment after its state is entered. One picked up before the step shows ends the step without it.
///
///     - TutorialTapFSMProvider: {FSMMessage: tutorial.pickup}
class TutorialTapFSMProvider final : public TutorialStepAction {
public:
    /// How long the resource lies before the step points at it, in seconds of play.
    static constexpr float ShowDelay = 0.4f;

    void OnEnter() override;
    void OnUpdate() override;

private:
    void ResolveServices(DiContainer& container) override;
    void DropServices() override;
    void OnInteractableCreated(const InteractableCreatedSignal& signal);
    void OnInteractableDestroyed(const InteractableDestroyedSignal& signal);

    Weak<SceneObject> _target;
    float _delay = -1;
    SignalBus* _signalBus = nullptr;
};

}  // namespace Game
