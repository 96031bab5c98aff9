#pragma once

#include "core/prelude.h"
#include "workers/handlers/comics_controller.h"
#include "workers/view/worker_view_component.h"

namespace Engine {
class FigureRenderer;
}

namespace Game {

class WorkerFacade;

/// A citizen's comics figure, which a level's comic moments may show only so many times: each close or skip uses up
/// one showing, and then the citizen's own figure stays in view.
class CitizenComicsAnimationController final : public Service, public IComicsController {
public:
    static constexpr std::string_view CountId = "ComicsCount";

    bool TryEnable(EComicsAnim anim) override;
    void Disable() override;
    void Skip() override { --_counter; }
    void SetSkin(const SkeletonSkin& skin) override;

protected:
    void Construct() override;

private:
    Inject<FigureRenderer> _renderer{"ComicsRenderer"};
    Inject<int> _count{CountId};
    Inject<WorkerFacade> _workerFacade;
    int _counter = 0;
    WorkerViewComponent _comicsViewComponent;
};

}  // namespace Game
