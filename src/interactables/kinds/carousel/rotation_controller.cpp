/*
 * Turns a ring of child objects along a list of points, one step for each press of a linked
 * button. Setup places the children half a step behind their ring indices; the first press covers
 * that half step, and later ones a whole step. Children leave the path and take no input when a
 * turn begins, and the one that arrives at the front gets both back. `_statePointDictionary` holds
 * the index each child rests at or is heading for, and `_sequence` its latest tween, which the
 * pause signal stops and resumes.
 */
#include "interactables/kinds/carousel/rotation_controller.h"

#include <algorithm>

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "fx/sound/audio_manager.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/state.h"
#include "interactables/kinds/buttons/button_controller.h"
#include "level/states/game_state_signals.h"
#include "level/vocabulary/balance_settings.h"
#include "map/paths/path_changed_signal.h"
#include "map/view/view_signals.h"

namespace Game {
namespace {

// Largest distance at which a point still counts as lying on the front one.
constexpr float FrontTolerance = 0.00001f;

}  // namespace

void RotationController::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("Buttons", Buttons);
    fields("ChildrenControllers", ChildrenControllers);
    fields("RadiusX", RadiusX);
    fields("RadiusY", RadiusY);
    fields("Offset", Offset);
    fields("Position", Position);
    fields("PointsCount", PointsCount);
    fields("Points", Points);
}

void RotationController::Initialize() {
    StateController::Initialize();
    // The child count later divides the point count, and `Points.front()` marks the front, so
    // neither list may be empty. With an incomplete setup no button is subscribed and no child is
    // placed.
    if (Buttons.empty() || ChildrenControllers.empty() || Points.empty()) {
        Log::TraceError(GameLogTag::Level, &Object(),
                        "RotationController: Buttons, ChildrenControllers and Points must not be empty");
        return;
    }
    for (InfinityButtonController* button : Buttons) {
        if (button != nullptr) {
            // A button outlives what it turns.
            button->Subscrube(this, [this](IButton& pressed) {
                if (!IsDestroyed()) {
                    Click(pressed);
                }
            });
        }
    }
    InitializeInternal();
    // Sent once the children are off the path, so listeners see it without them.
    GetSignalBus().Fire(PathChangedSignal{});
    GetSignalBus().Subscribe(this, &RotationController::OnGamePauseChanged);
    GetSignalBus().Subscribe(this, &RotationController::OnGameStateChanged);
}

void RotationController::InitializeInternal() {
    // The 2 divides the step: children start half a step back.
    PlaceChildren(2);
}

void RotationController::PlaceChildren(int behind) {
    // A, B, C, D become A, D, C, B: reversed, with the designer's first moved back to the front.
    std::ranges::reverse(ChildrenControllers);
    std::rotate(ChildrenControllers.begin(), ChildrenControllers.end() - 1, ChildrenControllers.end());
    DetachChildren(false);
    _step = static_cast<int>(Points.size() / ChildrenControllers.size());
    for (size_t i = 0; i < ChildrenControllers.size(); ++i) {
        StateController* child = ChildrenControllers[i];
        if (child == nullptr) {
            continue;
        }
        const int index = static_cast<int>(i) * _step;
        // The index stored is where the first press will bring the child, not where it is placed
        // now.
        _statePointDictionary[child] = index;
        // With 8 points, 4 children and `behind` 2, the step is 2: the child with index 0 starts
        // at -1, which wraps to 7, and the next, with index 2, starts at 1.
        int place = index - _step / behind;
        if (place < 0) {
            place += PointsCount;
        }
        const Vector3 point = Points[static_cast<size_t>(place)];
        // Only X and Y come from the ring; each child keeps its own depth.
        child->Object().SetLocalPosition({point.X, point.Y, child->Object().GetLocalPosition().Z});
    }
}

void RotationController::DetachChildren(bool cancel) {
    for (StateController* child : ChildrenControllers) {
        if (child == nullptr || child->IsDestroyed()) {
            continue;
        }
        child->DetachFromPath();
        child->InputToggle(false);
        // A press cancels work under way on the children; setup and the booster phase only detach
        // them.
        if (cancel) {
            child->CancelTask();
        }
    }
}

