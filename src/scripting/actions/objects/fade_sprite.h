#pragma once

#include "core/prelude.h"
#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

/// Fades a sprite's opacity to `Fade` over `Time` seconds, and finishes then.
class FadeSprite final : public GraphAction {
public:
    GraphParam<SceneObject*> TargetObject;
    GraphParam<float> Fade = 0.0f;
    GraphParam<float> Time = 1.0f;

    void Describe(Fields& fields) override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    Engine::SpriteRenderer* _renderer = nullptr;
    float _start = 1;
    float _left = 0;
};

}  // namespace Game
