#pragma once

#include "engine/tween/tween.h"
#include "interactables/kinds/taps/tapable_state.h"

namespace Game {

/// One tap finishes it; while it is current it wobbles other objects of the scene to point at itself.
class TapShakeObjectsState final : public TapableState {
public:
    std::vector<SceneObject*> ShakeObjects;

    void Describe(Fields& fields) override;
    void Enter() override;
    void Exit() override;

private:
    std::vector<Engine::TweenSequence> _sequences;
};

}  // namespace Game
