/*
 * Slides the state's object to the other place and puts it back where it stood. `Enter` records
 * the home position, `Moving` starts the slide, and both the end of the slide and `Exit` restore
 * that position.
 */
#include "interactables/kinds/taps/switchable_state.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

void SwitchableState::Enter() {
    BaseState::Enter();
    _startPosition = Object().GetPosition();
}

void SwitchableState::Exit() {
    BaseState::Exit();
    // The slide is killed first, or it would go on moving the object after the position is
    // restored.
    _movingTweenSequence.Kill();
    Object().SetPosition(_startPosition);
}

void SwitchableState::Moving() {
    if (_movingTweenSequence.IsPlaying()) {
        return;
    }
    const Game::BalanceSettings* balance = GetBalanceSettings();
    // The small extra makes the slide end just after the interaction: work of 2 seconds gives a
    // slide of 2.001. It also keeps the duration above zero when there is no balance.
    const float seconds = (balance != nullptr ? balance->InteractionTime : 0) + 0.001f;
    _movingTweenSequence = Tweens::Move(this, &Object(), NextStatePosition, seconds).OnComplete([this] {
        // By now the other state shows the object at the other place.
        Object().SetPosition(_startPosition);
    });
}

const ComponentType<SwitchableState> switchableStateType;

}  // namespace Game
