/*
 * Stages the boosters of a starting level, one after another, on the level scene.
 * BoostersStartAppliedSignal starts a single routine that waits for the scene, runs a stage for
 * each chosen kind it knows and ends with BoostersStopAppliedSignal. Most stages show an icon, fly
 * sparkles, play a sound and only then hand the effect to the booster providers, the workers or a
 * building. The figures come from GetBoosterSettings, which always yields a record. Scene objects
 * can vanish during the waits, so stages check them again before use.
 */
#include "meta/boosters/booster_scene_handler.h"

#include <algorithm>
#include <cmath>

#include "content/scenes/scene_manager.h"
#include "core/collections/array_extensions.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/tween/tweens.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/common/random_points.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "fx/drops/level_canvas_points.h"
#include "fx/floating/fx_floating_resources_manager.h"
#include "fx/player/fx_playable.h"
#include "fx/player/fx_player.h"
#include "fx/player/position_providers.h"
#include "fx/upgrade/fx_upgrade_building.h"
#include "fx/workers/fx_additional_worker_manager.h"
#include "interactables/framework/interactable_target.h"
#include "interactables/framework/providers/booster_provider.h"
#include "interactables/homes/worker_building.h"
#include "level/vocabulary/balance_settings.h"
#include "level/vocabulary/balance_settings_provider.h"
#include "map/buildings/building.h"
#include "map/buildings/i_building_manager.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/resources/i_resource_manager.h"
#include "map/workers/i_worker_manager.h"
#include "meta/bonuses/fireworks_strike_handler.h"
#include "meta/boosters/booster_manager.h"
#include "meta/boosters/booster_signals.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/loading/loading_level_window.h"
#include "workers/worker.h"
#include "workers/worker_speed_multiplier.h"

