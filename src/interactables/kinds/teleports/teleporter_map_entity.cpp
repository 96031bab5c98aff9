/*
 * Runs a teleporter that is a map object of its own, with its states as its mouths. `Construct`
 * builds the walk and hands each mouth to a state; `Teleported` later asks those states, in order,
 * which mouth a worker stands at and lets the walk decide whether to hide or show it. The states'
 * `Enter` and `Exit` serve as effect callbacks here.
 */
#include "interactables/kinds/teleports/teleporter_map_entity.h"

#include "engine/data/fields.h"
#include "engine/graph/state_graph.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state.h"
#include "interactables/kinds/teleports/teleport_state.h"
#include "map/paths/i_path_graph.h"

namespace Game {

const ComponentType<TeleporterMapEntity> teleporterMapEntityType;

void TeleporterMapEntity::Describe(Fields& fields) {
    MapEntity::Describe(fields);
    fields("IsInstantMoving", IsInstantMoving);
}

void TeleporterMapEntity::Construct() {
    MapEntity::Construct();
    // The mouths have to exist before `NearestOf` can match them to the states.
    _walk.Build(*_pathGraph, Object(), *this, IsInstantMoving);
    // Each mouth goes to the state nearest to it, and only a mouth's state takes one.
    std::vector<Engine::SceneObject*> places;
    for (IState* state : _states.Get()) {
        // One place for every state, whatever its type, so that an index into `places` is also an
        // index into `_states`.
        places.push_back(state->GetSceneObject());
    }
    if (places.empty()) {
        return;
    }
    const std::vector<size_t> nearest = _walk.NearestOf(places);
    for (size_t mouth = 0; mouth < nearest.size(); ++mouth) {
        // A mouth whose nearest state is of another type is left without one: its points still
        // belong to the teleporter, but `Teleported` doesn't look at it.
        if (auto* state = dynamic_cast<TeleportState*>(_states[nearest[mouth]])) {
            state->SetTeleportPart(&_walk.GetMouth(mouth));
        }
    }
}

void TeleporterMapEntity::Initialize() {
    MapEntity::Initialize();
    _fsm = Object().GetComponent<Engine::StateGraph>();
}

void TeleporterMapEntity::AttachToPath() {
    _walk.ToggleAttachment(*_pathGraph, Object(), true);
}

void TeleporterMapEntity::DetachFromPath() {
    _walk.ToggleAttachment(*_pathGraph, Object(), false);
}

void TeleporterMapEntity::Teleported(IAIFacade& worker) {
    for (IState* candidate : _states.Get()) {
        auto* state = dynamic_cast<TeleportState*>(candidate);
        TeleporterPart* mouth = state != nullptr ? state->GetTeleportPart() : nullptr;
        if (mouth == nullptr) {
            continue;
        }
        const TeleporterPart::State place = mouth->CheckState(worker);
        if (place != TeleporterPart::State::None) {
            // True asks for effects at inner points and for a worker who turns back at the mouth,
            // beyond those at the central point.
            _walk.Pass(worker, place, [state] { state->Enter(); }, [state] { state->Exit(); }, true);
            return;
        }
    }
}

Engine::Rect TeleporterMapEntity::GetBounds() const {
    Engine::Rect bounds;
    for (IState* state : _states.Get()) {
        if (const auto* sized = dynamic_cast<const IBounds*>(state)) {
            const Engine::Rect own = sized->GetBounds();
            // The box starts from the default rectangle, which keeps the origin inside: a picture
            // from (2, 1) to (4, 3) gives a box from (0, 0) to (4, 3). A state without bounds adds
            // nothing.
            bounds = bounds.Including(own.Min).Including(own.Max);
        }
    }
    return bounds;
}

}  // namespace Game
