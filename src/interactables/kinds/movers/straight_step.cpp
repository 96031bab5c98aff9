/*
 * Holds the stateless arithmetic of a straight move in the map plane: a state turns its local
 * point into a world target once, then on its ticks tests for arrival before it faces and steps.
 */
#include "interactables/kinds/movers/straight_step.h"

#include "engine/scene/scene_object.h"
#include "workers/view/worker_view.h"

namespace Game::StraightStep {

// An X of exactly zero gives BottomRight, even for a heading straight up.
eDirection DirectionOf(Vector2 heading) {
    if (heading.X > 0 && heading.Y > 0) {
        return eDirection::TopRight;
    }
    if (heading.X < 0) {
        return heading.Y > 0 ? eDirection::TopLeft : eDirection::BottomLeft;
    }
    return eDirection::BottomRight;
}

void Face(WorkerView* view, Vector3 from, Vector2 to) {
    if (view != nullptr) {
        view->SetDirection(DirectionOf((to - Vector2{from.X, from.Y}).Normalized()));
    }
}

void Advance(SceneObject& object, Vector2 to, float distance) {
    const Vector3 position = object.GetPosition();
    const Vector2 left = to - Vector2{position.X, position.Y};
    // From (0, 0) to (3, 4) with distance 1 the step is (0.6, 0.8); with 5 or more it is the whole
    // way. A zero way is taken as it is and never normalised.
    const Vector2 step = left.Length() <= distance ? left : left.Normalized() * distance;
    object.SetPosition({position.X + step.X, position.Y + step.Y, position.Z});
}

bool IsWithin(Vector3 position, Vector2 to) {
    return (to - Vector2{position.X, position.Y}).Length() < Arrival;
}

Vector2 WorldPoint(const SceneObject& state, Vector2 local) {
    // The state's own transform carries its scale, so a mirrored state sends the mover to the mirrored side.
    const Vector3 world = state.LocalToWorld({local.X, local.Y, 0});
    return {world.X, world.Y};
}

}  // namespace Game::StraightStep
