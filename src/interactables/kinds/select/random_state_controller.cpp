/*
 * Counts down Timeout and then moves the object to another allowed state, at once or after a
 * switch clip. SelectState asks ChooseState for an index and either sets it or parks it in
 * _pendingState, which OnSwitchAnimationComplete picks up. Task and game state signals share the
 * one _pause flag, and Tick counts only while that flag and the game pause are both off.
 * Initialize has to run before the first Tick, as it sets the state, the timer and the
 * subscriptions.
 */
#include "interactables/kinds/select/random_state_controller.h"

#include <algorithm>

#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"

namespace Game {

namespace {

/// Draws at random before the in-order walk takes over.
constexpr int RandomDraws = 5;
/// A rewound entry stands just past its start, where its first pose shows.
constexpr float RewoundTime = 0.001f;

}  // namespace

void RandomStateController::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("Timeout", Timeout);
    fields("SwitchAnimation", SwitchAnimation);
    fields("IgnoreStates", IgnoreStates);
    fields("SelectStateByRandom", SelectStateByRandom);
}

void RandomStateController::Initialize() {
    StateController::Initialize();
    // The first choice skips the switch clip and may settle on the index that is already current.
    SelectState(true);
    // The countdown starts held, until the object's own task is removed or the game enters
    // Gameplay.
    _pause = true;
    _time = Timeout;
    if (SwitchAnimation != nullptr) {
        SwitchAnimation->OnComplete.Add(this, [this](const Engine::TrackHandle&) { OnSwitchAnimationComplete(); });
        // Hidden and rewound until a change needs it.
        StopAnimation(*SwitchAnimation);
    }
    GetSignalBus().Subscribe(this, &RandomStateController::OnTaskCreated);
    GetSignalBus().Subscribe(this, &RandomStateController::OnTaskRemoved);
    GetSignalBus().Subscribe(this, &RandomStateController::OnGameStateChanged);
}

void RandomStateController::Tick() {
    StateController::Tick();
    if (_gamePauseManager->IsPaused() || _pause) {
        return;
    }
    _time -= Time::Delta();
    if (_time <= 0) {
        SelectState(false);
        // Restarts from the full Timeout without carrying the overshoot over. With a switch clip
        // this happens as the clip starts, so the clip's length counts towards the next wait.
        _time = Timeout;
    }
}

void RandomStateController::OnDestroy() {
    // The bus and the clip both call back into this object, so both are let go before the base
    // teardown.
    GetSignalBus().UnsubscribeAll(this);
    if (SwitchAnimation != nullptr) {
        SwitchAnimation->OnComplete.Remove(this);
    }
    StateController::OnDestroy();
}

void RandomStateController::SelectState(bool initialize) {
    const int chosen = ChooseState(initialize);
    if (chosen < 0) {
        return;
    }
    if (SwitchAnimation == nullptr || initialize) {
        SetState(chosen);
        return;
    }
    StartAnimation(*SwitchAnimation);
    // With no current entry no completion would arrive to finish the change, so it is made right
    // away.
    if (SwitchAnimation->GetCurrent() == nullptr) {
        StopAnimation(*SwitchAnimation);
        SetState(chosen);
        return;
    }
    _pendingState = chosen;
}

// The scan up front is what lets the endless loop below end: once one index is known to be
// allowed, the wrapping walk must reach it. With 4 states, current 1, state 2 ignored and random
// choice off, the walk refuses 2 and returns 3.
int RandomStateController::ChooseState(bool initialize) const {
    const int count = GetStatesCount();
    bool anyAllowed = false;
    for (int index = 0; index < count && !anyAllowed; ++index) {
        anyAllowed = IsAllowed(index, initialize);
    }
    if (!anyAllowed) {
        return -1;
    }
    int candidate = GetCurrentStateIndex();
    for (int draws = 0;;) {
        if (draws < RandomDraws && SelectStateByRandom) {
            // The last state is never drawn: it is reached only in order.
            candidate = Random::Range(0, count - 1);
            ++draws;
        } else {
            // Goes on from the last refused draw, or from the current index when nothing was
            // drawn. With 4 states, a last draw of 2 leads to 3 and then to 0.
            candidate = candidate + 1 < count ? candidate + 1 : 0;
        }
        if (IsAllowed(candidate, initialize)) {
            return candidate;
        }
    }
}

bool RandomStateController::IsAllowed(int index, bool initialize) const {
    // Staying put is no change, so the current index is refused except for the first choice.
    if (index == GetCurrentStateIndex() && !initialize) {
        return false;
    }
    const IState* state = GetStates().at(index);
    return std::ranges::none_of(IgnoreStates, [state](const BaseState* ignored) { return ignored == state; });
}

void RandomStateController::StartAnimation(Engine::FigurePlayer& animation) {
    animation.Object().SetActive(true);
    if (const Engine::TrackHandle entry = animation.GetCurrent()) {
        // Undoes the zero time scale that StopAnimation left on the entry.
        entry->TimeScale = 1;
    }
}

void RandomStateController::StopAnimation(Engine::FigurePlayer& animation) {
    if (const Engine::TrackHandle entry = animation.GetCurrent()) {
        entry->SetTime(RewoundTime);
        entry->TimeScale = 0;
    }
    animation.Object().SetActive(false);
}

void RandomStateController::OnSwitchAnimationComplete() {
    if (_pendingState < 0) {
        return;
    }
    const int chosen = _pendingState;
    // Cleared before the state is set, so a completion raised during the change finds nothing
    // pending.
    _pendingState = -1;
    StopAnimation(*SwitchAnimation);
    SetState(chosen);
}

bool RandomStateController::IsOwnTask(const TaskCreatedSignal& signal) const {
    return signal.Task != nullptr && signal.Task->GetTarget() == this;
}

void RandomStateController::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (IsOwnTask(signal)) {
        _pause = true;
    }
}

void RandomStateController::OnTaskRemoved(const TaskRemovedSignal& signal) {
    // Wrapped in the other signal's type only to share the ownership test.
    if (IsOwnTask(TaskCreatedSignal{signal.Task})) {
        _pause = false;
    }
}

// Entering Gameplay releases the countdown and leaving it holds the countdown; a change between
// two other game states leaves the flag as it was.
void RandomStateController::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::Gameplay) {
        _pause = false;
    } else if (signal.OldGameState == GameState::Gameplay) {
        _pause = true;
    }
}

const ComponentType<RandomStateController> randomStateControllerType;

}  // namespace Game
