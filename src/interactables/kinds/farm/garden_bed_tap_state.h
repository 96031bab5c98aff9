#pragma once

#include <string>
#include <vector>

#include "interactables/kinds/taps/pickups/resource_tap_state.h"

namespace Game {

class TruckCounterComponent;
struct CheckFreeTruckSignal;

/// A garden bed that the player waters with two taps, each playing one growth clip of `FloatParam0` seconds; then it
/// moves on to its harvest. It takes taps only while some farm truck has room; without one it shows its idle look.
class GardenBedTapState final : public ResourceTapState {
public:
    /// One growth clip per watering, in order.
    std::vector<std::string> AnimationNames;

    void Describe(Fields& fields) override;
    void Init() override;
    void Enter() override;
    void Exit() override;
    bool IsInteractable() const override;
    void OnInteractionFinished(int multiplier) override;

    void CheckTruckState();
    int GetTapCount() const { return _tapCounter; }

    static constexpr std::string_view IdleAnimation = "gryadka_idle";
    static constexpr int Waterings = 2;

private:
    void OnCheckFreeTruck(const CheckFreeTruckSignal& signal);
    void OnGrown();
    bool IsTruckAvailable() const;
    void ShowWaterSign(bool isShown);

    std::string _initAnim;
    Engine::SpriteRenderer* _waterSprite = nullptr;
    TruckCounterComponent* _truckCounter = nullptr;
    bool _allowedTap = false;
    int _tapCounter = 0;
    int _currentAnim = 0;
    float _latestNecessaryAnimationTime = 0;
};

}  // namespace Game
