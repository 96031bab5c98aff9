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
struct StateChangedSignal;

/// How one kind of resource shows how much of it has arrived: its figure, and the clip of each count.
struct AnimationResourceSet {
    EResourceType ResourceType = EResourceType::Food;
    Engine::FigurePlayer* SkeletalAnimation = nullptr;
    /// Entry n - 1 is the look once n units have arrived.
    std::vector<std::string> AnimationList;

    void Describe(Fields& fields);
    /// 0 hides the figure; n plays the n-th look once, unless it is the look shown already. A count with no look is a
    /// fault of the level data.
    void SetAnimation(int animNumber);

private:
    std::string _currentAnim = "---";
};

/// Shows an accumulator's progress kind by kind: each kind's figure plays the look of the count arrived so far. It
/// stands under the accumulator state and starts with the boosters' stage of the level.
class AccumulatorAnimationHandler : public Component {
public:
    std::vector<AnimationResourceSet> _animationResourceSets;

    void Describe(Fields& fields) override;

protected:
    void Construct() override;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnStateChanged();

    Inject<SignalBus> _signalBus;
    AccumulatorHandlerParent _parent;
    bool _isInit = false;
};

}  // namespace Game
