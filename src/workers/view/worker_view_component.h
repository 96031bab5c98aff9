#pragma once

#include <string_view>

namespace Engine {
class Animator;
class FigureRenderer;
}  // namespace Engine

namespace Game {

struct SkeletonAsset;

/// One figure of a worker: what draws it and what drives it. The comics figure has no animator.
struct WorkerViewComponent {
    Engine::FigureRenderer* _skeletonComponent = nullptr;
    Engine::Animator* _animator = nullptr;

    /// Puts on the figure, table, material and flip of the asset with that variant, and starts the figure afresh.
    void Apply(const SkeletonAsset& asset, std::string_view variant) const;
};

}  // namespace Game
