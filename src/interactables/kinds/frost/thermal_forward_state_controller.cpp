/*
 * Keeps a thermometer figure in step with the finished interactions of its object. Construct
 * derives both counters from the starting state, and OnStart loads the matching clip and holds it
 * still. Each finished interaction then raises the temperature, shows a clip and hands on to the
 * base. The clip counter stops at the end of the list, while the temperature counts on even
 * without a figure.
 */
#include "interactables/kinds/frost/thermal_forward_state_controller.h"

#include "engine/animation/figure_renderer.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tweens.h"

namespace Game {

namespace {

constexpr float FadeOutSeconds = 0.5f;
/// Below this the thermometer still stands on its first frame.
constexpr float StillTimeScale = 0.01f;

}  // namespace

void ThermalForwardStateController::Describe(Fields& fields) {
    ForwardStateController::Describe(fields);
    fields("TemperatureAnimation", TemperatureAnimation);
    fields("TemperatureStates", TemperatureStates);
    fields("IsDoubleMultiplier", IsDoubleMultiplier);
}

void ThermalForwardStateController::Construct() {
    ForwardStateController::Construct();
    const int index = GetCurrentStateIndex();
    // Integer division: with two states per step, state 5 starts at temperature 2.
    _currentTemperature = IsDoubleMultiplier ? index / 2 : index;
    _currentAnimation = _currentTemperature;
}

void ThermalForwardStateController::OnStart() {
    ForwardStateController::OnStart();
    if (TemperatureAnimation == nullptr) {
        return;
    }
    TemperatureAnimation->ClearTracks();
    if (_currentAnimation >= 0 && _currentAnimation < static_cast<int>(TemperatureStates.size())) {
        const TrackHandle entry = TemperatureAnimation->Play(TemperatureStates[_currentAnimation], false);
        if (entry) {
            entry->SetTime(0);
        }
    }
    // The first frame stands until the first finished interaction starts it.
    TemperatureAnimation->TimeScale = 0;
}

void ThermalForwardStateController::OnInteractionFinished(int /*multiplier*/) {
    ++_currentTemperature;
    ShowNextStep();
    // An exact match starts the fade just once. From 0 with three clips, the third interaction
    // brings the temperature to 3 and fades.
    if (_currentTemperature == static_cast<int>(TemperatureStates.size())) {
        FadeOut();
    }
    ForwardStateController::OnInteractionFinished(1);
}

void ThermalForwardStateController::ShowNextStep() {
    if (TemperatureAnimation == nullptr || _currentAnimation < 0 ||
        _currentAnimation >= static_cast<int>(TemperatureStates.size())) {
        return;
    }
    // OnStart has already loaded the first clip and only holds it, so restoring the time scale
    // sets it going; later steps play their clip by index.
    if (TemperatureAnimation->TimeScale < StillTimeScale) {
        TemperatureAnimation->TimeScale = 1;
    } else {
        TemperatureAnimation->Play(TemperatureStates[_currentAnimation], false);
    }
    ++_currentAnimation;
}

void ThermalForwardStateController::FadeOut() {
    if (TemperatureAnimation == nullptr) {
        return;
    }
    TemperatureAnimation->SetColor(Color::White());
    Tweens::Fade(this, TemperatureAnimation, 0, FadeOutSeconds);
}

const ComponentType<ThermalForwardStateController> thermalForwardStateControllerType;

}  // namespace Game