namespace Game {

namespace {

// All of these are seconds. The Flight values, StartPackWait and ProductionVanWait serve both as
// the sparkle's flight time and as the stage's wait, so the effect arrives as the sparkle lands;
// changing one keeps the two in step.
constexpr float AccelerationFlight = 0.7f;
constexpr float SuperWorkerFlight = 0.7f;
constexpr float ResourceDropWait = 2;
constexpr float StartPackWait = 2;
constexpr float UpgradeBuildingsWait = 4;
constexpr float ProductionVanWait = 2;
constexpr float FireworksEndWait = 0.5f;
/// Sparkles set out from before the map, in front of everything on it.
constexpr Vector3 SparkleStart{0, 0, -500};
constexpr Vector3 WorkerSparkleLift{0, 1, 0};
// Towards the side the sparkles come from, so the burst appears in front of its target.
constexpr Vector3 SparkleBurstOffset{0, 0, -2};

/// A point drawn evenly from the sphere of radius 1.
Vector3 RandomOnUnitSphere() {
    const Vector3 point = RandomInsideUnitSphere();
    const float length = std::sqrt(point.X * point.X + point.Y * point.Y + point.Z * point.Z);
    // Dividing by the length pushes the point out to the surface: (0, 0, 0.5) becomes (0, 0, 1).
    // The exact centre has no direction and would divide by zero, so it gets a fixed one.
    return length > 0 ? point / length : Vector3{1, 0, 0};
}

void TraceStart(BoosterType type) {
    Log::TraceFormat(GameLogTag::Boosters, "Start booster {0}", type);
}

}  // namespace

void BoosterSceneHandler::Initialize() {
    _signalBus->Subscribe(this, &BoosterSceneHandler::OnBoostersStartApplied);
}

void BoosterSceneHandler::Dispose() {
    // Only the main routine is held here. The building shows that ApplyUpgradeBuildings starts are
    // not, and depend on EndsWith(this).
    _routine.Stop();
    _appliedBoosters.clear();
    _signalBus->Unsubscribe(this, &BoosterSceneHandler::OnBoostersStartApplied);
}

// Never returns null. A kind absent from the designer's list gets a record carrying nothing but
// the kind, made once and found again on later calls, so callers may dereference the result and
// need only check the fields they use.
const BoosterSceneSettings* BoosterSceneHandler::GetBoosterSettings(BoosterType type) const {
    const auto found = std::ranges::find(*_boostersSettings, type, &BoosterSceneSettings::BoosterType);
    if (found != _boostersSettings->end()) {
        return &*found;
    }
    const auto made = std::ranges::find(_missingSettings, type, &BoosterSceneSettings::BoosterType);
    return made != _missingSettings.end() ? &*made : &_missingSettings.emplace_back(BoosterSceneSettings{type});
}

void BoosterSceneHandler::OnBoostersStartApplied(const BoostersStartAppliedSignal& signal) {
    // The signal's pointer is handed on without copying the list, and is read only after the wait
    // for the scene. The sender's list must stay alive until then.
    _routine = _asyncManager->StartRoutine(ApplyingBoosters(signal.ListBoosterType).EndsWith(this));
}

Routine BoosterSceneHandler::ApplyingBoosters(const std::vector<BoosterType>* boosterList) {
    // Every wait takes a frame, so the boosters that the manager applies after the start signal are in the list.
    co_await Until{
        [this] { return _sceneManager->IsReady() && !_windowManager->IsShowingWindow<LoadingLevelWindow>(); }};
    // With no list or an empty one the routine goes straight to the stop signal, so a level
    // without boosters is announced as finished too.
    if (boosterList && !boosterList->empty()) {
        // The stages last many frames; a copy keeps the sequence fixed even if the sender changes
        // its list meanwhile.
        const std::vector<BoosterType> kinds = *boosterList;
        _appliedBoosters.insert(_appliedBoosters.end(), kinds.begin(), kinds.end());
        const auto has = [&kinds](BoosterType type) { return ArrayExtensions::Contains(kinds, type); };
        // The order of these checks sets the order of the stages, not the order of the list. A
        // list of SuperWorker, Acceleration, SuperWorker runs Acceleration and then SuperWorker
        // once, while _appliedBoosters receives all three entries. A kind with no check here is
        // passed over without a message.
        if (has(BoosterType::Acceleration)) {
            co_await ApplyAcceleration();
        }
        if (has(BoosterType::QuickResources)) {
            co_await ApplyQuickResources();
        }
        if (has(BoosterType::StartPack)) {
            co_await ApplyStartPack();
        }
        if (has(BoosterType::UpgradeBuildings)) {
            co_await ApplyUpgradeBuildings();
        }
        if (has(BoosterType::ProductionVan)) {
            co_await ApplyProductionVan();
        }
        if (has(BoosterType::SuperWorker)) {
            co_await ApplySuperWorker();
        }
        if (has(BoosterType::FireworksStrikeBooster)) {
            co_await ApplyFireworksStrike();
        }
    }
    _signalBus->Fire(BoostersStopAppliedSignal{});
}

Routine BoosterSceneHandler::ApplyAcceleration() {
    TraceStart(BoosterType::Acceleration);
    co_await ShowIcon(BoosterType::Acceleration);
    // Taken once, before the flight, so the workers that sparkles fly to are the ones considered
    // for the multiplier afterwards.
    const std::vector<IWorker*> workers = MainWorkers();
    FlySparklesToWorkers(workers, AccelerationFlight);
    co_await Seconds(AccelerationFlight);
    PlaySound(BoosterType::Acceleration);
    GiveToBoosterProviders(BoosterType::Acceleration);
    AddMultiplier(workers, BoosterType::Acceleration,
                  {.type = WorkerSpeedMultiplierType::Movement,
                   .id = std::string(WorkerSpeedMultiplierIds::BoosterAcceleration)});
    co_await NextFrame{};
}

Routine BoosterSceneHandler::ApplyQuickResources() {
    TraceStart(BoosterType::QuickResources);
    const BoosterSceneSettings& settings = *GetBoosterSettings(BoosterType::QuickResources);
    // Without resources the stage logs an error and ends, and the sequence goes on with the next
    // kind.
    if (settings.Resources.empty()) {
        Log::TraceErrorFormat(GameLogTag::Boosters, "No ResourceStack for {0}", BoosterType::QuickResources);
        co_await NextFrame{};
        co_return;
    }
    const Vector3 position = FXDropResourcesManager::GetBoxPosition();
    // The player's resources are added inside the callback, together with the visual drop. The
    // routine does not wait for the callback but for a fixed time, so the resources are captured
    // by value and do not depend on the routine still being in this stage.
    _fxDropResourcesManager->DropResourcesBox([this, position, resources = settings.Resources] {
        _fxDropResourcesManager->DropResources(position, resources, true, true);
        _resourceManager->Push(resources);
        _fxFloatingResourcesManager->DropResources(position, resources, false);
    });
    co_await Seconds(ResourceDropWait);
    PlaySound(BoosterType::QuickResources);
    co_await NextFrame{};
}

Routine BoosterSceneHandler::ApplyStartPack() {
    TraceStart(BoosterType::StartPack);
    co_await ShowIcon(BoosterType::StartPack);
    for (IInteractableTarget* target : _interactableManager->GetInteractableTargets()) {
        const auto* balance = dynamic_cast<const IBalanceSettingsProvider*>(target);
        const BalanceSettings* settings = balance ? balance->GetBalanceSettings() : nullptr;
        // Sparkles fly only to available targets that give something and have an object on the
        // scene. This filter concerns the show alone: GiveToBoosterProviders below reaches every
        // provider among the targets, available or not.
        if (target->IsAvailable() && settings && !settings->Give.empty() && target->GetSceneObject()) {
            FlySparkle(target->GetSceneObject()->GetPosition(), StartPackWait);
        }
    }
    co_await Seconds(StartPackWait);
    PlaySound(BoosterType::StartPack);
    GiveToBoosterProviders(BoosterType::StartPack);
    co_await NextFrame{};
}

Routine BoosterSceneHandler::ApplyUpgradeBuildings() {
    TraceStart(BoosterType::UpgradeBuildings);
    const BoosterSceneSettings& settings = *GetBoosterSettings(BoosterType::UpgradeBuildings);
    for (IBoosterProvider* provider : _buildingManager->GetAllBoosterProvider()) {
        auto* building = dynamic_cast<IBuilding*>(provider);
        // A provider that is not a building has no upgrade show to wait for and takes the booster
        // at once.
        if (building == nullptr) {
            provider->AppliedBooster(settings);
            continue;
        }
        // The shows run side by side; each building takes its upgrade as its own show ends.
        _asyncManager->StartRoutine(
            _fxUpgradeBuilding->Show(*building, [provider, &settings] { provider->AppliedBooster(settings); })
                .EndsWith(this));
    }
    // A fixed time rather than the end of the shows; one that lasts longer would still be running
    // when the next stage begins.
    co_await Seconds(UpgradeBuildingsWait);
}

Routine BoosterSceneHandler::ApplyProductionVan() {
    TraceStart(BoosterType::ProductionVan);
    // Null both when there is no such building and when it is of another class; either way the
    // stage is skipped with an error in the log.
    auto* home = dynamic_cast<WorkerBuilding*>(
        _buildingManager->GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main));
    if (!home) {
        Log::TraceErrorFormat(GameLogTag::Boosters, "No worker building for {0}", BoosterType::ProductionVan);
        co_await NextFrame{};
        co_return;
    }
    // The building may be removed during the waits below. The weak reference tells whether it is
    // still there, and home must not be touched after a wait without asking it first.
    const Weak<SceneObject> homeObject = home->GetSceneObject();
    co_await ShowIcon(BoosterType::ProductionVan);
    if (homeObject) {
        FlySparkle(homeObject->GetPosition(), ProductionVanWait);
    }
    co_await Seconds(ProductionVanWait);
    PlaySound(BoosterType::ProductionVan);
    if (!homeObject) {
        co_return;
    }
    home->AppliedBooster(*GetBoosterSettings(BoosterType::ProductionVan));
    // The weak reference is tested first, so home is not dereferenced once its object is gone. Its
    // loss also ends the wait, which would otherwise have nothing left to become ready.
    co_await Until{[home, homeObject] { return !homeObject || home->IsReady(); }};
    co_await NextFrame{};
}

