#include "interactables/components/animation/skeleton_animation_pause_idle_handler.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "interactables/components/animation/skeleton_entry.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/i_state_controller.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"

namespace Game {

void SkeletonAnimationPauseIdleHandler::Describe(Fields& fields) {
    fields("TargetBaseState", TargetBaseState);
    fields("SkeletalAnimation", SkeletalAnimation);
    fields("StateController", StateController);
    fields("_maxTimeout", _maxTimeout);
    fields("_minTimeout", _minTimeout);
}

void SkeletonAnimationPauseIdleHandler::OnStart() {
    _trackEntry = SkeletalAnimation != nullptr ? SkeletalAnimation->GetCurrent() : nullptr;
    if (!_trackEntry) {
        return;
    }
    _trackEntry->OnComplete.Add(this, &SkeletonAnimationPauseIdleHandler::Stop);
    Stop();
}

void SkeletonAnimationPauseIdleHandler::OnUpdate() {
    if (_trackEntry && IsDue() && _timer.Tick()) {
        Play();
        _timer.Restart(GetTimeout());
    }
}

bool SkeletonAnimationPauseIdleHandler::IsDue() const {
    return !_gamePauseManager->IsPaused() && _gameManager->GetCurrentState() == GameState::Gameplay &&
           TargetBaseState != nullptr && !TargetBaseState->IsInteractaion() && StateController != nullptr &&
           StateController->GetCurrentState() == TargetBaseState;
}

void SkeletonAnimationPauseIdleHandler::Stop() {
    SkeletalAnimation->TimeScale = 0;
    _trackEntry->SetTime(_trackEntry->End - SkeletonEntry::BeforeEnd);
    _timer.Restart(GetTimeout());
}

void SkeletonAnimationPauseIdleHandler::Play() {
    _trackEntry->SetTime(0);
    SkeletalAnimation->TimeScale = 1;
}

float SkeletonAnimationPauseIdleHandler::GetTimeout() const {
    return Random::Range(_minTimeout, _maxTimeout);
}

const ComponentType<SkeletonAnimationPauseIdleHandler> skeletonAnimationPauseIdleHandlerType;

}  // namespace Game
