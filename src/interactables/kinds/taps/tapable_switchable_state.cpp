/*
 * Turns a tap into a timed change of face. The tap takes the lock, the shown face fades out and
 * the next one in, and then a signal goes out and the lock is freed; `_currentState` moves on
 * between the two fades. The round is ended from outside, by `Complete`, which fades back to face
 * 0 before the next state, or by `Broken`, which jumps back at once.
 */
#include "interactables/kinds/taps/tapable_switchable_state.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/object_signals.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

namespace {

// The length of one fade. A change has two, so a tap locks the dial for about 0.4 seconds.
constexpr float FadeSeconds = 0.2f;

}  // namespace

void TapableSwitchableState::Describe(Fields& fields) {
    TapableState::Describe(fields);
    fields("States", _states);
}

void TapableSwitchableState::Enter() {
    for (int face = 1; face < static_cast<int>(_states.size()); ++face) {
        if (SpriteRenderer* sprite = FaceSprite(face)) {
            // Transparent as well as inactive, because `ChangeFace` fades a face in from whatever
            // alpha it has.
            sprite->SetColor(Color::White().WithAlpha(0));
        }
        _states[face]->SetActive(false);
    }
    _currentState = 0;
    if (!_states.empty()) {
        _states[0]->SetActive(true);
        if (SpriteRenderer* sprite = FaceSprite(0)) {
            sprite->SetColor(Color::White());
        }
    }
    // True marks the reset on entry; a change made by a tap reports false.
    _signalBus->Fire(TapableSwitchableChangedSignal{this, true});
}

void TapableSwitchableState::OnInteractionFinished(int multiplier) {
    // A refused tap makes no sound either. With fewer than two faces a tap still sounds, but no
    // face changes.
    if (_interactLocked) {
        return;
    }
    TapableState::OnInteractionFinished(multiplier);
    NextTapState();
}

void TapableSwitchableState::NextTapState() {
    const int faces = static_cast<int>(_states.size());
    if (faces < 2) {
        return;
    }
    _interactLocked = true;
    // Symbols wrap back to the first symbol, never to the neutral face.
    const int next = _currentState + 1 < faces ? _currentState + 1 : 1;
    // With four faces the taps show 1, 2, 3 and then 1 again. The lock is freed after the signal,
    // so its listeners run while taps are still refused.
    ChangeFace(next, [this] {
        _signalBus->Fire(TapableSwitchableChangedSignal{this, false});
        _interactLocked = false;
    });
}

void TapableSwitchableState::Complete() {
    if (!Interactable) {
        return;
    }
    // Cleared before the fade starts, so that a second call returns above and no tap begins
    // another change while the neutral face comes back.
    Interactable = false;
    _signalBus->Fire(StateChangedSignal{});
    ChangeFace(0, [this] { _stateController->NextState(); });
}

void TapableSwitchableState::Broken() {
    _stateController->SetState(0);
}

void TapableSwitchableState::ChangeFace(int next, std::function<void()> done) {
    SpriteRenderer* shown = FaceSprite(_currentState);
    Tweens::Complete(shown);
    // Taken now rather than in the callback, so that the face switched off is the one that was
    // faded.
    SceneObject* shownFace = _states.empty() ? nullptr : _states[_currentState];
    Tweens::Fade(this, shown, 0, FadeSeconds).OnComplete([this, shownFace, next, done = std::move(done)] {
        // Off before on: with two faces, a tap on face 1 leads to face 1 again, and the one object
        // has to end up active.
        if (shownFace != nullptr) {
            shownFace->SetActive(false);
        }
        _currentState = next;
        _states[next]->SetActive(true);
        Tweens::Fade(this, FaceSprite(next), 1, FadeSeconds).OnComplete(done);
    });
}

SpriteRenderer* TapableSwitchableState::FaceSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(_states.size())) {
        return nullptr;
    }
    return _states[index]->GetComponent<SpriteRenderer>();
}

const ComponentType<TapableSwitchableState> tapableSwitchableStateType;

}  // namespace Game
