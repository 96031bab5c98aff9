#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "workers/handlers/comics_controller.h"
#include "workers/view/worker_view_component.h"

namespace Engine {
class FigureRenderer;
}

namespace Game {

class WorkerFacade;

/// The figure that a worker shows in a scripted comic moment, in place of its ordinary view. It wears the facing
/// figure of the worker's look.
class ComicsAnimationController final : public Service, public IComicsController {
public:
    bool TryEnable(EComicsAnim anim) override;
    void Disable() override;
    void Skip() override {}
    void SetSkin(const SkeletonSkin& skin) override;

protected:
    void Construct() override;

private:
    Inject<FigureRenderer> _renderer{"ComicsRenderer"};
    Inject<WorkerFacade> _workerFacade;

    WorkerViewComponent _comicsViewComponent;
};

}  // namespace Game
