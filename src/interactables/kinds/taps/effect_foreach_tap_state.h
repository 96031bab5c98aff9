#pragma once

#include "interactables/kinds/taps/many_tap_state.h"

namespace Game {

class GoalEffectMapEntity;

/// A tap series that steps through a row of map effects, one for each tap, and may move its object on by itself.
class EffectForeachTapState final : public ManyTapState {
public:
    /// A forward controller leaves the object where it is after a tap on this state.
    bool IgnoreForwardStateController = false;

    void Describe(Fields& fields) override;
    void Enter() override;
    void Interact() override;
    void OnInteractionFinished(int multiplier) override;
    bool IsAdvancingItself() const override { return IgnoreForwardStateController; }

private:
    std::vector<GoalEffectMapEntity*> _goalEffects;
    /// The first effect plays on entry, so each tap shows the next one.
    bool _skipFirstTap = false;
    bool _resetAllEffectsOnEnter = false;
    bool _forceNextStateAfterInteract = false;
};

}  // namespace Game
