/*
 * Supplies what timed controllers share: the conditions for counting, the warning with its shaking
 * and sound, and the clean-up when a state is left. The countdown itself is left to the derived
 * class, which keeps it in `_time` and `_maxTime` and resets its own bookkeeping in Restart.
 */
#include "interactables/kinds/cooldowns/timed_state_controller.h"

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/audio_manager.h"
#include "interactables/framework/base_state.h"
#include "level/feedback/cooldown_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/sublevels/sub_level_manager.h"

namespace Game {

void TimedStateController::OnDestroy() {
    StopPrecompleteAudio();
    ForwardStateController::OnDestroy();
}

void TimedStateController::SetState(int index) {
    // These three act on the state being left, so they come before the base changes it; Restart
    // comes after, because it has to see the new current state.
    StopJolting();
    StopPrecompleteAudio();
    HideBar();
    ForwardStateController::SetState(index);
    Restart();
}

bool TimedStateController::IsTimedNow() const {
    return _timedGameManager->GetCurrentState() == GameState::Gameplay && !_timedPauseManager->IsPaused() &&
           Object().IsActiveInHierarchy();
}

bool TimedStateController::IsOnShownSubLevel() const {
    return _subLevelManager->GetSubLevelType() == GetSubLevelType();
}

void TimedStateController::StartWarning(bool isJolting) {
    auto* state = dynamic_cast<BaseState*>(GetCurrentState());
    if (state == nullptr) {
        return;
    }
    if (isJolting) {
        state->StartJolting();
    }
    // The sound belongs to the current state and may be unset, in which case the state can still
    // shake. A loop already playing is kept, so repeated warnings do not stack.
    if (_precompleteAudio.Get() == nullptr && state->AudioSettings.Special1) {
        _precompleteAudio = _audioManager->Play(state->AudioSettings.Special1, EPlayMode::Loop);
    }
}

void TimedStateController::StopJolting() const {
    if (auto* state = dynamic_cast<BaseState*>(GetCurrentState())) {
        state->StopJolting();
    }
}

void TimedStateController::StopPrecompleteAudio() {
    _audioManager->Stop(_precompleteAudio);
    _precompleteAudio = nullptr;
}

void TimedStateController::HideBar() const {
    // When the current state is not a BaseState, the signal still goes out, with a null state.
    GetSignalBus().Fire(CooldownStopSignal{dynamic_cast<BaseState*>(GetCurrentState())});
}

}  // namespace Game
