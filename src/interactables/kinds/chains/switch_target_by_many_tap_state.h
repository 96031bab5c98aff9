#pragma once

#include <vector>

#include "interactables/kinds/taps/many_tap_state.h"

namespace Game {

class StateController;

/// A tap series whose every tap moves each of its targets one state on: a crank that winds a drawbridge down notch by
/// notch. Once the series is complete it can move its own object on, to `_nextStateAfterComplete` or the next state.
class SwitchTargetByManyTapState final : public ManyTapState {
public:
    void Describe(Fields& fields) override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAdvancingItself() const override { return _onNextStateAfterComplete; }

private:
    std::vector<StateController*> _targets;
    bool _onNextStateAfterComplete = false;
    /// Negative: the next state.
    int _nextStateAfterComplete = -1;
};

}  // namespace Game
