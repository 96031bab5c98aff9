#pragma once

#include "core/prelude.h"
#include "interactables/framework/path_controller.h"
#include "interactables/kinds/teleports/teleporter_walk.h"
#include "map/paths/teleport.h"

namespace Game {

class IPathGraph;
class StateController;
class TeleportBaseState;
struct StateChangedGlobalSignal;

/// A teleporter made of several level objects beneath it, its mouths: workers walk in at one, out of sight through
/// its tunnel, and out at another. Only the first object, the entry, takes taps; each of its steps moves every other
/// mouth on a step too, so that repairing the entry opens them all.
class TeleporterController final : public Component, public ITeleport, public IPathController {
public:
    void Describe(Fields& fields) override;
    /// The mouths are built once every object beneath has its states.
    void OnStart() override;
    void OnDestroy() override;

    // ITeleport
    void Teleported(IAIFacade& worker) override;
    bool IsAvailability() const override { return true; }

    // IPathController
    void AttachToPath() override;
    void DetachFromPath() override;
    bool CheckWayPoint(const WayPoint* point) const override { return _walk.IsOwn(point); }
    std::vector<WayPoint*> GetWayPoints() const override { return _walk.GetWayPoints(); }
    void SetWayPoint(WayPoint* /*point*/) override {}

private:
    void StateChanged(const StateChangedGlobalSignal& signal);

    bool _isInstantMoving = false;
    Inject<SignalBus> _signalBus;
    Inject<IPathGraph> _pathGraph;
    StateController* _entryController = nullptr;
    std::vector<StateController*> _controllers;
    std::vector<TeleportBaseState*> _teleportStates;
    TeleporterWalk _walk;
};

}  // namespace Game
