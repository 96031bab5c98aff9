/*
 * Runs the countdown of listed ordinary states itself, and for a hosted CooldownState only waits
 * until that state reports completion. Each change of state goes through Restart, which puts
 * `_state` back to Start; the next timed Tick then loads the period and begins counting. Tasks for
 * this object switch between Process and Waiting, and a finished interaction sets Complete, so
 * that time and work do not both move the object on. CheckActive runs at the end of each timed
 * tick and alone enters or leaves Off.
 */
#include "interactables/kinds/cooldowns/cooldown_state_controller.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/handlers/handler_signals.h"
#include "interactables/kinds/cooldowns/cooldown_state.h"
#include "level/feedback/cooldown_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"

namespace Game {

namespace {

/// The most that a random offset moves a period, as a share of it.
constexpr float RandomShare = 0.2f;

}  // namespace

void CooldownStateController::Describe(Fields& fields) {
    ForwardStateController::Describe(fields);
    fields("TurnOffIfNoConsumers", TurnOffIfNoConsumers);
    fields("JoltingOnLowTime", JoltingOnLowTime);
    fields("CooldownStates", CooldownStates);
    fields("HideBarOnCooldownStates", HideBarOnCooldownStates);
    fields("RandomTimeOffset", RandomTimeOffset);
}

void CooldownStateController::Initialize() {
    ForwardStateController::Initialize();
    GetSignalBus().Subscribe(this, &CooldownStateController::OnGameStateChanged);
    GetSignalBus().Subscribe(this, &CooldownStateController::OnTaskCreated);
    GetSignalBus().Subscribe(this, &CooldownStateController::OnTaskRemoved);
    _isCooldownState = dynamic_cast<CooldownState*>(GetCurrentState()) != nullptr;
    _isInCooldownList = IsCurrentIn(CooldownStates);
    // Taken once: HasConsumers keeps comparing with this list, so resources that change later are
    // not noticed.
    _allProvidedResources = GetAllProvidedResources();
}

void CooldownStateController::OnDestroy() {
    GetSignalBus().UnsubscribeAll(this);
    TimedStateController::OnDestroy();
}

bool CooldownStateController::IsCurrentIn(const std::vector<BaseState*>& states) const {
    const IState* current = GetCurrentState();
    // Compares by identity; a missing current state or an empty list gives false.
    return current != nullptr &&
           std::ranges::any_of(states, [current](const BaseState* state) { return state == current; });
}

float CooldownStateController::GetMaxTime() const {
    const BalanceSettings* balance = GetBalanceSettings();
    const float period = balance != nullptr ? balance->FloatParam0 : 0;
    // Draws a new offset on each call, so two calls may differ: a period of 10 gives something
    // from 8 to 12. Tick therefore stores one result in both `_time` and `_maxTime`.
    return RandomTimeOffset ? period + Random::Range(-RandomShare * period, RandomShare * period) : period;
}

void CooldownStateController::Tick() {
    if (!IsTimedNow()) {
        return;
    }
    // Off skips the base tick and the countdown, but CheckActive below must still run, as it is
    // the only way back on.
    if (_state != EState::Off) {
        ForwardStateController::Tick();
        if (_isCooldownState) {
            const auto* cooldown = dynamic_cast<const CooldownState*>(GetCurrentState());
            if (cooldown != nullptr && cooldown->IsCompleted()) {
                NextState();
            }
        } else {
            // The period is loaded here and not in Restart, so it starts only in play. States
            // outside the list stay in Start, which makes CooldownTick return at once.
            if (_isInCooldownList && _state == EState::Start) {
                _time = GetMaxTime();
                _maxTime = _time;
                ShowBar();
                _state = EState::Process;
            }
            CooldownTick();
        }
    }
    CheckActive();
}

void CooldownStateController::CooldownTick() {
    if (_state != EState::Process && _state != EState::PreComplete) {
        return;
    }
    // The base tick has already run by now; only the countdown waits for the player to look at
    // this sub-level.
    if (!IsOnShownSubLevel() || !Object().IsActiveInHierarchy()) {
        return;
    }
    _time -= Time::Delta();
    if (_state == EState::PreComplete) {
        if (_time < 0) {
            NextState();
        }
        return;
    }
    // A period of 8 warns below 1.6 seconds. A period of 0 skips the division, warns at once and
    // moves on at the next tick that takes time off.
    if (_maxTime <= 0 || _time / _maxTime < WarningShare) {
        _state = EState::PreComplete;
        StartWarning(JoltingOnLowTime);
    }
}

bool CooldownStateController::HasConsumers() const {
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        const auto* controller = dynamic_cast<const StateController*>(target);
        const BalanceSettings* balance = controller != nullptr ? controller->GetBalanceSettings() : nullptr;
        if (balance == nullptr) {
            continue;
        }
        // Every provided stack must be found in the same cost, count included: providing 2 of a
        // kind does not match a cost of 3. When nothing is provided the test holds for the first
        // target that has a balance.
        const bool consumes = std::ranges::all_of(_allProvidedResources, [balance](const ResourceStack& provided) {
            return std::ranges::find(balance->Cost, provided) != balance->Cost.end();
        });
        if (consumes) {
            return true;
        }
    }
    return false;
}

