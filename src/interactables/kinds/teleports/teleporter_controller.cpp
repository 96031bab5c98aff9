/*
 * Joins several level objects into one teleporter. `OnStart` gathers their controllers and states,
 * builds the walk and ties each mouth to its nearest state; from then on `Teleported` finds the
 * mouth where a worker stands and passes the step to the walk. Apart from that, a state change of
 * the first object is copied to the others as a step forward.
 */
#include "interactables/kinds/teleports/teleporter_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/teleports/teleport_base_state.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/i_path_graph.h"

namespace Game {

const ComponentType<TeleporterController> teleporterControllerType;

void TeleporterController::Describe(Fields& fields) {
    fields("_isInstantMoving", _isInstantMoving);
}

void TeleporterController::OnStart() {
    _controllers = Object().GetComponentsInChildren<StateController>(Inactive::Include);
    _entryController = !_controllers.empty() ? _controllers.front() : nullptr;
    std::vector<Engine::SceneObject*> places;
    for (StateController* controller : _controllers) {
        for (IState* state : controller->GetStates()) {
            if (auto* mouth = dynamic_cast<TeleportBaseState*>(state)) {
                // Both lists grow together, so an index from `NearestOf`, which counts `places`,
                // also fits `_teleportStates`.
                _teleportStates.push_back(mouth);
                places.push_back(mouth->GetSceneObject());
            }
            if (controller != _entryController) {
                if (auto* base = dynamic_cast<BaseState*>(state)) {
                    // Taps are left to the entry; the other objects move on through
                    // `StateChanged`.
                    base->Interactable = false;
                }
            }
        }
    }
    _walk.Build(*_pathGraph, Object(), *this, _isInstantMoving);
    // `NearestOf` answers index 0 even for an empty list, which would then be read out of range
    // below.
    if (!places.empty()) {
        const std::vector<size_t> nearest = _walk.NearestOf(places);
        for (size_t mouth = 0; mouth < nearest.size(); ++mouth) {
            // The walk owns the part, and the state borrows it. If two mouths are nearest to the
            // same state, the later one replaces the earlier.
            _teleportStates[nearest[mouth]]->TeleporterPart = &_walk.GetMouth(mouth);
        }
    }
    // Subscribed last, so that a signal finds the controllers and mouths already in place.
    _signalBus->Subscribe(this, &TeleporterController::StateChanged);
}

void TeleporterController::OnDestroy() {
    _signalBus->Unsubscribe(this, &TeleporterController::StateChanged);
}

void TeleporterController::Teleported(IAIFacade& worker) {
    for (TeleportBaseState* state : _teleportStates) {
        // A state that no mouth was nearest to has no part, and takes no workers.
        if (state->TeleporterPart == nullptr) {
            continue;
        }
        const TeleporterPart::State place = state->TeleporterPart->CheckState(worker);
        if (place != TeleporterPart::State::None) {
            // The final false keeps the effects to the mouth's central point: inner points and a
            // worker who turns back play none. The first state whose mouth knows the worker's
            // point ends the search.
            _walk.Pass(worker, place, [state] { state->OnEnter(); }, [state] { state->OnExit(); }, false);
            return;
        }
    }
}

void TeleporterController::AttachToPath() {
    _walk.ToggleAttachment(*_pathGraph, Object(), true);
}

void TeleporterController::DetachFromPath() {
    _walk.ToggleAttachment(*_pathGraph, Object(), false);
}

void TeleporterController::StateChanged(const StateChangedGlobalSignal& signal) {
    // The null check matters when there are no controllers, as a null signal would then equal the
    // null entry. Changes of the other mouths are dropped, so the steps made below can't set off
    // another round.
    if (signal.Controller == nullptr || signal.Controller != _entryController) {
        return;
    }
    for (StateController* controller : _controllers) {
        if (controller != _entryController) {
            controller->NextState();
        }
    }
}

}  // namespace Game
