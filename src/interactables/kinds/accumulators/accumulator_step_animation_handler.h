#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "interactables/kinds/accumulators/accumulator_handler_parent.h"

namespace Engine {
class FigurePlayer;
}

namespace Game {

struct GameStateChangedSignal;

/// Plays one step of a single figure for each portion sent to an accumulator of one kind: a wall that rises course
/// by course as the bricks are sent. The figure stands still between the steps.
class AccumulatorStepAnimationHandler : public Component {
public:
    /// Entry k plays as the (k + 1)-th unit is sent; one entry for each unit of the cost.
    std::vector<std::string> _animationNameSequence;

    void Describe(Fields& fields) override;

protected:
    void Construct() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnStateChanged();
    void PlayStepFor(const ResourceStacks& toSend);

    Inject<SignalBus> _signalBus;
    Inject<IStateController> _stateController;
    AccumulatorHandlerParent _parent;
    ResourceStacks _lastResources;
    Engine::FigurePlayer* _skeletonAnimation = nullptr;
    bool _isInit = false;
};

}  // namespace Game