Routine BoosterSceneHandler::ApplySuperWorker() {
    TraceStart(BoosterType::SuperWorker);
    co_await ShowIcon(BoosterType::SuperWorker);
    const std::vector<IWorker*> workers = MainWorkers();
    FlySparklesToWorkers(workers, SuperWorkerFlight);
    co_await Seconds(SuperWorkerFlight);
    PlaySound(BoosterType::SuperWorker);
    GiveToBoosterProviders(BoosterType::SuperWorker);
    // The same course as ApplyAcceleration, but this multiplier speeds up interaction instead of
    // movement and has its own id.
    AddMultiplier(
        workers, BoosterType::SuperWorker,
        {.type = WorkerSpeedMultiplierType::Interact, .id = std::string(WorkerSpeedMultiplierIds::BoosterSuperWorker)});
    co_await NextFrame{};
}

Routine BoosterSceneHandler::ApplyFireworksStrike() {
    TraceStart(BoosterType::FireworksStrikeBooster);
    co_await ShowIcon(BoosterType::FireworksStrikeBooster);
    _fireworksStrikeHandler->OnBoosterActivation();
    // This wait has no time limit: the stop signal is held back for as long as the handler reports
    // aiming.
    co_await Until{[this] { return !_fireworksStrikeHandler->IsAimFirework(); }};
    co_await Seconds(FireworksEndWait);
}

