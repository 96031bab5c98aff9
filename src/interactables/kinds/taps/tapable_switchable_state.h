#pragma once

#include <functional>

#include "interactables/kinds/taps/tapable_state.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

/// A dial that shows its next symbol on each tap and reports every change; the code lock reads its faces. Face 0 is
/// the neutral face, shown on entry; the taps cycle through faces 1 to the last.
class TapableSwitchableState final : public TapableState {
public:
    void Describe(Fields& fields) override;
    void Enter() override;
    /// Ignored while a face is changing.
    void OnInteractionFinished(int multiplier) override;
    bool IsAdvancingItself() const override { return true; }

    void NextTapState();
    /// The right face is shown: back to neutral, then the object moves on. Once only.
    void Complete();
    /// The wrong code: the object goes back to its first state.
    void Broken();
    /// The face shown.
    int GetState() const { return _currentState; }

private:
    Engine::SpriteRenderer* FaceSprite(int index) const;
    /// Fades the shown face out and `next` in, then calls back.
    void ChangeFace(int next, std::function<void()> done);

    std::vector<SceneObject*> _states;
    bool _interactLocked = false;
    int _currentState = 0;
};

}  // namespace Game
