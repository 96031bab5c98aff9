#pragma once

#include <functional>

#include "core/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

/// One symbol of a code lock's row: it shows the face that its dial must be turned to, then a blinking mark once the
/// dial shows it, and a steady mark once the whole lock is solved. It is a part of the lock's state, not a state of
/// the object, so the object's controller never switches to it.
class CryptexItemState final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Every symbol hidden and transparent; symbol 0, the mark, current.
    void Enter();
    /// Cross-fades to symbol `index`; the callback runs as soon as the new symbol starts to fade in.
    void SetState(int index, std::function<void()> callback = {});
    /// Its dial shows the code's face: the mark shows and blinks.
    void Correct();
    /// The whole lock is solved: the mark stays steady.
    void Complete();

    bool IsCorrect() const { return _isCorrect; }
    int GetState() const { return _currentState; }

private:
    SpriteRenderer* Sprite(int index) const;
    void Blink();

    std::vector<SceneObject*> _states;
    bool _isCorrect = false;
    int _currentState = 0;
};

}  // namespace Game
