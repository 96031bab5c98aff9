#include "interactables/kinds/sources/restoreable_platform_state.h"

#include "engine/animation/figure_player.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"

namespace Game {

namespace {

constexpr int AnimationStep = 2;

}  // namespace

void RestoreablePlatformState::Describe(Fields& fields) {
    RestoreableState::Describe(fields);
    fields("RestoreableAnimation", RestoreableAnimation);
    fields("InteractAnimation", InteractAnimation);
    fields("IsPunchOnReady", IsPunchOnReady);
}

void RestoreablePlatformState::Init() {
    if (RestoreableAnimation != nullptr) {
        _restoreableTrack = RestoreableAnimation->GetCurrent();
        if (_restoreableTrack != nullptr) {
            _restoreableTrack->SetTime(0);
        }
    }
    if (InteractAnimation != nullptr) {
        SetInteractAnimation(InteractAnimation);
    }
    RestoreableState::Init();
}

void RestoreablePlatformState::SetReady(bool isSilently) {
    if (_restoreableTrack != nullptr) {
        _restoreableTrack->SetTime(0);
    }
    RestoreableState::SetReady(isSilently);
}

void RestoreablePlatformState::SetRestore() {
    const ResourceStacks give = GetProvidedResources();
    StartRestore(give.empty() ? EResourceType::Food : give.front().ResourceType, GetRestoreAnimationLength());
}

void RestoreablePlatformState::TickInternal() {
    if (TickRestoreWithClosing(GetRestoreAnimationLength(), IsPunchOnReady)) {
        ShowStep(AnimationStep);
    }
}

float RestoreablePlatformState::GetRestoreAnimationLength() const {
    if (_restoreableTrack == nullptr || RestoreableAnimation == nullptr || RestoreableAnimation->TimeScale <= 0) {
        return 0;
    }
    return _restoreableTrack->End / RestoreableAnimation->TimeScale;
}

const ComponentType<RestoreablePlatformState> restoreablePlatformStateType;

}  // namespace Game
