#pragma once

#include "interactables/framework/forward_state_controller.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

struct GameStateChangedSignal;

/// A plain truck that workers load one state at a time. Loaded at its last state, the next finished load does not move
/// it on but tells the level that a truck of its kind is full.
class TruckStateController final : public ForwardStateController {
public:
    ETruckType truckType = ETruckType::Corn;

    void Describe(Fields& fields) override;
    /// Every load moves it one state on, whatever the multiplier.
    void OnInteractionFinished(int multiplier) override;
};

/// A farm truck or woodpile: loaded one state per finished load, and empty when play begins. It says so once, on the
/// level's first entry into play; bought extra time enters play again, and must not count a full one as empty.
class LoadingTargetController : public ForwardStateController {
public:
    void Initialize() override;

protected:
    virtual void AnnounceEmpty() = 0;

private:
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    bool _isAnnounced = false;
};

/// A farm truck: its last state, `LastFarmTruckState`, tells the level that it is full and drives it off.
class FarmTruckStateController final : public LoadingTargetController {
protected:
    void AnnounceEmpty() override;
};

/// A woodpile that workers stack logs onto, full at its last state.
class WoodpileStateController final : public LoadingTargetController {
public:
    void OnInteractionFinished(int multiplier) override;

protected:
    void AnnounceEmpty() override;
};

}  // namespace Game
