#pragma once

#include "interactables/framework/base_state.h"
#include "interactables/kinds/spawn/spawn_and_move.h"

namespace Game {

struct FlyingStateControllerMoveCompleteSignal;

/// Work that sets a new object going: the workers fell a tree and a log rolls down to the river. The worker's first
/// stroke, or at the latest the end of the work, makes the object beside the state and sends it to its landing
/// point; once it lands, it and this object move on together.
class SpawnAndMoveObjectState : public BaseState {
public:
    void Describe(Fields& fields) override;
    void Enter() override;
    void Exit() override;

    /// Only spawns: no hop and no stroke effect.
    void OnInteractionProcessed(std::string_view event) override;
    void OnInteractionFinished(int multiplier) override;
    /// Moves both objects on itself, so the controller is told it need not.
    bool TryChangeStateAfterFireworkRocketHit() override;

    bool IsSpawned() const { return _spawn.IsSpawned(); }

private:
    void OnMoveComplete(const FlyingStateControllerMoveCompleteSignal& signal);

    Inject<DiContainer> _container;
    SpawnAndMove _spawn;
};

}  // namespace Game
