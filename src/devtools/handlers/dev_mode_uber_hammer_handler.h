#pragma once

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class GameManager;
class StateController;
struct InputDownSignal;

/// The developer's one-tap completion: with the left Control key held, a press on a level object plays it to its end
/// as workers would, task signals included. It serves only a run configured as the editor's; in any other it does
/// nothing, so the level scope binds it for every build at no cost.
class DevModeUberHammerHandler final : public Service, public IInitializable, public IDisposable {
public:
    static constexpr int MaxPasses = 10;
    static constexpr int MaxTaps = 10;

    void Initialize() override;
    void Dispose() override;

private:
    void OnInputDown(const InputDownSignal& signal);
    /// The kinds that a hit or a step finishes; true when the controller was one of them.
    static bool TryFinishByKind(StateController& controller);
    void Hammer(StateController& controller);
    static void Interact(StateController& controller);

    Inject<SignalBus> _signalBus;
    Inject<GameManager> _gameManager;
};

}  // namespace Game
