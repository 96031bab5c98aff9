/*
 * Moves one mole between two holes and keeps the path graph in step with it. Work on the mole
 * starts a timer, which Tick runs down to OnInteractionFinished; a tap can reach the same method
 * sooner. That calls NextState, which hides the mole, switches the index and schedules Surface to
 * show the next one. `_isUnderground` spans the delay and turns away interactions and path
 * blocking meanwhile. State index and hole index correspond, so TakeHoles must run before anything
 * is blocked.
 */
#include "interactables/kinds/wild/molehills.h"

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/base_state.h"
#include "interactables/kinds/taps/tapable_state.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"

namespace Game {

void Molehills::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("DelayMoleUnderground", DelayMoleUnderground);
}

void Molehills::Initialize() {
    StateController::Initialize();
    TakeHoles();
    // Both holes are opened first, so that AttachToPath leaves just the current mole's hole
    // barred.
    Block(_wayPoints[0], false);
    Block(_wayPoints[1], false);
    AttachToPath();
    // The attachment flags follow the same pattern: cleared on each mole, then set on the current
    // one.
    for (IState* state : GetStates()) {
        if (BaseState* base = state->GetCapabilities().Base) {
            base->PathSettings.Attached = false;
        }
    }
    if (BaseState* current = Current().Base) {
        current->PathSettings.Attached = true;
    }
}

// The base class's list is read by its qualified name because the override returns `_moles`, which
// is being filled here. The base Construct comes last so that GetStates already yields the moles
// when it runs.
void Molehills::Construct() {
    // What is not a mole is scenery: it is left out of the states, and its picture stays on.
    for (IState* state : StateController::GetStates()) {
        if (dynamic_cast<TapableState*>(state) != nullptr) {
            _moles.push_back(state);
        } else {
            state->GetSceneObject()->SetActive(true);
        }
    }
    StateController::Construct();
}

void Molehills::TakeHoles() {
    const std::vector<WayPoint*> linked = _graph->GetWayPoints(Object());
    if (linked.size() < 2 || GetStatesCount() < 2) {
        Log::TraceErrorFormat(GameLogTag::Level, &Object(),
                              "Molehills {0}: needs two way points and two moles, has {1} and {2}", Object().GetName(),
                              linked.size(), GetStatesCount());
        // The holes stay null after this return; Block and CheckWayPoint both allow for that.
        return;
    }
    // Pairs holes with moles by distance from the first way point: 3 to mole 0 and 5 to mole 1
    // keeps the linked order, 5 and 3 swaps it.
    const Vector3 first = linked[0]->Object().GetPosition();
    const float toMole0 = Distance(first, GetStates()[0]->GetSceneObject()->GetPosition());
    const float toMole1 = Distance(first, GetStates()[1]->GetSceneObject()->GetPosition());
    // On a tie the first way point is the hole of the second mole.
    _wayPoints = toMole0 < toMole1 ? std::array{linked[0], linked[1]} : std::array{linked[1], linked[0]};
}

void Molehills::Tick() {
    StateController::Tick();
    if (!IsMoleBusy()) {
        return;
    }
    // The timer moves just while a mole is up and being worked on, so it holds still during the
    // delay underground.
    _timerInteraction -= Time::Delta();
    if (_timerInteraction < 0) {
        OnInteractionFinished(1);
    }
}

bool Molehills::IsMoleBusy() const {
    const IState* state = GetCurrentState();
    return !_isUnderground && dynamic_cast<const TapableState*>(state) != nullptr && IsInteractaion();
}

void Molehills::NextState() {
    // Must come before the index changes, or the other hole would be opened and this one would
    // stay barred.
    Block(_wayPoints[GetCurrentStateIndex() % 2], false);
    IState* leaving = GetCurrentState();
    if (leaving != nullptr) {
        leaving->Exit();
        leaving->GetSceneObject()->SetActive(false);
    }
    // Wraps round: with two moles the index goes 0, 1, 0.
    const int next = GetCurrentStateIndex() + 1 < GetStatesCount() ? GetCurrentStateIndex() + 1 : 0;
    SetCurrentIndexQuietly(next);
    // The index already names the next mole during the delay, but this flag keeps its hole open
    // until Surface runs.
    _isUnderground = true;
    Tweens::DelayedCall(this, DelayMoleUnderground, [this] { Surface(); });
}

void Molehills::Surface() {
    // Cleared before AttachToPath below, which does nothing while the flag is set.
    _isUnderground = false;
    IState* state = GetCurrentState();
    if (state == nullptr) {
        return;
    }
    if (BaseState* base = state->GetCapabilities().Base) {
        base->PathSettings.Attached = true;
    }
    state->GetSceneObject()->SetActive(true);
    state->Enter();
    AttachToPath();
}

void Molehills::OnInteractionStarted() {
    // A repeated start is refused as well, since it would refill the timer and prolong the work.
    if (_isUnderground || dynamic_cast<TapableState*>(GetCurrentState()) == nullptr || IsInteractaion()) {
        return;
    }
    StateController::OnInteractionStarted();
    const BalanceSettings* balance = GetBalanceSettings();
    // Without balance settings the time is 0, so the work ends on the first tick that takes time
    // off it.
    _timerInteraction = balance != nullptr ? balance->InteractionTime : 0;
}

void Molehills::OnInteractionFinished(int multiplier) {
    if (_isUnderground) {
        return;
    }
    // The base finish runs while the index still points at the mole that was dealt with; NextState
    // then moves on.
    StateController::OnInteractionFinished(multiplier);
    NextState();
}

bool Molehills::IsInteractable() const {
    return !_isUnderground && StateController::IsInteractable();
}

void Molehills::AttachToPath() {
    if (!_isUnderground) {
        // The remainder maps any state index onto the two holes, so a third mole at index 2 would
        // use hole 0.
        Block(_wayPoints[GetCurrentStateIndex() % 2], true);
    }
}

void Molehills::DetachFromPath() {
    Block(_wayPoints[GetCurrentStateIndex() % 2], false);
}

void Molehills::Block(WayPoint* hole, bool blocked) {
    if (hole != nullptr) {
        _graph->ToggleSceneObjectAttachment(*hole, Object(), blocked);
    }
}

bool Molehills::CheckWayPoint(const WayPoint* point) const {
    // The null test is needed because unset holes are null too, and a null point would match them.
    return point != nullptr && (point == _wayPoints[0] || point == _wayPoints[1]);
}

const ComponentType<Molehills> molehillsType;

}  // namespace Game
