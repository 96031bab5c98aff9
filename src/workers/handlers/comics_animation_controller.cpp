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
    const SkeletonAsset& down = skin.Down;
    _comicsViewComponent.Apply({.SkeletonDataAsset = down.SkeletonDataAsset, .Material = down.Material},
                               skin.GetNameForIndex(_workerFacade->GetWorkerIndex()));
}

}  // namespace Game
