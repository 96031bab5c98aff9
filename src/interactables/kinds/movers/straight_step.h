#pragma once

#include "core/prelude.h"
#include "workers/ai/ai_animation_state.h"

// The straight move of the movers that go to a point without the way-point graph.

namespace Game {
class WorkerView;
}

namespace Game::StraightStep {

/// Closer than this in the map plane, a mover is there.
constexpr float Arrival = 0.01f;

/// The view direction for a move along `heading`, as a worker faces.
eDirection DirectionOf(Vector2 heading);
/// Turns the view, when there is one, towards the destination.
void Face(WorkerView* view, Vector3 from, Vector2 to);
/// At most `distance` towards `to` in the map plane, keeping its depth; within the step it lands exactly there.
void Advance(SceneObject& object, Vector2 to, float distance);
bool IsWithin(Vector3 position, Vector2 to);
/// The state's local point, scaled by its own scale, in world space.
Vector2 WorldPoint(const SceneObject& state, Vector2 local);

}  // namespace Game::StraightStep
