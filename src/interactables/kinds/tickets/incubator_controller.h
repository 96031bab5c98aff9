#pragma once

#include <set>

#include "interactables/kinds/taps/many_tap_controller.h"

namespace Game {

class GameManager;
class GamePauseManager;
class IInteractableManager;
struct GameStateChangedSignal;
struct IncubatorResetSignal;

/// An incubator, which repeats a short cycle of states: the first takes the feeding resource, `TargetState` moves on
/// by itself after `Timeout`, and the state before the last closes the cycle and starts it again. The level holds only
/// so much of the feeding resource; every incubator counts what the level's objects can still provide, every finished
/// cycle anywhere uses up one, and with none left it no longer offers itself.
class IncubatorController final : public ManyTapController {
public:
    /// Seconds that `TargetState` stays before it moves on by itself.
    float Timeout = 1.55f;
    int TargetState = 1;

    void Describe(Fields& fields) override;

    void Initialize() override;
    void Tick() override;
    void OnDestroy() override;
    void NextState() override;
    bool IsInteractable() const override;
    bool IsShowingHint() const override;
    bool IsShowingOutline() const override;

    int GetCountRes() const { return _countRes; }

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnIncubatorReset(const IncubatorResetSignal& signal);
    /// The kinds that the first state costs.
    std::set<EResourceType> FeedingKinds() const;
    void CountSupply();

    /// The countdown of `TargetState`; none at 0 or less.
    float _timeout = 0;
    Inject<IInteractableManager> _interactableManager;
    Inject<GameManager> _game;
    Inject<GamePauseManager> _gamePause;
    /// What the level's objects can still provide of the feeding resource.
    int _countRes = 0;
};

}  // namespace Game
