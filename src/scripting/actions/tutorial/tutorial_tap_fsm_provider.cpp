/*
 * Shows a click step on the first ResourceTap to be created. It subscribes when the services are
 * resolved, not on entry, so a pickup that appears earlier is noticed too. OnUpdate then counts
 * down the delay and shows the step; if the pickup is destroyed while _target still holds it, the
 * done action is called instead.
 */
#include "scripting/actions/tutorial/tutorial_tap_fsm_provider.h"

#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

namespace {

const GraphActionType<TutorialTapFSMProvider> tutorialTapFSMProviderType;

}  // namespace

void TutorialTapFSMProvider::ResolveServices(DiContainer& container) {
    _signalBus = &container.GetSignalBus();
    _signalBus->Subscribe(this, &TutorialTapFSMProvider::OnInteractableCreated);
    _signalBus->Subscribe(this, &TutorialTapFSMProvider::OnInteractableDestroyed);
}

void TutorialTapFSMProvider::DropServices() {
    if (_signalBus) {
        _signalBus->Unsubscribe<InteractableCreatedSignal>(this);
        _signalBus->Unsubscribe<InteractableDestroyedSignal>(this);
    }
    _signalBus = nullptr;
    _target = nullptr;
}

void TutorialTapFSMProvider::OnInteractableCreated(const InteractableCreatedSignal& signal) {
    auto* tap = dynamic_cast<ResourceTap*>(signal.InteractableTarget);
    if (!tap) {
        return;
    }
    _target = &tap->Object();
    _delay = ShowDelay;
    // Only the first pickup is followed; without this, a later one would replace it and restart
    // the delay.
    _signalBus->Unsubscribe<InteractableCreatedSignal>(this);
}

void TutorialTapFSMProvider::OnInteractableDestroyed(const InteractableDestroyedSignal& signal) {
    auto* controller = dynamic_cast<StateController*>(signal.InteractableTarget);
    // The signal can be about another interactable, so the objects are compared. Once the step has
    // been shown, _target is null and a destroyed pickup is ignored here.
    if (!controller || !_target || &controller->Object() != _target.Get()) {
        return;
    }
    _target = nullptr;
    // Still empty if the pickup goes before the first entry, and calling an empty std::function
    // throws.
    if (GetDone()) {
        GetDone()();
    }
}

void TutorialTapFSMProvider::OnEnter() {
    PrepareDone();
}

void TutorialTapFSMProvider::OnUpdate() {
    SceneObject* target = _target.Get();
    if (!target) {
        return;
    }
    // The delay runs down only in updates, so a pickup created long before them is still held back
    // for the full 0.4 seconds.
    if (_delay > 0) {
        _delay -= Time::Delta();
        return;
    }
    // Cleared first, so the step is shown once for this pickup.
    _target = nullptr;
    ShowStep({Message(), TutorialWindow::EState::TargetClick, target, ArrowTutorial::EArrowType::DownRight, GetDone()});
}

}  // namespace Game
