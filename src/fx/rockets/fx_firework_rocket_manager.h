#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/container/pool.h"
#include "engine/tween/tween.h"
#include "fx/rockets/fx_aim.h"
#include "fx/rockets/fx_firework_rocket.h"

namespace Game {

struct FXFireworkRocketHitsTargetSignal;
struct FXHideAllAimsSignal;

/// The rockets and aim marks of the level's fireworks strikes. The strike decides what to hit, when and what a hit
/// does; this only shows it: marks pulse over the targets until the strike hides them all, and each rocket falls
/// onto its target and goes back to its pool when it hits.
///
///     _rocketManager->DrawAim(target.GetTapResourceSpawnPosition());
///     _signalBus->Fire(FXHideAllAimsSignal{});
///     _rocketManager->LaunchRocket(&target.Object(), delay, isPreLevelBooster);
class FXFireworkRocketManager final : public Service, public IDisposable {
public:
    using RocketsPool = Engine::Pool<FXFireworkRocket>;
    using AimsPool = Engine::Pool<FXAim>;

    void LaunchRocket(SceneObject* target, float launchTimeout, bool isPreLevelBooster);
    /// A mark at `position` of the map that swells and settles once; it stays until all marks are hidden.
    void DrawAim(Vector3 position);

    int GetAimCount() const { return static_cast<int>(_aimsList.size()); }
    int GetRocketCount() const { return _rocketsCount; }

    void Construct() override;
    void Dispose() override;

private:
    void OnHideAllAims(const FXHideAllAimsSignal& signal);
    void OnRocketHitsTarget(const FXFireworkRocketHitsTargetSignal& signal);

    std::vector<FXAim*> _aimsList;
    std::vector<Tween> _sequencesList;
    int _rocketsCount = 0;

    Inject<SignalBus> _signalBus;
    Inject<RocketsPool> _rocketsPool;
    Inject<AimsPool> _aimsPool;
};

}  // namespace Game
