#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class TruckCounterComponent;
struct CheckFreeTruckSignal;

/// A watered garden bed, grown ripe: a worker harvests its `Give`, and the bed goes back to its watering state, which
/// stands at index 1. Once it has seen no farm truck with room, it takes no more work.
class GardenBedGrowState final : public BaseState {
public:
    static constexpr int WateringState = 1;

    void Init() override;
    void Enter() override;
    void Exit() override;
    void OnInteractionFinished(int multiplier) override;
    void AppliedBooster(const BoosterSceneSettings& settings) override;

    void CheckTruckState();

private:
    void OnCheckFreeTruck(const CheckFreeTruckSignal& signal);

    TruckCounterComponent* _truckCounter = nullptr;
};

}  // namespace Game
