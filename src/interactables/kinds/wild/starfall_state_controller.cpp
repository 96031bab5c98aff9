/*
 * Sends a star along a path after a random pause and lets it be caught during the flight. Tick
 * counts the pause down and StartFlight begins the path tween, whose updates switch the star's
 * look near trigger points. An uncaught star goes straight to Restart; a caught one drops a
 * resource, changes state and shrinks before Restart. `_isMoving` and `_isInteracted` separate
 * rest, flight and catch, and Restart clears both for the next round.
 */
#include "interactables/kinds/wild/starfall_state_controller.h"

#include "core/collections/weighted_random.h"
#include "engine/container/di_container.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/math/codecs.h"
#include "engine/particles/trail_renderer.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/kinds/drops/resource_throw.h"
#include "interactables/kinds/sequences/animation_after_interact_state.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"

namespace Game {

namespace {

constexpr float CaughtScale = 0.2f;
constexpr float ShrinkBeforeAfterStateSeconds = 0.7f;
constexpr float ShrinkSeconds = 0.3f;
/// A trigger point this near the star switches its look.
constexpr float TriggerDistance = 0.1f;

// A range whose ends are equal or reversed gives no bias: 1 to 3 yields a value between them,
// while 2 to 2 yields 0.
float Bias(float from, float to) {
    return from < to ? Random::Range(from, to) : 0;
}

}  // namespace

void StarfallStateController::PointTrigger::Describe(Fields& fields) {
    fields("PointIndex", PointIndex);
    fields("anim", anim);
}

void StarfallStateController::Describe(Fields& fields) {
    StateController::Describe(fields);
    fields("Duration", Duration);
    fields("TimeoutBiasFrom", TimeoutBiasFrom);
    fields("TimeoutBiasTo", TimeoutBiasTo);
    fields("PathBiasFrom", PathBiasFrom);
    fields("PathBiasTo", PathBiasTo);
    fields("Path", Path);
    fields("TriggerPoints", TriggerPoints);
    fields("ResourceDropSettings", ResourceDropSettings);
}

void StarfallStateController::Initialize() {
    StateController::Initialize();
    InputToggle(true);
    _timeout = NewPause();
    _defaultPosition = Object().GetLocalPosition();
    _trailRenderer = Object().GetComponentInChildren<TrailRenderer>(Inactive::Include);
    // Settled once, as it decides which of the two endings OnInteractionFinished plays.
    _isContainsAfterState = std::ranges::any_of(GetStates(), [](const IState* state) {
        return dynamic_cast<const AnimationAfterInteractState*>(state) != nullptr;
    });
    // Turns the configured offsets into local positions in place, so this must happen once per
    // object: with a rest position of (2, 1), an offset of (3, 0) becomes (5, 1), and a second
    // pass would shift it again.
    for (Vector3& point : Path) {
        point = point + _defaultPosition;
    }
    _path.clear();
    // The children of the first state's object serve as the star's looks; Restart returns to the
    // first of them.
    if (GetStatesCount() > 0) {
        for (SceneObject* look : GetStates()[0]->GetSceneObject()->GetChildren()) {
            _animations.push_back(look);
        }
    }
    GetSignalBus().Subscribe(this, &StarfallStateController::OnGamePauseChanged);
}

float StarfallStateController::NewPause() const {
    const BalanceSettings* balance = GetBalanceSettings();
    // A base pause of 5 with a bias range of 0 to 2 gives a rest of 5 to 7 seconds, drawn afresh
    // for each round.
    return (balance != nullptr ? balance->FloatParam0 : 0) + Bias(TimeoutBiasFrom, TimeoutBiasTo);
}

void StarfallStateController::Tick() {
    StateController::Tick();
    // The pause runs down just in unpaused gameplay, with the star in its first state and not
    // flying. Otherwise the remaining time is kept.
    const bool isResting = _game->GetCurrentState() == GameState::Gameplay && !_gamePause->IsPaused() &&
                           GetCurrentStateIndex() == 0 && !_isMoving;
    if (!isResting) {
        return;
    }
    _timeout -= Time::Delta();
    if (_timeout < 0) {
        StartFlight();
    }
}

void StarfallStateController::StartFlight() {
    // Stops the countdown in Tick, which would otherwise start another flight over this one, and
    // opens the star to being caught.
    _isMoving = true;
    // One shift per axis is drawn for the whole flight, so the path moves as a unit and keeps its
    // shape. The shifted copy goes into `_path`; `Path` stays unchanged, so shifts do not add up
    // over rounds.
    const float shiftX = Bias(PathBiasFrom, PathBiasTo);
    const float shiftY = Bias(PathBiasFrom, PathBiasTo);
    _path.clear();
    for (const Vector3 point : Path) {
        _path.push_back(point + Vector3{shiftX, shiftY, 0});
    }
    _sequence = Tweens::LocalPath(this, &Object(), _path, Duration)
                    .OnUpdate([this] { ShowTriggeredLooks(); })
                    .OnComplete([this] {
                        // A caught star is restarted by its shrink tween instead, after its drop
                        // and state change.
                        if (!_isInteracted) {
                            Restart();
                        }
                    });
}

void StarfallStateController::ShowTriggeredLooks() {
    const Vector3 at = Object().GetLocalPosition();
    for (const PointTrigger& trigger : TriggerPoints) {
        // Trigger indices come from level data, so one outside the path is skipped.
        if (trigger.PointIndex < 0 || trigger.PointIndex >= static_cast<int>(_path.size())) {
            continue;
        }
        // Measured against the shifted path that is being flown. When several trigger points are
        // in reach, the last in the list decides the look.
        if (Distance(_path[trigger.PointIndex], at) <= TriggerDistance) {
            ShowLook(trigger.anim);
        }
    }
}

void StarfallStateController::ShowLook(const SceneObject* shown) {
    // Hiding every look first leaves at most one visible; a null argument leaves none.
    for (SceneObject* look : _animations) {
        look->SetActive(false);
    }
    if (shown != nullptr) {
        const_cast<SceneObject*>(shown)->SetActive(true);
    }
}

void StarfallStateController::OnInteractionFinished(int multiplier) {
    // Only a star in flight is there to be caught; at rest it waits out of sight.
    if (_isInteracted || !_isMoving) {
        return;
    }
    // Set before the shrink begins, so further taps during it are turned away until Restart.
    _isInteracted = true;
    if (GetCurrentStateIndex() != 0) {
        return;
    }
    StateController::OnInteractionFinished(multiplier);
    // Ends the flight where the star was caught; left running, the path would keep moving it while
    // it shrinks.
    _sequence.Pause();
    _sequence.Kill();
    // With an after-interaction state the drop comes at once, the first NextState enters that
    // state, and the second leaves it after the 0.7 second shrink. Without one, the drop and the
    // single NextState wait for the end of a 0.3 second shrink.
    if (_isContainsAfterState) {
        Drop();
        NextState();
        Tweens::Scale(this, &Object(), CaughtScale, ShrinkBeforeAfterStateSeconds).OnComplete([this] {
            NextState();
            Restart();
            Object().SetLocalScale({1, 1, 1});
        });
        return;
    }
    Tweens::Scale(this, &Object(), CaughtScale, ShrinkSeconds).OnComplete([this] {
        // The drop takes the star's current position, so it must precede Restart, which moves the
        // star back to its resting place.
        Drop();
        NextState();
        Restart();
        Object().SetLocalScale({1, 1, 1});
    });
}

void StarfallStateController::Drop() {
    const auto weight = [](const AdditionalResourceDropSettingsWeighed& entry) { return entry.RandomWeight; };
    // Entries are drawn in proportion to their weight: with weights 1 and 3 the second comes up
    // three times in four. No choice, or a choice without a template, drops nothing.
    const auto* chosen = WeightedRandom::Choose<AdditionalResourceDropSettingsWeighed>(ResourceDropSettings, weight);
    if (chosen == nullptr || !chosen->ResourceTemplate) {
        return;
    }
    const std::optional<DropResources> own = GetDropResources();
    SceneObject& resource =
        ResourceThrow::Make(*_container, *chosen, Object(), Object().GetPosition(), own && own->AdditionalResources);
    resource.SetLocalScale({chosen->ResourceScale, chosen->ResourceScale, 0});
}

void StarfallStateController::Restart() {
    // The shrink callbacks call NextState just before this, and the object may have been destroyed
    // by then.
    if (Object().IsDestroyed()) {
        return;
    }
    Object().SetLocalPosition(_defaultPosition);
    _timeout = NewPause();
    // Cleared after the jump back to rest, so that the trail does not keep the points of the
    // finished flight.
    if (_trailRenderer != nullptr) {
        _trailRenderer->Clear();
    }
    _path.clear();
    // With this cleared, Tick can count the new pause as soon as the state index is 0.
    _isMoving = false;
    _isInteracted = false;
    ShowLook(_animations.empty() ? nullptr : _animations.front());
}

void StarfallStateController::OnGamePauseChanged(const GamePauseChangedSignal& signal) {
    // Holds or resumes the flight tween; the rest countdown is held by Tick's own pause check.
    _sequence.SetPaused(signal.Flag);
    if (signal.Flag && _trailRenderer != nullptr) {
        _trailRenderer->Clear();
    }
}

// The tween callbacks capture `this`, so they are killed before the base class is torn down.
void StarfallStateController::OnDestroy() {
    // A shrink may still be under way when the after-interaction state removes the object.
    Tweens::Kill(this);
    StateController::OnDestroy();
    GetSignalBus().Unsubscribe(this, &StarfallStateController::OnGamePauseChanged);
}

const ComponentType<StarfallStateController> starfallStateControllerType;

}  // namespace Game
