#pragma once

#include "core/prelude.h"

// How hidden map content leaves the map and comes back: it sinks far enough below its place to stand on another
// screen of the map, where nothing reaches it, and rises again to the very same place.

namespace Game {
class IOutlineProvider;
class StateController;
}  // namespace Game

namespace Game::HiddenZone {

/// Far enough below the map that the sunk content lies on another screen.
constexpr float SinkDepth = 50;

/// Sinks and deactivates it; its controller, when it has one, takes its new sub-level.
void Sink(SceneObject& object);
/// Back to its place, active again.
void Raise(SceneObject& object);
/// The object's controller re-derives its place on the map: its current state initialises again.
void Reinitialize(StateController& controller);

}  // namespace Game::HiddenZone
