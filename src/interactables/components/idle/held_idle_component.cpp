/*
 * Runs a cycle of stillness and motion on one clip. OnStart keeps the current entry, subscribes
 * Stop to its completion and calls Stop once to begin at rest. From then on OnUpdate waits for the
 * timer and calls the derived Play, and the completion leads back to Stop.
 */
#include "interactables/components/idle/held_idle_component.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/i_state_controller.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"

namespace Game {

void HeldIdleComponent::Describe(Fields& fields) {
    fields("TargetBaseState", TargetBaseState);
    fields("SkeletalAnimation", SkeletalAnimation);
    fields("StateController", StateController);
    fields("_maxTimeout", _maxTimeout);
    fields("_minTimeout", _minTimeout);
}

void HeldIdleComponent::OnStart() {
    _trackEntry = SkeletalAnimation != nullptr ? SkeletalAnimation->GetCurrent() : nullptr;
    if (!_trackEntry) {
        return;
    }
    _trackEntry->OnComplete.Add(this, &HeldIdleComponent::Stop);
    Stop();
}

void HeldIdleComponent::OnUpdate() {
    // IsDue comes before Tick, so the timer is not ticked during a pause, while work goes on or
    // while another state is current.
    if (_trackEntry && IsDue() && _timer.Tick()) {
        Play();
        _timer.Restart(GetTimeout());
    }
}

bool HeldIdleComponent::IsDue() const {
    return !_gamePauseManager->IsPaused() && _gameManager->GetCurrentState() == GameState::Gameplay &&
           TargetBaseState != nullptr && !TargetBaseState->IsInteractaion() && StateController != nullptr &&
           StateController->GetCurrentState() == TargetBaseState;
}

void HeldIdleComponent::Stop() {
    // SkeletalAnimation needs no check, since OnStart subscribes and calls Stop only once it has
    // an entry. The scale is the whole figure's, not the entry's, so Play has to raise it again.
    SkeletalAnimation->TimeScale = 0;
    OnStopped();
    _timer.Restart(GetTimeout());
}

float HeldIdleComponent::GetTimeout() const {
    return Random::Range(_minTimeout, _maxTimeout);
}

}  // namespace Game
