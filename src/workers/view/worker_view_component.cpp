/*
 * Hands one asset's figure data and look to a figure renderer, and its controller to the animator
 * when there is one.
 */
#include "workers/view/worker_view_component.h"

#include "engine/animation/animator.h"
#include "engine/animation/figure.h"
#include "engine/animation/figure_renderer.h"
#include "workers/view/skeleton_skin.h"

namespace Game {

void WorkerViewComponent::Apply(const SkeletonAsset& asset, std::string_view variant) const {
    _skeletonComponent->StartFigure = asset.SkeletonDataAsset;
    _skeletonComponent->StartSkin = std::string(variant);
    _skeletonComponent->Material = asset.Material;
    if (_animator) {
        _animator->Controller = asset.Animator;
    }
    _skeletonComponent->FlipX = asset.FlipOnX;
    // Has to come last, so that the restart takes up the fields set above.
    _skeletonComponent->Reset();
}

}  // namespace Game
