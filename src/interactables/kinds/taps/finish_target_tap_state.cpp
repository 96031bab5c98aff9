/*
 * Runs a tap series in rounds, where each round uses the entry of `SpawnResourcesPairs` at
 * `_spawnProgress`. `Enter` clears the effects and starts the first one, each tap swaps the
 * playing effect for the next, and the completing tap calls `FinishRound`. Taps are counted here
 * and not in the base `Interact`, so the count, the bar and `_state` must be kept in step in this
 * class.
 */
#include "interactables/kinds/taps/finish_target_tap_state.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "fx/goals/goal_effect_map_entity.h"
#include "interactables/framework/handlers/spawn_target_resources_controller.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/state_controller.h"

namespace Game {

namespace {

void Stop(GoalEffectMapEntity* effect) {
    if (effect != nullptr) {
        effect->StopEffect();
    }
}

}  // namespace

void ResourceDependencies::Describe(Fields& fields) {
    fields("GoalEffect", GoalEffect);
    fields("ResourceType", ResourceType);
    fields("NextState", NextState);
}

void FinishTargetTapState::Describe(Fields& fields) {
    ManyTapState::Describe(fields);
    fields("SpawnResourcesPairs", SpawnResourcesPairs);
    fields("TapEffects", TapEffects);
    fields("TargetObject", TargetObject);
    fields("CustomComleteState", CustomComleteState);
}

void FinishTargetTapState::Enter() {
    // With no step left, the base `Enter` is skipped, so no wobble, bar or signal subscription is
    // started for a state that is left at once.
    if (_spawnProgress >= static_cast<int>(SpawnResourcesPairs.size())) {
        _stateController->SetState(CustomComleteState);
        return;
    }
    for (const ResourceDependencies& pair : SpawnResourcesPairs) {
        Stop(pair.GoalEffect);
    }
    for (GoalEffectMapEntity* effect : TapEffects) {
        Stop(effect);
    }
    LastEffect = nullptr;
    _processInteract = 0;
    if (!TapEffects.empty()) {
        Play(TapEffects.front());
    }
    ManyTapState::Enter();
}

// A null effect still replaces `LastEffect`, so the next tap does not stop an older effect again.
void FinishTargetTapState::Play(GoalEffectMapEntity* effect) {
    if (effect != nullptr) {
        effect->PlayEffect();
    }
    LastEffect = effect;
}

void FinishTargetTapState::OnInteractionFinished(int /*multiplier*/) {
    Jump();
    // A tap past the end still hops but changes nothing else. This check also keeps
    // `_spawnProgress` within the list for the indexing below.
    if (_state == EState::Complete || _spawnProgress >= static_cast<int>(SpawnResourcesPairs.size())) {
        return;
    }
    Stop(LastEffect);
    // The count is still the one before this tap. With three tap effects and three required taps,
    // entry plays effect 0, the first two taps play 1 and 2, and the third plays the step's
    // `GoalEffect`.
    const bool isShort = static_cast<float>(_processInteract) < GetRequiredTaps();
    if (isShort && _processInteract + 1 < static_cast<int>(TapEffects.size())) {
        Play(TapEffects[_processInteract + 1]);
    } else {
        Play(SpawnResourcesPairs[_spawnProgress].GoalEffect);
        if (auto* spawner = dynamic_cast<SpawnTargetResourcesController*>(TargetObject)) {
            spawner->TargetResource = SpawnResourcesPairs[_spawnProgress].ResourceType;
        }
    }
    _processInteract += 1;
    SendBar();
    _state = EState::Process;
    if (GetRequiredTaps() <= static_cast<float>(_processInteract)) {
        Complete();
        FinishRound();
    }
}

void FinishTargetTapState::FinishRound() {
    // Read before the progress goes up, since it belongs to the round just finished. The progress
    // goes up before the state switch, so an `Enter` run by that switch already sees the next
    // step.
    const int next = SpawnResourcesPairs[_spawnProgress].NextState;
    _spawnProgress += 1;
    if (next < 0) {
        _stateController->NextState();
    } else {
        _stateController->SetState(next);
    }
    if (TargetObject != nullptr) {
        TargetObject->OnInteractionFinished(1);
    }
}

const ComponentType<FinishTargetTapState> finishTargetTapStateType;

}  // namespace Game