void BoosterSceneHandler::GiveToBoosterProviders(BoosterType type) {
    const BoosterSceneSettings& settings = *GetBoosterSettings(type);
    // A copy of the list is walked, so the loop stays valid even if a provider's reaction adds or
    // removes targets.
    const std::vector<IInteractableTarget*> targets = _interactableManager->GetInteractableTargets();
    for (IInteractableTarget* target : targets) {
        if (auto* provider = dynamic_cast<IBoosterProvider*>(target)) {
            provider->AppliedBooster(settings);
        }
    }
}

// The pattern brings the type and the id; the amount comes from the booster's settings. Only the
// first float counts, so parameters of 1.5 and 3 give a multiplier of 1.5. With none, the error is
// logged and no worker changes.
void BoosterSceneHandler::AddMultiplier(const std::vector<IWorker*>& workers, BoosterType type,
                                        const WorkerSpeedMultiplier& pattern) {
    const BoosterSceneSettings& settings = *GetBoosterSettings(type);
    if (settings.FloatParams.empty()) {
        Log::TraceErrorFormat(GameLogTag::Boosters, "No multiplier for booster {0}", type);
        return;
    }
    WorkerSpeedMultiplier multiplier = pattern;
    multiplier.multiplier = settings.FloatParams[0];
    for (IWorker* worker : workers) {
        // The workers were gathered before the sparkles flew, and one may have left the manager
        // since.
        if (_workerManager->IsWorkerRegister(*worker)) {
            worker->AddSpeedMultiplier(multiplier);
        }
    }
}

std::vector<IWorker*> BoosterSceneHandler::MainWorkers() const {
    std::vector<IWorker*> workers = _workerManager->GetAllWorkers(ESubLevelType::Main);
    // The manager returns workers of every type on the main sublevel; these boosters concern only
    // the plain Worker type.
    std::erase_if(workers, [](const IWorker* worker) { return worker->GetWorkerType() != EWorkerType::Worker; });
    return workers;
}

Routine BoosterSceneHandler::ShowIcon(BoosterType type) {
    const Vector3 centre = LevelCanvasPoints::ViewCentre();
    // With a canvas the centre of the view is converted to its coordinates; without one the
    // unconverted point is used.
    const Vector3 position = _uiGameCanvas ? LevelCanvasPoints::MapToCanvas(_uiGameCanvas->Object(), centre) : centre;
    Asset<Sprite> icon = _boosterManager->GetBriefingIcon(type);
    if (!icon) {
        // The manager has said which icon is missing; an empty square would only puzzle the player.
        co_return;
    }
    // Awaiting the show keeps the stage's sparkles and sound from starting until the icon is done.
    co_await _fxAdditionalWorkerManager->Show(position, std::move(icon));
}

void BoosterSceneHandler::FlySparklesToWorkers(const std::vector<IWorker*>& workers, float seconds) {
    for (const IWorker* worker : workers) {
        if (SceneObject* object = worker->GetSceneObject()) {
            // A sparkle lands on the worker's shoulders rather than at its feet.
            FlySparkle(object->GetPosition(), seconds, WorkerSparkleLift);
        }
    }
}

// Sends one sparkle along a curved path and sets off a burst when the path is complete. It returns
// at once, so a caller that wants to act on the landing waits for the same number of seconds
// itself.
void BoosterSceneHandler::FlySparkle(Vector3 target, float seconds, Vector3 lift) {
    const Vector3 start = SparkleStart;
    FXPlayable* sparkle = _fxPlayer->Play(*_sparkleSphere, std::make_shared<VectorPositionProvider>(start), -1);
    if (sparkle == nullptr) {
        // The developer's hidden interface shows no effects; the staging goes on without them.
        return;
    }
    // The target is added to the start, not used as the end point. For a target of (10, 4, 0) the
    // path bends near (5, 2, -500) and ends at (10, 4, -500), or (10, 5, -500) with the worker's
    // lift, so the sparkle stays in front of the map. The random unit vector makes each path bend
    // a little differently.
    const Vector3 middle = start + target / 2 + RandomOnUnitSphere();
    // The effect may end before its path does, so the completion callback holds it weakly and
    // stops it only if it still exists. The burst plays in either case.
    const Weak<FXPlayable> flying(sparkle);
    Tweens::Path(this, &sparkle->Object(), {middle, start + target + lift}, seconds).OnComplete([this, flying, target] {
        if (flying) {
            flying->Stop();
        }
        _fxPlayer->Play(*_sparkleUp, std::make_shared<VectorPositionProvider>(target + SparkleBurstOffset), -1);
    });
}

void BoosterSceneHandler::PlaySound(BoosterType type) {
    _signalBus->Fire(BoosterAudioPlaySignal{.BoosterType = type});
}

}  // namespace Game
