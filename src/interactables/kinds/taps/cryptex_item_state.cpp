/*
 * Shows one symbol at a time out of `_states`, fading between them, with symbol 0 serving as the
 * mark. `Correct` and `Complete` both go through `SetState` and finish their work in its callback,
 * once the mark is the current symbol.
 */
#include "interactables/kinds/taps/cryptex_item_state.h"

#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace Game {

namespace {

constexpr int TickSymbol = 0;
constexpr float WindowFadeSeconds = 0.2f;
constexpr float MarkBlinkSeconds = 0.4f;

}  // namespace

void CryptexItemState::Describe(Fields& fields) {
    fields("_states", _states);
}

void CryptexItemState::Enter() {
    for (SceneObject* symbol : _states) {
        if (auto* sprite = symbol->GetComponent<SpriteRenderer>()) {
            sprite->SetColor(Color::White().WithAlpha(0));
        }
        symbol->SetActive(false);
    }
    _currentState = TickSymbol;
    // Active but still transparent: the mark becomes visible only when a later `SetState` fades it
    // in.
    if (!_states.empty()) {
        _states[TickSymbol]->SetActive(true);
    }
}

void CryptexItemState::SetState(int index, std::function<void()> callback) {
    // An index without a symbol, such as the -1 of an unreadable code digit, changes nothing and
    // drops the callback.
    if (index < 0 || index >= static_cast<int>(_states.size())) {
        return;
    }
    // A fade still running on the shown symbol ends at once; an endless blink is only stopped.
    Tweens::Complete(Sprite(_currentState));
    Tweens::Kill(Sprite(_currentState));
    SceneObject* shownSymbol = _states[_currentState];
    Tweens::Fade(this, Sprite(_currentState), 0, WindowFadeSeconds)
        .OnComplete([this, shownSymbol, index, callback = std::move(callback)] {
            // Hiding comes before showing because both may be the same symbol, as when `Complete`
            // follows `Correct`; in the other order the mark would end up inactive.
            shownSymbol->SetActive(false);
            _currentState = index;
            _states[index]->SetActive(true);
            Tweens::Fade(this, Sprite(index), 1, WindowFadeSeconds);
            if (callback) {
                callback();
            }
        });
}

void CryptexItemState::Correct() {
    // Set at once, not after the fade, since the lock asks `IsCorrect` right after this call.
    _isCorrect = true;
    SetState(TickSymbol, [this] { Blink(); });
}

void CryptexItemState::Complete() {
    SetState(TickSymbol, [this] {
        SpriteRenderer* mark = Sprite(_currentState);
        // The callback runs just after the fade-in has started; stopping it lets the full alpha
        // set below stay.
        Tweens::Kill(mark);
        if (mark != nullptr) {
            mark->SetColor(mark->GetColor().WithAlpha(1));
        }
    });
}

void CryptexItemState::Blink() {
    SpriteRenderer* mark = Sprite(_currentState);
    Tweens::Complete(mark);
    Tweens::Kill(mark);
    if (mark != nullptr) {
        // The blink fades down from the current alpha, so it has to start at full.
        mark->SetColor(mark->GetColor().WithAlpha(1));
    }
    Tweens::Fade(this, mark, 0, MarkBlinkSeconds).SetLoops(Tween::Forever, LoopMode::Yoyo);
}

SpriteRenderer* CryptexItemState::Sprite(int index) const {
    if (index < 0 || index >= static_cast<int>(_states.size())) {
        return nullptr;
    }
    return _states[index]->GetComponent<SpriteRenderer>();
}

const ComponentType<CryptexItemState> cryptexItemStateType;

}  // namespace Game
