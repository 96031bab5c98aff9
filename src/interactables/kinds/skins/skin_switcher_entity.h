#pragma once

#include <vector>

#include "interactables/framework/path_controller.h"
#include "interactables/framework/providers/booster_provider.h"
#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/map_entity.h"
#include "level/vocabulary/map_object_settings.h"
#include "map/paths/teleport.h"
#include "meta/boosters/booster_scene_settings.h"

namespace Game {

class BonusManager;
class FXPlayer;
class IPathGraph;
class IWorkerManager;
struct WorkerSkinSettings;

/// The outfits of one kind of worker on the two sides of a skin switcher.
struct SkinSwitcherSettings {
    EWorkerType WorkerType = EWorkerType::Worker;
    Asset<WorkerSkinSettings> BlueSimpleSkin;
    Asset<WorkerSkinSettings> BlueSuperSkin;
    Asset<WorkerSkinSettings> RedSimpleSkin;
    Asset<WorkerSkinSettings> RedSuperSkin;

    void Describe(Fields& fields);
};

/// A gate on one way point between the blue and the red side of a map: every worker that walks through it puts on the
/// colours of the side it walks into, simple or super, with a puff to mark the change. It hides no one and changes no
/// path.
class SkinSwitcherEntity final : public MapEntity, public IPathController, public ITeleport, public IBoosterProvider {
public:
    Game::FXSettings FXSettings;
    std::vector<Game::SkinSwitcherSettings> SkinSwitcherSettings;

    void Describe(Fields& fields) override;
    /// Becomes the hook of its way point, and stands off it so that it blocks no path.
    void Initialize() override;

    // IPathController
    void AttachToPath() override;
    void DetachFromPath() override;
    bool CheckWayPoint(const WayPoint* point) const override { return point == _wayPoint; }
    std::vector<WayPoint*> GetWayPoints() const override { return {_wayPoint}; }
    void SetWayPoint(WayPoint* /*point*/) override {}

    // ITeleport: called on turning toward the way point and on arriving there.
    void Teleported(IAIFacade& worker) override;
    bool IsAvailability() const override { return true; }

    // IBoosterProvider
    void AppliedBooster(const BoosterSceneSettings& settings) override { _boosterSettings.push_back(settings); }
    std::vector<BoosterSceneSettings> GetAppliedBoosters() const override { return _boosterSettings; }

    /// For level design: takes the sides from the way point's two links, or swaps them.
    void AttachBlueRedPoint();

private:
    bool IsSuper() const;
    bool HasSuperBooster() const;

    WayPoint* _wayPoint = nullptr;
    WayPoint* _blueDirectionWayPoint = nullptr;
    WayPoint* _redDirectionWayPoint = nullptr;
    std::vector<BoosterSceneSettings> _boosterSettings;
    Inject<IPathGraph> _pathGraph;
    Inject<IWorkerManager> _workerManager;
    InjectOptional<BonusManager> _bonusManager;
    InjectOptional<FXPlayer> _fxPlayer;
};

}  // namespace Game
