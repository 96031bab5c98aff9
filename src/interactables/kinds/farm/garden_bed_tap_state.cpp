/*
 * Grows a garden bed through repeated waterings, each tap playing the next growth clip. A tap
 * closes the bed to further taps until OnGrown opens it again or, after enough waterings, moves
 * the object on. Truck signals update the water sign and animation between Enter and Exit, and
 * without a truck no tap counts.
 */
#include "interactables/kinds/farm/garden_bed_tap_state.h"

#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/kinds/farm/truck_counter_component.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

void GardenBedTapState::Describe(Fields& fields) {
    ResourceTapState::Describe(fields);
    fields("AnimationNames", AnimationNames);
    fields("_waterSprite", _waterSprite);
}

void GardenBedTapState::Init() {
    BaseState::Init();
    // Init may run again while a growth clip plays; the unwatered look is the one the bed started with.
    if (_initAnim.empty() && GetAnimator() != nullptr) {
        _initAnim = GetAnimator()->GetClipName();
    }
    const Game::BalanceSettings* balance = GetBalanceSettings();
    // The time one growth clip should take; 0 leaves the clips at their own speed.
    _latestNecessaryAnimationTime = balance != nullptr ? balance->FloatParam0 : 0;
    SceneObject* parent = Object().GetParent();
    _truckCounter = parent != nullptr ? parent->GetComponent<TruckCounterComponent>() : nullptr;
}

void GardenBedTapState::Enter() {
    ResourceTapState::Enter();
    // Must be set before CheckTruckState below, which shows the water sign only while taps are
    // allowed. The counters restart too, so a bed entered again grows from its first clip.
    _allowedTap = true;
    _currentAnim = 0;
    _tapCounter = 0;
    if (GetAnimator() != nullptr && !_initAnim.empty()) {
        GetAnimator()->Play(_initAnim, true);
    }
    _signalBus->Subscribe(this, &GardenBedTapState::OnCheckFreeTruck);
    CheckTruckState();
}

void GardenBedTapState::Exit() {
    _signalBus->Unsubscribe(this, &GardenBedTapState::OnCheckFreeTruck);
}

void GardenBedTapState::OnCheckFreeTruck(const CheckFreeTruckSignal& /*signal*/) {
    CheckTruckState();
}

bool GardenBedTapState::IsTruckAvailable() const {
    return _truckCounter != nullptr && _truckCounter->IsTruckAvailable();
}

void GardenBedTapState::ShowWaterSign(bool isShown) {
    if (_waterSprite != nullptr) {
        _waterSprite->Object().SetActive(isShown);
    }
}

void GardenBedTapState::CheckTruckState() {
    if (!IsTruckAvailable()) {
        ShowWaterSign(false);
        if (GetAnimator() != nullptr) {
            GetAnimator()->Play(IdleAnimation, true);
        }
    } else if (_allowedTap) {
        // Skipped while a growth clip is playing, so a truck signal cannot bring the sign back
        // early.
        ShowWaterSign(true);
    }
}

bool GardenBedTapState::IsInteractable() const {
    return ResourceTapState::IsInteractable() && _allowedTap && IsTruckAvailable();
}

void GardenBedTapState::OnInteractionFinished(int /*multiplier*/) {
    CheckTruckState();
    ShowWaterSign(false);
    // Checked again here, so a finish that arrives during growth or without a truck neither counts
    // as a watering nor plays a clip.
    if (!_allowedTap || !IsTruckAvailable()) {
        return;
    }
    ++_tapCounter;
    _allowedTap = false;
    // The taps give nothing: only the finish sound.
    TapableState::OnInteractionFinished(1);
    Engine::FigurePlayer* animator = GetAnimator();
    // With no animator, or no clip left for this watering, growth completes at once instead of
    // waiting for a clip to end.
    if (animator == nullptr || _currentAnim >= static_cast<int>(AnimationNames.size())) {
        OnGrown();
        return;
    }
    const Engine::TrackHandle entry = animator->Play(AnimationNames[static_cast<size_t>(_currentAnim)]);
    if (_latestNecessaryAnimationTime > 0) {
        // Stretches or squeezes the clip to the wanted time: a clip of 3 with a wanted time of 1.5
        // gets a scale of 2.
        entry->TimeScale = entry->GetDuration() / _latestNecessaryAnimationTime;
    }
    entry->OnComplete.Add(this, [this] { OnGrown(); });
}

void GardenBedTapState::OnGrown() {
    // The tap was counted before its clip began, so the last watering's clip plays out before the
    // object moves on. Taps stay closed then, until Enter opens them.
    if (_tapCounter >= Waterings) {
        _stateController->NextState();
        return;
    }
    _allowedTap = true;
    ShowWaterSign(true);
    ++_currentAnim;
}

const ComponentType<GardenBedTapState> gardenBedTapStateType;

}  // namespace Game
