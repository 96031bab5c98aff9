#pragma once

#include "interactables/framework/path_controller.h"
#include "interactables/kinds/teleports/teleporter_walk.h"
#include "level/vocabulary/bounds.h"
#include "level/vocabulary/map_entity.h"
#include "map/paths/teleport.h"

namespace Engine {
class StateGraph;
}

namespace Game {

class IPathGraph;
class IState;

/// A teleporter standing on the map by itself: workers walking in at one of its mouths vanish, walk its tunnel out of
/// sight (at once, when it is instant), and show again at the mouth that they leave by. Its states are its mouths,
/// which play the effects of going in and coming out.
class TeleporterMapEntity final : public MapEntity, public IPathController, public ITeleport, public IBounds {
public:
    bool IsInstantMoving = false;

    void Describe(Fields& fields) override;
    void Initialize() override;

    // IPathController
    void AttachToPath() override;
    void DetachFromPath() override;
    bool CheckWayPoint(const WayPoint* point) const override { return _walk.IsOwn(point); }
    std::vector<WayPoint*> GetWayPoints() const override { return _walk.GetWayPoints(); }
    void SetWayPoint(WayPoint* /*point*/) override {}

    // ITeleport
    void Teleported(IAIFacade& worker) override;
    bool IsAvailability() const override { return true; }

    /// The box around the map origin and every state's picture.
    Engine::Rect GetBounds() const override;

protected:
    void Construct() override;

private:
    InjectAll<IState> _states;
    Inject<IPathGraph> _pathGraph;
    Engine::StateGraph* _fsm = nullptr;
    TeleporterWalk _walk;
};

}  // namespace Game
