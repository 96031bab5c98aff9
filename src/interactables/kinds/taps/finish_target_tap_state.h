#pragma once

#include "interactables/kinds/taps/many_tap_state.h"

namespace Game {

class GoalEffectMapEntity;
class StateController;

/// One step of a `FinishTargetTapState`: the effect that ends it, the resource it names, and where the object goes.
struct ResourceDependencies {
    GoalEffectMapEntity* GoalEffect = nullptr;
    EResourceType ResourceType = EResourceType::Food;
    /// The state index to go to; negative for simply the next state.
    int NextState = -1;

    void Describe(Fields& fields);
};

/// A tap series that plays a chain of effects tap by tap and, at the end of each round, sends its object to the
/// state of that round's step and finishes its target. Once every step is used it sends the object straight on to
/// `CustomComleteState`.
class FinishTargetTapState final : public ManyTapState {
public:
    std::vector<ResourceDependencies> SpawnResourcesPairs;
    std::vector<GoalEffectMapEntity*> TapEffects;
    StateController* TargetObject = nullptr;
    int CustomComleteState = 0;
    /// The effect playing now.
    GoalEffectMapEntity* LastEffect = nullptr;

    void Describe(Fields& fields) override;
    void Enter() override;
    /// A tap, which also moves the object on when it completes the round.
    void OnInteractionFinished(int multiplier) override;
    bool IsAdvancingItself() const override { return true; }
    int GetSpawnProgress() const { return _spawnProgress; }

private:
    void Play(GoalEffectMapEntity* effect);
    void FinishRound();

    /// Rounds finished; kept across entries.
    int _spawnProgress = 0;
};

}  // namespace Game