void CooldownStateController::CheckActive() {
    if (!TurnOffIfNoConsumers) {
        return;
    }
    const bool hasConsumers = HasConsumers();
    auto* current = dynamic_cast<BaseState*>(GetCurrentState());
    if (_state == EState::Off) {
        if (hasConsumers) {
            // Start makes the next timed tick load a full period. The current state is the first
            // one again, so this lifts the block set when switching off.
            _state = EState::Start;
            if (current != nullptr) {
                current->SetInteractable(true);
            }
        }
        return;
    }
    if (hasConsumers) {
        return;
    }
    HideBar();
    if (auto* first = GetStates().empty() ? nullptr : dynamic_cast<BaseState*>(GetStates().front())) {
        first->SetInteractable(false);
    }
    SetState(0);
    GetSignalBus().Fire(OutlineUpdatedSignal{this});
    // Must come last: SetState calls Restart, which would overwrite Off with Start.
    _state = EState::Off;
}

void CooldownStateController::NextState() {
    if (_state == EState::Off) {
        return;
    }
    // The clean-up has to precede the move, because shaking and the bar are addressed through the
    // current state; afterwards these calls would reach the new one.
    StopJolting();
    StopPrecompleteAudio();
    if (!IsCurrentIn(HideBarOnCooldownStates)) {
        HideBar();
    }
    ForwardStateController::NextState();
    Restart();
}

void CooldownStateController::Restart() {
    // `_time` and `_maxTime` keep their old values until Tick loads the next listed state's
    // period.
    _state = EState::Start;
    _isCooldownState = dynamic_cast<CooldownState*>(GetCurrentState()) != nullptr;
    _isInCooldownList = IsCurrentIn(CooldownStates);
}

void CooldownStateController::OnInteractionStarted() {
    ForwardStateController::OnInteractionStarted();
    if (!_isCooldownState) {
        StopPrecompleteAudio();
    }
}

void CooldownStateController::OnInteractionFinished(int multiplier) {
    if (auto* cooldown = dynamic_cast<CooldownState*>(GetCurrentState())) {
        // A hosted CooldownState ends the whole object, so the base handler is skipped and no next
        // state is chosen. The state hears of the finish before the signal goes out and the object
        // is destroyed.
        cooldown->OnInteractionFinished(multiplier);
        GetSignalBus().Fire(InteractionFinishedGlobalSignal{this});
        SendFsmEvent("COOLDOWN_FINISHED");
        SafeDestroy(0);
        return;
    }
    if (_isInCooldownList) {
        // Stops CooldownTick from moving the object on as well. It is set before the base call,
        // since a change of state in there ends in Start, which must not be overwritten.
        _state = EState::Complete;
        StopJolting();
        HideBar();
    }
    ForwardStateController::OnInteractionFinished(multiplier);
}

void CooldownStateController::ShowBar() {
    if (!IsCurrentIn(HideBarOnCooldownStates)) {
        GetSignalBus().Fire(CooldownStartSignal{dynamic_cast<BaseState*>(GetCurrentState()), _time, _maxTime});
    }
}

bool CooldownStateController::IsOwnTask(const TaskCreatedSignal& signal) const {
    return signal.Task != nullptr && signal.Task->GetTarget() == this;
}

void CooldownStateController::OnTaskCreated(const TaskCreatedSignal& signal) {
    // Only a running countdown is held. Were Start let through, the task's removal would resume a
    // countdown whose period was never loaded.
    if (!IsOwnTask(signal) || _isCooldownState || (_state != EState::Process && _state != EState::PreComplete)) {
        return;
    }
    _state = EState::Waiting;
    StopJolting();
    HideBar();
}

void CooldownStateController::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (!IsOwnTask(TaskCreatedSignal{signal.Task}) || _isCooldownState || _state != EState::Waiting) {
        return;
    }
    // Goes on with the time left, for example 4 of 10 seconds; if that is within the last fifth,
    // the next counted tick warns again.
    _state = EState::Process;
    ShowBar();
}

void CooldownStateController::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // A hosted CooldownState listens for this signal itself and stops its own loop.
    if (signal.OldGameState == GameState::Gameplay && !_isCooldownState) {
        StopPrecompleteAudio();
    }
}

const ComponentType<CooldownStateController> cooldownStateControllerType;

}  // namespace Game
