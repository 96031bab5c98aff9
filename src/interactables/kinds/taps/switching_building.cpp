/*
 * Moves a building between the places of its states and its link in the path graph along with it.
 * `Initialize` pairs the way points with the states and leaves just the current place linked. The
 * start of an interaction links the next place, starts the slide and later unlinks the old place;
 * the finish steps the state. `_wayPoints[0]` belongs to state 0 and `_wayPoints[1]` to state 1,
 * which is why state indices are taken modulo 2.
 */
#include "interactables/kinds/taps/switching_building.h"

#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/kinds/taps/switchable_state.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"

namespace Game {

namespace {

// Compares distances without a square root; Z is left out.
float DistanceSquared(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.X * d.X + d.Y * d.Y;
}

}  // namespace

void SwitchingBuilding::Initialize() {
    StateController::Initialize();
    // Must run before the links are changed below, since it asks the graph for the object's way
    // points and fills `_wayPoints`.
    TakeWayPoints();
    const std::vector<IState*>& states = GetStates();
    for (int index = 0; index < static_cast<int>(states.size()); ++index) {
        if (SwitchableState* state = GetSwitchable(index)) {
            // The last state's next is the first: with two states, state 0 slides to the place of
            // state 1 and state 1 to that of state 0.
            const IState* next = states[(index + 1) % states.size()];
            state->NextStatePosition = next->GetSceneObject()->GetPosition();
        }
    }
    // Both points are unlinked before one is linked, so the result does not depend on which links
    // the object came with. The states' attached flags are reset the same way below.
    DetachFromPath(_wayPoints[0]);
    DetachFromPath(_wayPoints[1]);
    AttachToPath(_wayPoints[GetCurrentStateIndex() % 2]);
    for (int index = 0; index < static_cast<int>(states.size()); ++index) {
        if (SwitchableState* state = GetSwitchable(index)) {
            state->Detach();
        }
    }
    if (SwitchableState* current = GetSwitchable(GetCurrentStateIndex())) {
        current->Attach();
    }
}

// If points or states are lacking, `_wayPoints` stays null, and linking or unlinking a null point
// does nothing. Of more than two linked points the first two are used.
void SwitchingBuilding::TakeWayPoints() {
    std::vector<WayPoint*> linked = _pathGraph->GetWayPoints(Object());
    if (linked.size() < 2 || GetStatesCount() < 2) {
        // It would stand nowhere on the road, and no worker would ever take it over.
        Log::TraceErrorFormat(GameLogTag::Level, &Object(),
                              "SwitchingBuilding {0}: needs two way points and two states, has {1} and {2}",
                              Object().GetName(), linked.size(), GetStatesCount());
        return;
    }
    const Vector3 first = linked[0]->Object().GetPosition();
    const Vector3 place0 = GetStates()[0]->GetSceneObject()->GetPosition();
    const Vector3 place1 = GetStates()[1]->GetSceneObject()->GetPosition();
    // Just the first point is measured, and the second takes the other place. With places at X 0
    // and 10 and the first point at X 9, the squares are 81 and 1, so the two are swapped.
    const bool inOrder = DistanceSquared(first, place0) < DistanceSquared(first, place1);
    _wayPoints = inOrder ? std::array{linked[0], linked[1]} : std::array{linked[1], linked[0]};
}

void SwitchingBuilding::NextState() {
    StepQuietly(GetNextIndex());
}

// The state index changes only at the finish, so the current state here is still the place being
// left, and its object is the one that slides.
void SwitchingBuilding::OnInteractionStarted() {
    StateController::OnInteractionStarted();
    SwitchAttachPoint();
    if (SwitchableState* current = GetSwitchable(GetCurrentStateIndex())) {
        current->Moving();
    }
}

void SwitchingBuilding::OnInteractionFinished(int multiplier) {
    StateController::OnInteractionFinished(multiplier);
    NextState();
}

// The next place is linked before the old one is released, so the building is on the road
// throughout. Work of 4 seconds holds both links for the first 2.
void SwitchingBuilding::SwitchAttachPoint() {
    const int current = GetCurrentStateIndex();
    const int next = GetNextIndex();
    if (SwitchableState* state = GetSwitchable(next)) {
        state->Attach();
    }
    AttachToPath(_wayPoints[next % 2]);
    const Game::BalanceSettings* balance = GetBalanceSettings();
    const float half = balance != nullptr ? balance->InteractionTime / 2 : 0;
    // The index is captured by value, because `GetCurrentStateIndex` may already give the new
    // place when the delayed call runs.
    Tweens::DelayedCall(this, half, [this, current] {
        DetachFromPath(_wayPoints[current % 2]);
        if (SwitchableState* state = GetSwitchable(current)) {
            state->Detach();
        }
    });
}

void SwitchingBuilding::AttachToPath() {
    AttachToPath(_wayPoints[GetCurrentStateIndex() % 2]);
}

void SwitchingBuilding::DetachFromPath() {
    DetachFromPath(_wayPoints[GetCurrentStateIndex() % 2]);
}

void SwitchingBuilding::AttachToPath(WayPoint* point) {
    if (point != nullptr) {
        _pathGraph->ToggleSceneObjectAttachment(*point, Object(), true);
    }
}

void SwitchingBuilding::DetachFromPath(WayPoint* point) {
    if (point != nullptr) {
        _pathGraph->ToggleSceneObjectAttachment(*point, Object(), false);
    }
}

bool SwitchingBuilding::CheckWayPoint(const WayPoint* point) const {
    // The null check comes first because unfilled entries are null and would otherwise match a
    // null point.
    return point != nullptr && (point == _wayPoints[0] || point == _wayPoints[1]);
}

int SwitchingBuilding::GetNextIndex() const {
    const int next = GetCurrentStateIndex() + 1;
    return next < GetStatesCount() ? next : 0;
}

// Null for an index out of range and for a state of another type, so callers check the result
// before they use it.
SwitchableState* SwitchingBuilding::GetSwitchable(int index) const {
    const std::vector<IState*>& states = GetStates();
    if (index < 0 || index >= static_cast<int>(states.size())) {
        return nullptr;
    }
    return dynamic_cast<SwitchableState*>(states[index]);
}

const ComponentType<SwitchingBuilding> switchingBuildingType;

}  // namespace Game
