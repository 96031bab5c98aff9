/*
 * Drives a meteor from hidden waiting, through its fall, to the end of its tap series.
 * `Initialize` hides the current state's object, takes the meteor off the path and stores the
 * landing point. `Tick` then polls the landing conditions and starts `Fall`, which moves on to the
 * next state at touchdown. From then on `Tick` watches for a completed series.
 */
#include "interactables/kinds/taps/meteor_state_controller.h"

#include "engine/async/waits.h"
#include "engine/data/fields.h"
#include "engine/runtime/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "interactables/framework/base_state.h"
#include "interactables/kinds/taps/many_tap_state.h"
#include "map/paths/way_point.h"

namespace Game {

namespace {

/// The sky point lies this high over the landing point, and 3 to 6 units to its right.
constexpr float SkyHeight = 15;
constexpr int SkyOffsetX = 5;
constexpr int SkySpreadFrom = -2;
constexpr int SkySpreadTo = 2;

}  // namespace

void MeteorStateController::Describe(Fields& fields) {
    ManyTapController::Describe(fields);
    fields("IsTrigger", IsTrigger);
    fields("DelayFalling", DelayFalling);
    fields("TimeFalling", TimeFalling);
    fields("Trigger", Trigger);
}

void MeteorStateController::Initialize() {
    ManyTapController::Initialize();
    if (IState* state = GetCurrentState()) {
        state->GetSceneObject()->SetActive(false);
    }
    DetachFromPath();
    _startPos = Object().GetPosition();
}

void MeteorStateController::Tick() {
    ManyTapController::Tick();
    // The base tick may have destroyed the object, so nothing below may touch it.
    if (Object().IsDestroyed()) {
        return;
    }
    // `_falling` is not cleared after the landing, so the meteor falls once and later ticks go to
    // the series check.
    if (!_falling) {
        if (IsLandingFree() && (!IsTrigger || IsTriggerReleased())) {
            StartRoutine(Fall());
        }
        return;
    }
    // A rocket hit completes a series without passing through `OnInteractionFinished`. If that
    // series is still current, this moves the meteor on.
    const auto* series = dynamic_cast<const ManyTapState*>(GetCurrentState());
    if (series != nullptr && series->IsCompleted()) {
        NextState();
    }
}

bool MeteorStateController::IsLandingFree() const {
    const WayPoint* landing = GetWayPoint();
    // Without a way point there is nothing to wait for, and the landing counts as free.
    return landing == nullptr || landing->GetSceneObjectsCount() == 0;
}

bool MeteorStateController::IsTriggerReleased() const {
    if (Trigger == nullptr) {
        // A missing trigger counts as released, but a trigger without a current state, or whose
        // state has no `Base`, holds the meteor back.
        return true;
    }
    const IState* state = Trigger->GetCurrentState();
    const BaseState* base = state != nullptr ? state->GetCapabilities().Base : nullptr;
    return base != nullptr && !base->PathSettings.Attached;
}

Routine MeteorStateController::Fall() {
    _falling = true;
    co_await Seconds(IsTrigger ? 0 : DelayFalling);
    const float skyX = static_cast<float>(SkyOffsetX + Random::Range(SkySpreadFrom, SkySpreadTo));
    const Vector3 sky = _startPos + Vector3{skyX, SkyHeight, 0};
    // Attached after the delay, so the meteor does not take its way point while still waiting. It
    // is put in the sky before it is shown, or it would appear for a moment at the landing point.
    AttachToPath();
    Object().SetPosition(sky);
    if (IState* state = GetCurrentState()) {
        state->GetSceneObject()->SetActive(true);
    }
    co_await Tweens::Path(this, &Object(), {_startPos}, TimeFalling);
    // The object can be destroyed during the fall, so this is checked again after the wait.
    if (!Object().IsDestroyed()) {
        NextState();
    }
}

const ComponentType<MeteorStateController> meteorStateControllerType;

}  // namespace Game
