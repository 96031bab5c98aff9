/*
 * Cycles an object through the listed states, each held for a random time, until a finished
 * interaction stops the cycle. Tick drives the phases: Start draws the time, Process counts it
 * down, PreComplete warns, and NextState changes the state and returns to Start through Restart.
 * `_isLoopActive` decides whether NextState stays within the list or leaves it. `_isCooldownState`
 * remembers whether the current state is in the list, so it has to be recomputed after a state
 * change.
 */
#include "interactables/kinds/loops/loop_many_tap_state_controller.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/kinds/taps/effect_foreach_tap_state.h"
#include "interactables/kinds/taps/many_tap_state.h"
#include "level/feedback/cooldown_signals.h"

namespace Game {

void LoopSettings::Describe(Fields& fields) {
    fields("State", State);
    fields("MinCooldown", MinCooldown);
    fields("MaxCooldown", MaxCooldown);
    fields("IsNeedCooldownBar", IsNeedCooldownBar);
}

void LoopManyTapStateController::Describe(Fields& fields) {
    ForwardStateController::Describe(fields);
    fields("JoltingOnLowTime", JoltingOnLowTime);
    fields("CooldownStates", CooldownStates);
}

void LoopManyTapStateController::Initialize() {
    ForwardStateController::Initialize();
    Recompute();
    // An empty list never becomes active, which also keeps NextState from taking a remainder by
    // zero.
    _isLoopActive = !CooldownStates.empty();
}

void LoopManyTapStateController::Tick() {
    ForwardStateController::Tick();
    if (!IsTimedNow() || !_isCooldownState) {
        return;
    }
    switch (_state) {
        case EState::Complete:
            NextState();
            return;
        case EState::Start:
            StartElement();
            break;
        default:
            break;
    }
    // A tick that has just started an element goes on to here, so that frame's time is already
    // taken off. Off the shown sublevel the time stands still.
    if (IsOnShownSubLevel() && _isLoopActive) {
        CountDown();
    }
}

void LoopManyTapStateController::StartElement() {
    const LoopSettings* element = CurrentElement();
    _time = element != nullptr ? Random::Range(element->MinCooldown, element->MaxCooldown) : 0;
    // Kept unchanged so that CountDown can tell which share of the time is left.
    _maxTime = _time;
    if (IsBarShownFor(_currentLoopElement)) {
        GetSignalBus().Fire(CooldownStartSignal{dynamic_cast<BaseState*>(GetCurrentState()), _time, _time});
    }
    _state = EState::Process;
}

void LoopManyTapStateController::CountDown() {
    _time -= Time::Delta();
    // Once the warning runs, only the end of the time matters: the series check below is not made
    // again.
    if (_state == EState::PreComplete) {
        if (_time < 0) {
            NextState();
        }
        return;
    }
    // The limit is a share of the drawn time, not a number of seconds: 5 left of 10 is 0.5. Longer
    // elements therefore warn for longer.
    if (_state != EState::Process || _time / _maxTime >= WarningShare) {
        return;
    }
    // The player is in the middle of a series: the element is not hurried.
    const auto* series = dynamic_cast<const EffectForeachTapState*>(GetCurrentState());
    // The time keeps falling while a series holds the warning back. If it is below zero when the
    // series ends, the warning starts and the next countdown moves on.
    if (series != nullptr && series->GetProcessInteractCount() > 0) {
        return;
    }
    _state = EState::PreComplete;
    StartWarning(JoltingOnLowTime);
}

void LoopManyTapStateController::NextState() {
    if (auto* state = dynamic_cast<BaseState*>(GetCurrentState())) {
        // The state being left may come round again, so its jolting and any tap series are cleared
        // while it is still current.
        state->StopJolting();
        if (auto* series = dynamic_cast<ManyTapState*>(state)) {
            series->ResetState();
        }
    }
    StopPrecompleteAudio();
    // Asked before the index moves on below, because the bar belongs to the element being left.
    if (IsBarShownFor(_currentLoopElement)) {
        HideBar();
    }
    if (_isLoopActive) {
        // The remainder wraps the cycle: of three elements, index 2 is followed by 0.
        _currentLoopElement = (_currentLoopElement + 1) % static_cast<int>(CooldownStates.size());
        SetState(IndexOf(CooldownStates[_currentLoopElement].State));
    } else if (CurrentElement() != nullptr) {
        // After a catch the object goes to the state behind the list's last one, whichever element
        // was current. If the cycle covers states 1 to 3, a catch in state 1 leads to 4.
        SetState(IndexOf(CooldownStates.back().State) + 1);
    } else {
        ForwardStateController::NextState();
    }
    // Has to follow the state change, as it recomputes whether the new state is in the list.
    Restart();
}

void LoopManyTapStateController::Restart() {
    _state = EState::Start;
    Recompute();
}

void LoopManyTapStateController::OnInteractionStarted() {
    ForwardStateController::OnInteractionStarted();
    if (CurrentElement() == nullptr) {
        StopPrecompleteAudio();
    }
}

void LoopManyTapStateController::OnInteractionFinished(int multiplier) {
    IState* current = GetCurrentState();
    // Outside the listed states the work finishes as for a plain forward controller, after the
    // warning and the bar are taken away.
    if (CurrentElement() == nullptr) {
        _state = EState::Complete;
        StopJolting();
        HideBar();
        ForwardStateController::OnInteractionFinished(multiplier);
        return;
    }
    // Caught: the cycle stops for good.
    _isLoopActive = false;
    // A tap series only receives this interaction; the event and the destruction below are skipped
    // for it.
    if (auto* series = dynamic_cast<EffectForeachTapState*>(current)) {
        series->OnInteractionFinished(multiplier);
        return;
    }
    if (auto* state = dynamic_cast<BaseState*>(current)) {
        state->OnInteractionFinished(multiplier);
    }
    SendFsmEvent("COOLDOWN_FINISHED");
    SafeDestroy(0);
}

const LoopSettings* LoopManyTapStateController::CurrentElement() const {
    const IState* current = GetCurrentState();
    const auto found = std::ranges::find_if(CooldownStates, [current](const LoopSettings& element) {
        // The null test keeps an element without a state from matching when there is no current
        // state either.
        return element.State != nullptr && static_cast<const IState*>(element.State) == current;
    });
    return found != CooldownStates.end() ? &*found : nullptr;
}

bool LoopManyTapStateController::IsBarShownFor(int element) const {
    // The range is tested first, so an index outside the list simply means no bar.
    return element >= 0 && element < static_cast<int>(CooldownStates.size()) &&
           CooldownStates[element].IsNeedCooldownBar;
}

int LoopManyTapStateController::IndexOf(const BaseState* state) const {
    const auto& states = GetStates();
    const auto found = std::ranges::find(states, static_cast<const IState*>(state));
    // The answer is -1 for a state that is not among this object's own.
    return found != states.end() ? static_cast<int>(found - states.begin()) : -1;
}

void LoopManyTapStateController::Recompute() {
    _isCooldownState = CurrentElement() != nullptr;
}

const ComponentType<LoopManyTapStateController> loopManyTapStateControllerType;

}  // namespace Game
