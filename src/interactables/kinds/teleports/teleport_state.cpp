/*
 * Represents one mouth of a teleporter that stands on the map by itself. `TeleporterMapEntity`
 * gives it a mouth part and then calls `Enter` and `Exit` for each passing worker, so the two may
 * run many times and for several workers in turn; they keep no state of their own.
 */
#include "interactables/kinds/teleports/teleport_state.h"

#include "engine/data/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/providers/tapable.h"
#include "interactables/framework/providers/worker_handler_provider.h"
#include "interactables/kinds/teleports/teleport_effects.h"
#include "map/buildings/worker_position_provider.h"

namespace Game {

const ComponentType<TeleportState> teleportStateType;

void TeleportState::Describe(Fields& fields) {
    fields("FXSettings", FXSettings);
    fields("AudioSettings", AudioSettings);
    fields("PathSettings", PathSettings);
}

void TeleportState::Construct() {
    // Looked up once, inactive pictures included, and kept for `GetBounds`.
    _renderer = Object().GetComponentInChildren<Engine::Renderer>(Inactive::Include);
    // A mouth is switched on whatever the scene says, since it doesn't wait to become the current
    // state to be seen.
    Object().SetActive(true);
    _capabilities = StateCapabilities::Of(*this);
}

void TeleportState::Enter() {
    TeleportEffects::PlayStart(FXSettings, AudioSettings, GetPosition(), _fxPlayer.Get(), *_audioManager);
}

void TeleportState::Exit() {
    TeleportEffects::PlayFinish(FXSettings, AudioSettings, GetPosition(), _fxPlayer.Get(), *_audioManager);
}

Engine::Vector3 TeleportState::GetPosition() const {
    return Object().GetPosition();
}

Engine::Rect TeleportState::GetBounds() const {
    // Without a picture the rectangle is the default one, so callers get a value in either case.
    return _renderer != nullptr ? _renderer->GetBounds() : Engine::Rect{};
}

}  // namespace Game
