/*
 * Turns signals about state, resources, path, bonus, tasks and freezing into stored flags, and
 * from those flags decides which of four icons is visible. Most handlers set their flag and then
 * call UpdateAvailability, the one place that weighs them together, so a flag must be set before
 * that call. Movement is separate: an icon first runs an opening from StartJumping, whose
 * completion hands over to the endless loop in Jumping. Maps keyed by renderer hold both kinds of
 * sequence, so they can be found and killed.
 */
#include "interactables/feedback/building_state_icon.h"

#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/path_controller.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "meta/bonuses/bonus_signals.h"

namespace Game {

namespace {

constexpr float HopHeight = 0.3f;
constexpr float HopSeconds = 0.125f;
constexpr float GrowSeconds = 0.5f;
// The drop starts at 0.4 s while the rise lasts until 0.5 s, so the two overlap by 0.1 s.
constexpr float SettleStart = 0.4f;
constexpr float LongestRest = 0.25f;
constexpr float BounceHeight = 0.12f;
constexpr float FlashPeak = 0.5f;
constexpr float FlashUpSeconds = 0.4f;
constexpr float FlashDownSeconds = 0.15f;
// Used for the update icon: four moves of 0.25 s and a 3 s wait make a cycle of 4 s. A build icon
// moves at ShownStep without a wait, so its cycle is 2 s.
constexpr float FirstUpdateDelay = 3;
constexpr float FirstUpdateStep = 0.25f;
constexpr float ShownStep = 0.5f;

bool IsHammer(BonusType type) {
    return type == BonusType::MultifunctionalHammer;
}

void Show(SpriteRenderer* renderer, bool isShown) {
    renderer->Object().SetActive(isShown);
}

}  // namespace

void BuildingStateIcon::Construct() {
    _signalBus->Subscribe(this, &BuildingStateIcon::OnStateChanged);
    _signalBus->Subscribe(this, &BuildingStateIcon::OnResourceChanged);
    _signalBus->Subscribe(this, &BuildingStateIcon::OnPathChanged);
    _signalBus->Subscribe(this, &BuildingStateIcon::OnStartBonus);
    _signalBus->Subscribe(this, &BuildingStateIcon::OnUpdateBonus);
    _signalBus->Subscribe(this, &BuildingStateIcon::OnStopBonus);
    _signalBus->Subscribe(this, &BuildingStateIcon::OnCancelBonus);
    _signalBus->Subscribe(this, &BuildingStateIcon::OnTaskCreated);
    _signalBus->Subscribe(this, &BuildingStateIcon::OnTaskRemoved);
    _signalBus->Subscribe(this, &BuildingStateIcon::OnFrozenStateCanged);
    HideAll();
    // This is the only place that starts the update icon's hop. It runs while the icon is hidden,
    // and showing the icon later only toggles it and adds a flash.
    StartJumping(_possibleUpdate.Get(), FirstUpdateDelay, FirstUpdateStep);
}

void BuildingStateIcon::OnDestroy() {
    // The endless loops never complete by themselves, so they are killed here before the maps let
    // go of them.
    for (auto& [renderer, sequence] : _currentJumpingSequences) {
        sequence.Kill();
    }
    for (auto& [renderer, sequence] : _currentStartJumpingSequences) {
        sequence.Kill();
    }
    _currentJumpingSequences.clear();
    _currentStartJumpingSequences.clear();
}

void BuildingStateIcon::HideAll() {
    HideBuild();
    HideUpdate();
}

void BuildingStateIcon::Jump(SpriteRenderer* renderer) {
    // The resting height is read from the current position, so a second hop begun in mid-air would
    // take that height as its rest and leave the icon too high.
    if (_jumpTweenSequence.IsActive()) {
        return;
    }
    SceneObject* object = &renderer->Object();
    const float rest = object->GetLocalPosition().Y;
    _jumpTweenSequence = Tweens::Sequence(this)
                             .Append(Tweens::LocalMoveY(this, object, rest + HopHeight, HopSeconds))
                             .Append(Tweens::LocalMoveY(this, object, rest, HopSeconds));
}

void BuildingStateIcon::OnStateChanged(const StateChangedSignal& /*signal*/) {
    Classify();
    UpdateAvailability();
}

void BuildingStateIcon::Classify() {
    // This test comes first, so an object that requires no resources counts as Last even while it
    // is still a spot.
    if (_stateController->IsLastState() || _iTaskTarget->GetRequireResourceStack().empty()) {
        _state = EState::Last;
    } else if (_stateController->IsSpotState()) {
        _state = EState::Spot;
    } else {
        _state = EState::Medium;
    }
}

void BuildingStateIcon::OnResourceChanged(const ResourcesAviabilityChangedSignal& signal) {
    _isAvailable = signal.Flag;
    UpdateAvailability();
}

void BuildingStateIcon::OnPathChanged(const PathAviabilityChangedSignal& signal) {
    _isPathAvailable = signal.Flag;
    UpdateAvailability();
}

void BuildingStateIcon::OnStartBonus(const StartBonusSignal& signal) {
    if (!IsHammer(signal.BonusType)) {
        return;
    }
    // Started and applying are kept apart: a hammer begun while the path is closed is only noted
    // here, and OnUpdateBonus turns it into applying once the path has opened.
    _isHammerBonusStarted = true;
    if (_isPathAvailable) {
        _isHammerBonusApplying = true;
        HideBuild();
    }
}

void BuildingStateIcon::OnUpdateBonus(const UpdateBonusSignal& signal) {
    if (IsHammer(signal.BonusType) && _isHammerBonusStarted && !_isHammerBonusApplying && _isPathAvailable) {
        _isHammerBonusApplying = true;
        HideBuild();
    }
}

void BuildingStateIcon::OnStopBonus(const StopBonusSignal& signal) {
    if (IsHammer(signal.BonusType)) {
        EndHammer();
    }
}

void BuildingStateIcon::OnCancelBonus(const CancelBonusSignal& signal) {
    if (IsHammer(signal.BonusType)) {
        EndHammer();
    }
}

void BuildingStateIcon::EndHammer() {
    // Both flags fall before the refresh, because IsShowingAllowed reads the applying one.
    _isHammerBonusStarted = false;
    _isHammerBonusApplying = false;
    UpdateAvailability();
}

void BuildingStateIcon::OnTaskCreated(const TaskCreatedSignal& signal) {
    if (signal.Task && signal.Task->GetTarget() == _iTaskTarget.Get()) {
        // While this flag is set UpdateAvailability returns at once, so other signals still update
        // their flags but cannot bring an icon back during the task.
        _isTask = true;
        HideAll();
    }
}

void BuildingStateIcon::OnTaskRemoved(const TaskRemovedSignal& signal) {
    if (signal.Task && signal.Task->GetTarget() == _iTaskTarget.Get()) {
        // Cleared first, or the refresh below would return early and the icons would stay hidden.
        _isTask = false;
        UpdateAvailability();
    }
}

void BuildingStateIcon::OnFrozenStateCanged(const FrozenStateChangedSignal& signal) {
    const auto* pathController = dynamic_cast<const IPathController*>(_stateController.Get());
    // Only an object whose controller also handles paths, and accepts this way point, reacts to
    // the freeze.
    if (pathController == nullptr || !pathController->CheckWayPoint(signal.Point)) {
        return;
    }
    _isUnfrozen = !signal.Flag;
    if (signal.Flag) {
        HideAll();
    } else {
        // Goes through the state handler and not straight to UpdateAvailability, so the state is
        // classified afresh as well.
        OnStateChanged({});
    }
}

bool BuildingStateIcon::IsShowingAllowed() const {
    // The path flag starts false, so no icon passes this test until a path signal has reported
    // true.
    return _isPathAvailable && !_isHammerBonusApplying && _isUnfrozen;
}

void BuildingStateIcon::UpdateAvailability() {
    if (_isTask) {
        return;
    }
    switch (_state) {
        case EState::Spot:
            // The other pair is hidden first, so build and update icons never show together. For
            // example, a spot with an open path but too few resources ends with only the
            // impossible build icon visible.
            HideUpdate();
            if (IsShowingAllowed()) {
                VisibleBuildIcon(_isAvailable, true);
            } else {
                HideBuild();
            }
            break;
        case EState::Medium:
            HideBuild();
            if (IsShowingAllowed()) {
                VisibleUpdateIcon(_isAvailable);
            } else {
                HideUpdate();
            }
            break;
        case EState::Last:
            HideAll();
            break;
    }
}

void BuildingStateIcon::VisibleBuildIcon(bool flag, bool isEffect) {
    Show(_possibleBuild.Get(), flag);
    Show(_unpossibleBuild.Get(), !flag);
    if (isEffect) {
        SpriteRenderer* shown = flag ? _possibleBuild.Get() : _unpossibleBuild.Get();
        // Stopping first returns the icon to its resting place, which StartJumping then reads as
        // its base height; otherwise each refresh in mid-air could shift the icon.
        StopJumping(shown);
        StartJumping(shown, 0, ShownStep);
    }
}

void BuildingStateIcon::VisibleUpdateIcon(bool flag) {
    Show(_possibleUpdate.Get(), flag);
    Show(_unpossibleUpdate.Get(), !flag);
    if (flag) {
        PunchFlash(_possibleUpdate.Get());
    }
}

void BuildingStateIcon::HideBuild() {
    Show(_possibleBuild.Get(), false);
    Show(_unpossibleBuild.Get(), false);
}

void BuildingStateIcon::HideUpdate() {
    Show(_possibleUpdate.Get(), false);
    Show(_unpossibleUpdate.Get(), false);
}

void BuildingStateIcon::PunchFlash(SpriteRenderer* renderer) {
    // The sequence below takes the renderer as its target, which is how this test finds a flash
    // still running. Frequent refreshes therefore let a flash finish its 0.55 s instead of
    // restarting it.
    if (Tweens::IsTweening(renderer)) {
        return;
    }
    const auto flash = [renderer](float value) { renderer->Material.SetFloat("_Flash", value); };
    Tweens::Sequence(this)
        .Append(Tweens::Value<float>(this, 0, FlashPeak, FlashUpSeconds, flash))
        .Append(Tweens::Value<float>(this, FlashPeak, 0, FlashDownSeconds, flash))
        .SetTarget(renderer);
}

void BuildingStateIcon::StartJumping(SpriteRenderer* renderer, float delay, float step) {
    if (auto running = _currentStartJumpingSequences.find(renderer); running != _currentStartJumpingSequences.end()) {
        // An opening still under way is left to finish with its own delay and step. A finished one
        // stays in the map until the next start, which removes it here.
        if (running->second.IsActive()) {
            return;
        }
        running->second.Kill();
        _currentStartJumpingSequences.erase(running);
    }
    SceneObject* object = &renderer->Object();
    const Vector3 scale = object->GetLocalScale();
    const float height = object->GetLocalPosition().Y;
    // The random pause of up to 0.25 s keeps icons that open together from bouncing in step.
    const float rest = Random::Range(0.0f, LongestRest);
    Tweens::Kill(object);
    // From height 1 the icon heads for 1.3 from 0 to 0.5 s and back to 1 from 0.4 to 0.9 s, while
    // its scale doubles by 0.5 s and returns by 1 s. The inserted moves fit within that second, so
    // the random pause follows it.
    const TweenSequence opening = Tweens::Sequence(this)
                                      .Append(Tweens::Scale(this, object, scale * 2, GrowSeconds))
                                      .Append(Tweens::Scale(this, object, scale, GrowSeconds))
                                      .Insert(0, Tweens::LocalMoveY(this, object, height + HopHeight, GrowSeconds))
                                      .Insert(SettleStart, Tweens::LocalMoveY(this, object, height, GrowSeconds))
                                      .AppendInterval(rest);
    opening.OnComplete([this, renderer, delay, step] { Jumping(renderer, delay, step); });
    _currentStartJumpingSequences[renderer] = opening;
}

void BuildingStateIcon::Jumping(SpriteRenderer* renderer, float delay, float step) {
    // Any older loop is ended and its icon put back before the position is read as the new rest.
    StopJumping(renderer);
    SceneObject* object = &renderer->Object();
    const Vector3 position = object->GetLocalPosition();
    const float up = position.Y + BounceHeight;
    // From height 1 with a step of 0.25 the icon reaches 1.12 at 0.25 s, is back at 0.5 s, repeats
    // this by 1 s and then waits for the delay.
    const TweenSequence bounce = Tweens::Sequence(this)
                                     .Append(Tweens::LocalMoveY(this, object, up, step))
                                     .Append(Tweens::LocalMoveY(this, object, position.Y, step))
                                     .Append(Tweens::LocalMoveY(this, object, up, step))
                                     .Append(Tweens::LocalMoveY(this, object, position.Y, step))
                                     .AppendInterval(delay);
    bounce.SetLoops(Tween::Forever);
    _currentJumpingSequences[renderer] = bounce;
    // Stored together with the loop, so whenever StopJumping finds a loop it also finds the place
    // to return to.
    _jumpRests[renderer] = position;
}

// Ends only the endless loop; an opening still running is not touched, and an icon without a loop
// keeps its position.
void BuildingStateIcon::StopJumping(SpriteRenderer* renderer) {
    auto running = _currentJumpingSequences.find(renderer);
    if (running == _currentJumpingSequences.end()) {
        return;
    }
    running->second.Kill();
    _currentJumpingSequences.erase(running);
    // A killed hop leaves the icon wherever it was in the air.
    renderer->Object().SetLocalPosition(_jumpRests[renderer]);
}

const ComponentType<BuildingStateIcon> buildingStateIconType;

}  // namespace Game
