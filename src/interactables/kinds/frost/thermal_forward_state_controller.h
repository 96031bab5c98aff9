#pragma once

#include "interactables/framework/forward_state_controller.h"

namespace Engine {
class FigureRenderer;
}

namespace Game {

/// A forward controller that shows a temperature on a thermometer: each finished interaction plays the next step of
/// the thermometer's figure, and once the last step is reached the thermometer fades out.
class ThermalForwardStateController final : public ForwardStateController {
public:
    Engine::FigureRenderer* TemperatureAnimation = nullptr;
    /// The thermometer's clips, one per temperature step.
    std::vector<std::string> TemperatureStates;
    /// The start offset counts two object states per temperature step.
    bool IsDoubleMultiplier = false;

    void Describe(Fields& fields) override;

    void OnStart() override;
    /// One step up, whatever the multiplier, then the forward finish with a multiplier of 1.
    void OnInteractionFinished(int multiplier) override;

    int GetCurrentTemperature() const { return _currentTemperature; }

protected:
    void Construct() override;

private:
    void ShowNextStep();
    void FadeOut();

    /// Finished interactions so far, plus the start offset.
    int _currentTemperature = 0;
    /// The next clip to play.
    int _currentAnimation = 0;
};

}  // namespace Game
