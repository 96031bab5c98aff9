/*
 * Animates a mole's size through a small state machine driven by Tick. Enter leads through
 * Unearthed and Unearthing to AboveAGround; the start of an interaction leads through Buried and
 * Burying to Underground. Growing and shrinking share `_scale` and `_stepScale`, which are set
 * anew as each phase begins.
 */
#include "interactables/kinds/wild/mole_state.h"

#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Game {

namespace {

/// At this width the mole is gone into the ground.
constexpr float BuriedScale = 0.01f;

}  // namespace

void MoleState::Enter() {
    TapableState::Enter();
    _state = EState::Unearthed;
}

void MoleState::Tick() {
    TapableState::Tick();
    switch (_state) {
        case EState::Unearthed:
            // Setup happens on the first tick after Enter, and growth starts on the tick after
            // that. An interaction time of 2 seconds gives a step of 0.5 a second from zero to
            // full size.
            _scale = {1, 1, 1};
            Object().SetLocalScale({0, 0, 0});
            _stepScale = 1 / InteractionTime();
            _state = EState::Unearthing;
            break;
        case EState::Unearthing:
            Grow();
            break;
        case EState::Buried:
            TakeScale();
            _state = EState::Burying;
            break;
        case EState::Burying:
            Shrink();
            break;
        case EState::AboveAGround:
        case EState::Underground:
            break;
    }
}

void MoleState::Grow() {
    const float step = _stepScale * Time::Delta();
    const Vector3 scale = Object().GetLocalScale() + Vector3{step, step, step};
    // Width alone decides the end, as the three axes change by the same step. Setting `_scale`
    // exactly removes any overshoot from a long frame.
    if (scale.X >= _scale.X) {
        Object().SetLocalScale(_scale);
        _state = EState::AboveAGround;
    } else {
        Object().SetLocalScale(scale);
    }
}

void MoleState::Shrink() {
    const float step = _stepScale * Time::Delta();
    const Vector3 scale = Object().GetLocalScale() - Vector3{step, step, step};
    if (scale.X <= BuriedScale) {
        Object().SetLocalScale(_scale);
        _state = EState::Underground;
    } else {
        Object().SetLocalScale(scale);
    }
}

void MoleState::OnInteractionStarted() {
    BaseState::OnInteractionStarted();
    TakeScale();
    // Replaces whichever phase was running, so a mole still growing stops and begins to shrink.
    _state = EState::Buried;
}

void MoleState::TakeScale() {
    // The rate follows the present width, so the shrink lasts about the interaction time from any
    // size: a half-grown mole at 0.5 with 2 seconds shrinks by 0.25 a second.
    _scale = Object().GetLocalScale();
    _stepScale = _scale.X / InteractionTime();
}

void MoleState::OnInteractionFinished(int multiplier) {
    TapableState::OnInteractionFinished(multiplier);
    // One appearance is finished once, whether by the worker's task or by the controller's own clock.
    _isInteractaion = false;
    Object().SetLocalScale(_scale);
}

float MoleState::InteractionTime() const {
    const Game::BalanceSettings* balance = GetBalanceSettings();
    // A missing or non-positive time becomes 1 second, which keeps the divisions by it valid.
    return balance != nullptr && balance->InteractionTime > 0 ? balance->InteractionTime : 1;
}

const ComponentType<MoleState> moleStateType;

}  // namespace Game
