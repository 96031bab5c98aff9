#pragma once

#include <functional>
#include <vector>

#include "core/prelude.h"
#include "engine/math/color.h"

namespace Engine {
class Renderer;
}

namespace Game {

/// Tints a decoration's figure to sit inside the smoke that covers the map's dark parts: with `IsFog`, every
/// renderer whose material has a haze draws under `TintColor`.
class FogSkeletonMaterial final : public Component {
public:
    bool IsFog = false;
    Color TintColor{0.5f, 0.5f, 0.5f, 0.6f};

    /// Runs `action` on every renderer, looked up among the children when none were handed over.
    void SetRenderersAction(const std::function<void(Engine::Renderer&)>& action);

    void Describe(Fields& fields) override;
    void Construct() override;

private:
    Inject<std::vector<Engine::Renderer*>> _renderers{"FogRenderers"};
};

}  // namespace Game
