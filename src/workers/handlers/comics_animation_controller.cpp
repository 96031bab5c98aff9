/*
 * Shows and hides one renderer as the comic figure and dresses it from the down-facing figure of a
 * skin. Construct leaves it hidden until TryEnable, which ignores the moment asked for and reports
 * success.
 */
#include "workers/handlers/comics_animation_controller.h"

#include "engine/animation/figure_renderer.h"
#include "workers/view/skeleton_skin.h"
#include "workers/worker_facade.h"

namespace Game {

void ComicsAnimationController::Construct() {
    _renderer->SetEnabled(false);
    _comicsViewComponent = {_renderer.Get(), nullptr};
}

bool ComicsAnimationController::TryEnable(EComicsAnim /*anim*/) {
    _renderer->SetEnabled(true);
    return true;
}

void ComicsAnimationController::Disable() {
    _renderer->SetEnabled(false);
}

void ComicsAnimationController::SetSkin(const SkeletonSkin& skin) {
    // It has no animator, and keeps its own flip.
    const SkeletonAsset down{
        .SkeletonDataAsset = skin.Down.SkeletonDataAsset, .Material = skin.Down.Material, .FlipOnX = _renderer->FlipX};
    // The worker's own index chooses the name that is applied along with the asset.
    _comicsViewComponent.Apply(down, skin.GetNameForIndex(_workerFacade->GetWorkerIndex()));
}

}  // namespace Game
