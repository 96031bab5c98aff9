/*
 * Shows and hides a comics renderer of its own while counting down the showings left. Construct
 * hides it and takes the starting count, TryEnable refuses once the count is below one, and
 * Disable hides it again.
 */
#include "workers/citizens/citizen_comics_animation_controller.h"

#include "engine/animation/figure_renderer.h"
#include "workers/view/skeleton_skin.h"
#include "workers/worker_facade.h"

namespace Game {

void CitizenComicsAnimationController::Construct() {
    _renderer->SetEnabled(false);
    _counter = *_count;
    _comicsViewComponent = {_renderer.Get(), nullptr};
}

bool CitizenComicsAnimationController::TryEnable(EComicsAnim /*anim*/) {
    // Opening costs nothing here: with a count of 3, three closes bring it to 0 and the fourth
    // request is refused.
    if (_counter < 1) {
        return false;
    }
    _renderer->SetEnabled(true);
    return true;
}

void CitizenComicsAnimationController::Disable() {
    _renderer->SetEnabled(false);
    --_counter;
}

void CitizenComicsAnimationController::SetSkin(const SkeletonSkin& skin) {
    // It has no animator, and keeps its own flip.
    const SkeletonAsset down{
        .SkeletonDataAsset = skin.Down.SkeletonDataAsset, .Material = skin.Down.Material, .FlipOnX = _renderer->FlipX};
    _comicsViewComponent.Apply(down, skin.GetNameForIndex(_workerFacade->GetWorkerIndex()));
}

}  // namespace Game
