#include "fx/rockets/fx_firework_rocket_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "fx/rockets/fx_firework_rocket_signals.h"

namespace Game {

namespace {

constexpr float PulseStep = 0.25f;
constexpr float PulseScales[] = {1.2f, 0.8f, 1.0f};

}  // namespace

void FXFireworkRocketManager::Construct() {
    _signalBus->Subscribe(this, &FXFireworkRocketManager::OnHideAllAims);
    _signalBus->Subscribe(this, &FXFireworkRocketManager::OnRocketHitsTarget);
}

void FXFireworkRocketManager::Dispose() {
    _signalBus->Unsubscribe(this, &FXFireworkRocketManager::OnHideAllAims);
    _signalBus->Unsubscribe(this, &FXFireworkRocketManager::OnRocketHitsTarget);
    for (const Tween& sequence : std::exchange(_sequencesList, {})) {
        sequence.Kill();
    }
    _aimsList.clear();
}

void FXFireworkRocketManager::LaunchRocket(SceneObject* target, float launchTimeout, bool isPreLevelBooster) {
    FXFireworkRocket& rocket = _rocketsPool->Spawn();
    rocket.Object().SetName("FXFireworkRocket");
    ++_rocketsCount;
    rocket.Launch(target, launchTimeout, isPreLevelBooster);
    // A rocket without a target would never hit anything, and so never come back.
    if (!rocket.IsLaunched()) {
        _rocketsPool->Despawn(rocket);
        --_rocketsCount;
    }
}

void FXFireworkRocketManager::DrawAim(Vector3 position) {
    FXAim& aim = _aimsPool->Spawn();
    SceneObject& object = aim.Object();
    object.SetName("FXAim");
    object.SetPosition(position);
    // A mark taken again from the pool finishes its last pulse first, so that it starts from its own size.
    Tweens::Complete(&object);
    TweenSequence sequence = Tweens::Sequence(this);
    for (const float scale : PulseScales) {
        sequence = sequence.Append(Tweens::Scale(this, &object, scale, PulseStep));
    }
    sequence.OnComplete([this] { std::erase_if(_sequencesList, [](const Tween& each) { return each.IsDone(); }); });
    _sequencesList.push_back(sequence);
    _aimsList.push_back(&aim);
}

void FXFireworkRocketManager::OnHideAllAims(const FXHideAllAimsSignal& /*signal*/) {
    for (FXAim* aim : std::exchange(_aimsList, {})) {
        _aimsPool->Despawn(*aim);
    }
}

void FXFireworkRocketManager::OnRocketHitsTarget(const FXFireworkRocketHitsTargetSignal& signal) {
    // A hit leaves the marks where they are; only the rocket goes back.
    if (signal.Rocket != nullptr) {
        _rocketsPool->Despawn(*signal.Rocket);
        --_rocketsCount;
    }
}

}  // namespace Game
