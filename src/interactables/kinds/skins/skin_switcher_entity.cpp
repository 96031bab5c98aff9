/*
 * Recolours workers as they cross a way point. Initialize fills in the way point and the two
 * neighbours that stand for the sides, registers the switcher as the point's teleport hook, then
 * detaches it from the path. From then on the work is in Teleported, which tells the side from the
 * way point the worker came from, finds the outfits for its kind, and picks the simple or super
 * look from the active bonus and the boosters collected so far.
 */
#include "interactables/kinds/skins/skin_switcher_entity.h"

#include <algorithm>

#include "core/logging/log.h"
#include "engine/assets/templates/template.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "fx/player/fx_player.h"
#include "fx/player/position_providers.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "map/workers/i_worker_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_scene_settings.h"
#include "meta/boosters/booster_type.h"
#include "workers/ai/ai_movement_controller.h"
#include "workers/worker_facade.h"

namespace Game {

namespace {

/// In front of the gate.
constexpr Engine::Vector3 Forward{0, 0, -2};

}  // namespace

const ComponentType<SkinSwitcherEntity> skinSwitcherEntityType;

void SkinSwitcherSettings::Describe(Fields& fields) {
    fields("WorkerType", WorkerType);
    fields("BlueSimpleSkin", BlueSimpleSkin);
    fields("BlueSuperSkin", BlueSuperSkin);
    fields("RedSimpleSkin", RedSimpleSkin);
    fields("RedSuperSkin", RedSuperSkin);
}

void SkinSwitcherEntity::Describe(Fields& fields) {
    MapEntity::Describe(fields);
    fields("FXSettings", FXSettings);
    fields("SkinSwitcherSettings", SkinSwitcherSettings);
    fields("_wayPoint", _wayPoint);
    fields("_blueDirectionWayPoint", _blueDirectionWayPoint);
    fields("_redDirectionWayPoint", _redDirectionWayPoint);
}

// A switcher placed by a level file names no way point: it takes the one it stands on, and its sides from that one's
// two links.
void SkinSwitcherEntity::Initialize() {
    MapEntity::Initialize();
    if (_wayPoint == nullptr) {
        _wayPoint = _pathGraph->GetWayPoint(Object());
    }
    // Runs once the way point is known, since the sides are read from its links. One side named in
    // the data is enough to leave both as they are.
    if (_blueDirectionWayPoint == nullptr && _redDirectionWayPoint == nullptr) {
        AttachBlueRedPoint();
    }
    if (_wayPoint != nullptr) {
        _wayPoint->SetTeleport(this);
    }
    DetachFromPath();
}

void SkinSwitcherEntity::AttachToPath() {
    if (_wayPoint != nullptr) {
        _pathGraph->ToggleSceneObjectAttachment(*_wayPoint, Object(), true);
    }
}

void SkinSwitcherEntity::DetachFromPath() {
    if (_wayPoint != nullptr) {
        _pathGraph->ToggleSceneObjectAttachment(*_wayPoint, Object(), false);
    }
}

// Blue takes link 0 and red link 1, unless blue already holds link 0, in which case the two change
// places. A second call therefore swaps the sides and a third swaps them back. A blue side that is
// neither link leaves both untouched, as does a point with fewer than two links.
void SkinSwitcherEntity::AttachBlueRedPoint() {
    if (_wayPoint == nullptr || _wayPoint->ConnectedWayPoints.size() < 2) {
        return;
    }
    WayPoint* first = _wayPoint->ConnectedWayPoints[0];
    WayPoint* second = _wayPoint->ConnectedWayPoints[1];
    if (_blueDirectionWayPoint == nullptr || _blueDirectionWayPoint == second) {
        _blueDirectionWayPoint = first;
        _redDirectionWayPoint = second;
    } else if (_blueDirectionWayPoint == first) {
        _redDirectionWayPoint = first;
        _blueDirectionWayPoint = second;
    }
}

// The list only ever grows, so one SuperWorker booster keeps this true from then on.
bool SkinSwitcherEntity::HasSuperBooster() const {
    return std::ranges::any_of(_boosterSettings, [](const BoosterSceneSettings& booster) {
        return booster.BoosterType == BoosterType::SuperWorker;
    });
}

// The bonus manager is optional: without it only an applied booster can make the look super.
bool SkinSwitcherEntity::IsSuper() const {
    const std::shared_ptr<IBonus> bonus = _bonusManager ? _bonusManager->GetBonus(BonusType::SuperWorker) : nullptr;
    return (bonus != nullptr && bonus->IsActive()) || HasSuperBooster();
}

void SkinSwitcherEntity::Teleported(IAIFacade& worker) {
    const WayPoint* previous = worker.GetMovementController().GetPreviousWayPoint();
    auto* facade = dynamic_cast<WorkerFacade*>(&worker);
    // A worker that is not a WorkerFacade is looked up as a plain Worker; it gets no new skin but
    // still sets off the effect.
    const EWorkerType type = facade != nullptr ? facade->WorkerType : EWorkerType::Worker;
    const auto settings = std::ranges::find(SkinSwitcherSettings, type, &SkinSwitcherSettings::WorkerType);
    if (settings == SkinSwitcherSettings.end()) {
        Log::TraceErrorFormat(GameLogTag::Behaviour, "[SkinSwitcherEntity] Skin for type {0} no found!!!", type);
        return;
    }
    Log::TraceFormat(GameLogTag::Behaviour, "SkinSwitcherEntity: Facade previous WayPoint = {0}",
                     previous != nullptr ? previous->Object().GetName() : std::string("none"));
    if (facade != nullptr) {
        const bool isSuper = IsSuper() && _workerManager->IsWorkerRegister(*facade);
        // Coming from the red neighbour means walking into blue, so the blue pair is put on, and
        // the other way round. From elsewhere, or with no previous point, the pair is kept and
        // only the simple or super choice is made anew.
        if (previous != nullptr && previous == _redDirectionWayPoint) {
            facade->UpdateWorkerSkins(settings->BlueSimpleSkin.Get(), settings->BlueSuperSkin.Get());
        } else if (previous != nullptr && previous == _blueDirectionWayPoint) {
            facade->UpdateWorkerSkins(settings->RedSimpleSkin.Get(), settings->RedSuperSkin.Get());
        }
        facade->SetSkin(isSuper ? WorkerSkinType::SuperWorker : WorkerSkinType::Simple);
    }
    if (FXSettings.OnStarted && _fxPlayer) {
        const Engine::Vector3 at = Object().GetPosition() + Forward;
        _fxPlayer->Play(FXSettings.OnStarted, std::make_shared<VectorPositionProvider>(at), -1);
    }
}

}  // namespace Game