void RotationController::Click(IButton& /*button*/) {
    // All the children are detached before the first one moves, so none can be given work in
    // mid-turn.
    DetachChildren(true);
    const bool isFirst = _isFirstInteraction;
    // Half the distance in half the time keeps the speed of a full turn.
    const float seconds = isFirst ? GetInteractionTime() / 2 : GetInteractionTime();
    PlayTurnSound(seconds);
    for (StateController* child : ChildrenControllers) {
        if (child == nullptr || child->IsDestroyed()) {
            continue;
        }
        const int index = _statePointDictionary[child];
        if (isFirst) {
            MoveChild(*child, GetPath(index - _step / 2, index), seconds, PathShape::CatmullRom, [this, child, index] {
                // Compares positions rather than indices, so a point that coincides with the front
                // one also counts.
                if (IsAtFront(index)) {
                    MakeWorkable(*child, true);
                }
            });
            continue;
        }
        const int next = Wrap(index + _step);
        // The end is passed unwrapped because `GetPath` counts upwards: from 6 with a step of 2 it
        // needs 8, while the wrapped 0 would give an empty path.
        MoveChild(*child, GetPath(index, index + _step), seconds, PathShape::Linear, [this, child, next] {
            if (next == 0) {
                MakeWorkable(*child, true);
            }
        });
        // Stored at the start of the move, so `GetRingIndex` already reports the destination
        // during the turn.
        _statePointDictionary[child] = next;
    }
    _isFirstInteraction = false;
}

void RotationController::PlayTurnSound(float seconds) {
    const auto* state = dynamic_cast<const BaseState*>(GetCurrentState());
    // A state that is not a `BaseState`, or has no interaction sound, turns silently.
    if (state != nullptr && state->AudioSettings.Interaction) {
        _audioManager->Play(state->AudioSettings.Interaction, AudioManager::EPlayMode::Single, seconds);
    }
}

void RotationController::MoveChild(StateController& child, std::vector<Vector3> path, float seconds, PathShape shape,
                                   std::function<void()> arrived) {
    const float depth = child.Object().GetLocalPosition().Z;
    for (Vector3& point : path) {
        point.Z = depth;
    }
    // Replaces the child's previous entry, so the map holds at most one tween per child for
    // pausing and for `IsTurning`.
    _sequence[&child] =
        Tweens::LocalPath(this, &child.Object(), std::move(path), seconds, shape).OnComplete(std::move(arrived));
}

void RotationController::MakeWorkable(StateController& child, bool recalculate) {
    // The child may have been destroyed while it was moving.
    if (child.IsDestroyed()) {
        return;
    }
    if (recalculate) {
        child.RecalculateSubLevel();
    }
    if (IState* state = child.GetCurrentState()) {
        // The state is set up afresh before the path and input are given back, so no worker or tap
        // meets the old setup.
        state->Init();
    }
    child.AttachToPath();
    child.InputToggle(true);
    GetSignalBus().Fire(LightSystemUpdated{});
}

std::vector<Vector3> RotationController::GetPath(int startIndex, int endIndex) const {
    std::vector<Vector3> path;
    // The start is left out because the child already stands there: from 6 to 8 on a ring of 8
    // gives points 7 and 0.
    for (int index = startIndex + 1; index <= endIndex; ++index) {
        int point = index >= PointsCount ? index - PointsCount : index;
        if (point < 0) {
            point += PointsCount;
        }
        if (point >= 0 && point < static_cast<int>(Points.size())) {
            path.push_back(Points[static_cast<size_t>(point)]);
        }
    }
    return path;
}

int RotationController::Wrap(int index) const {
    // Subtracts one round at most, which is enough for any index below twice `PointsCount`; a
    // negative index comes back unchanged.
    return index >= PointsCount ? index - PointsCount : index;
}

bool RotationController::IsAtFront(int index) const {
    const int point = Wrap(index);
    if (point < 0 || point >= static_cast<int>(Points.size())) {
        return false;
    }
    const Vector3 offset = Points[static_cast<size_t>(point)] - Points.front();
    // Depth is left out of the distance.
    return Vector2{offset.X, offset.Y}.Length() < FrontTolerance;
}

int RotationController::GetRingIndex(const StateController& child) const {
    const auto found = _statePointDictionary.find(const_cast<StateController*>(&child));
    // -1 stands for a controller that was never placed on the ring; `find` keeps the lookup from
    // adding an entry for it.
    return found != _statePointDictionary.end() ? found->second : -1;
}

bool RotationController::IsTurning() const {
    return std::ranges::any_of(_sequence, [](const auto& entry) { return entry.second.IsActive(); });
}

float RotationController::GetInteractionTime() const {
    const BalanceSettings* balance = GetBalanceSettings();
    // Without a balance the turn takes no time.
    return balance != nullptr ? balance->InteractionTime : 0;
}

void RotationController::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    for (const auto& [child, tween] : _sequence) {
        tween.SetPaused(signal.Flag);
    }
}

void RotationController::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::BoosterApplying) {
        // Takes the children off the path and blocks their input as boosters are applied, leaving
        // their tasks alone.
        DetachChildren(false);
    }
}

const ComponentType<RotationController> rotationControllerType;

}  // namespace Game
