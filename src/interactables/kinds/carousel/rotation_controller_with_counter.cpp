/*
 * Turns the ring of carried objects by a share of a step that depends on how many clicks came
 * before, and rotates the current state's object with it. Click raises the count, detaches the
 * children, then gives each live child a path; the same paths are offered to TurnWheel. Ring
 * indices are stored as soon as a move is started, while children become workable again when their
 * moves arrive.
 */
#include "interactables/kinds/carousel/rotation_controller_with_counter.h"

#include <cmath>
#include <numbers>

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/state.h"
#include "level/states/game_state_signals.h"

namespace Game {
namespace {

constexpr float FirstTurnShare = 0.25f;
constexpr float FullTurn = 360;

/// The turn about the view axis, from 0 to 360 degrees, that takes one direction in the map plane onto the other.
float TurnBetween(Vector2 from, Vector2 to) {
    const float degrees = (std::atan2(to.Y, to.X) - std::atan2(from.Y, from.X)) * 180 / std::numbers::pi_v<float>;
    // Two atan2 angles differ by -360 to 360 degrees, so a full turn is added before fmod: from
    // 170 to -170 degrees gives -340, which becomes 20.
    return std::fmod(degrees + FullTurn, FullTurn);
}

}  // namespace

void RotationControllerWithCounter::Describe(Fields& fields) {
    RotationController::Describe(fields);
    fields("TargetInteract", TargetInteract);
}

void RotationControllerWithCounter::InitializeInternal() {
    // Must match the `_step / 4` at which Click starts the first paths, or the children would jump
    // when the first turn begins.
    PlaceChildren(4);
}

void RotationControllerWithCounter::Click(IButton& /*button*/) {
    ++_countInteract;
    DetachChildren(true);
    const bool isFirst = _isFirstInteraction;
    // Read after the count went up: with the default target of 2, the second click makes the half
    // step. A first turn ignores it.
    const bool isHalf = IsHalfPath();
    float seconds = isFirst ? GetInteractionTime() * FirstTurnShare : GetInteractionTime();
    if (!isFirst && isHalf) {
        seconds /= 2;
    }
    PlayTurnSound(seconds);
    for (StateController* child : ChildrenControllers) {
        if (child == nullptr || child->IsDestroyed()) {
            continue;
        }
        const int index = _statePointDictionary[child];
        if (isFirst) {
            std::vector<Vector3> path = GetPath(index - _step / 4, index);
            TurnWheel(path, seconds);
            MoveChild(*child, std::move(path), seconds, PathShape::CatmullRom, [this, child, index] {
                if (IsAtFront(index)) {
                    MakeWorkable(*child, false);
                }
            });
            continue;
        }
        const int end = index + (isHalf ? _step / 2 : _step);
        std::vector<Vector3> path = GetPath(index, end);
        TurnWheel(path, seconds);
        const int next = Wrap(end);
        MoveChild(*child, std::move(path), seconds, PathShape::Linear, [this, child, next, isHalf] {
            if (next == 0 || isHalf) {
                MakeWorkable(*child, false);
            }
        });
        // The arrival callback holds its own copy of `next`, so the stored index can already move
        // on here.
        _statePointDictionary[child] = next;
    }
    _isFirstInteraction = false;
}

void RotationControllerWithCounter::TurnWheel(const std::vector<Vector3>& path, float seconds) {
    // Click offers one path per child; while the wheel turns, the others must not add to its angle
    // again.
    if (path.empty() || _rotationSequence.IsActive()) {
        return;
    }
    IState* state = GetCurrentState();
    if (state == nullptr) {
        return;
    }
    // The ring lies in the carousel's own space, with the carousel at its centre.
    const Vector2 from{path.front().X, path.front().Y};
    const Vector2 to{path.back().X, path.back().Y};
    // The total is kept across turns: after 90 degrees, a further 90 passes 180 to the tween.
    _currentAngle += std::abs(TurnBetween(-from, -to));
    _rotationSequence = Tweens::Rotate(this, state->GetSceneObject(), _currentAngle, seconds);
}

void RotationControllerWithCounter::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    RotationController::OnGamePauseChanged(signal);
    // The wheel's tween is private to this class, so the base cannot pause it along with the
    // children.
    _rotationSequence.SetPaused(signal.Flag);
}

const ComponentType<RotationControllerWithCounter> rotationControllerWithCounterType;

}  // namespace Game
