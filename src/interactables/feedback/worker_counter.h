#pragma once

#include "core/prelude.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

class IStateController;
class IWorkerProviderBuilding;

/// A row of small figures over a home, as many shown as there are workers inside. It rides on the home's current
/// state, so that it shows and hides with that state's look.
class WorkerCounter final : public Component {
public:
    void OnWorkerUpdated();
    void OnStateChanged();

protected:
    void Construct() override;

private:
    Inject<SignalBus> _signalBus;
    InjectAll<FigurePlayer> _skeletonAnimations{"WorkerCounterFigures"};
    InjectOptional<IWorkerProviderBuilding> _workerBuilding;
    InjectOptional<IStateController> _stateController;
};

}  // namespace Game
