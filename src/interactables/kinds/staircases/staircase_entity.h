#pragma once

#include <set>

#include "interactables/framework/state_controller.h"
#include "interactables/kinds/staircases/staircase_providers.h"
#include "map/paths/teleport.h"

namespace Game {

class IWorkerManager;
class StaircaseState;
class WorkerFacade;

/// A level object that joins two sub-levels of a tall map. Once it is usable (its current state is a staircase
/// state), a tap sends the workers of its kind down or up: they gather at it, go in, walk hidden to the staircase at
/// the other end, and come out on the other sub-level, which the screen follows. Before that it is built or repaired
/// like any object.
///
/// It is also the hook of its own way point: workers of the other kinds that walk over it vanish inside and hurry
/// through, and show again when they pass it the next time.
class StaircaseEntity : public StateController,
                        public IStaircaseProvider,
                        public IStaircaseStateProvider,
                        public ITeleport {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    /// A staircase being built or repaired moves on; a usable one stays as it is.
    void OnInteractionFinished(int multiplier) override;
    /// While usable: all registered workers of the kind, or the balance's count (see `_checkWorkerCount`).
    int GetWorkerCount() const override;

    // IStaircaseProvider
    StaircaseEntity* TargetStaircase() const override { return _targetStaircase; }
    ESubLevelType TargetSubLevel() const override { return _targetSubLevel; }
    Engine::SceneObject* GetStaircaseObject() const override { return &Object(); }

    // IStaircaseStateProvider: the current state's, or the staircase's own position and none.
    Engine::Vector3 GetExitPoint() const override;
    const StaircaseAnimationTriggerSettings* GetAnimationTriggerSettings() const override;

    // ITeleport
    void Teleported(IAIFacade& worker) override;
    bool IsAvailability() const override { return GetStaircaseState() != nullptr; }

    /// How much faster a worker walks hidden inside a staircase.
    static constexpr float HiddenSpeed = 50;
    /// Adds or removes the hidden walk's speed-up.
    static void Hurry(WorkerFacade& worker, bool hurry);

    /// A staircase that also houses the workers who arrive through it.
    virtual bool IsWorkerBuilding() const { return false; }
    /// Null while it is not usable.
    StaircaseState* GetStaircaseState() const;

private:
    // Designer settings.
    StaircaseEntity* _targetStaircase = nullptr;
    ESubLevelType _targetSubLevel = ESubLevelType::Main;
    /// A tap sends the balance's number of workers when that many are registered, rather than all of them.
    bool _checkWorkerCount = false;

    Inject<IWorkerManager> _workerManager;
    /// Workers hidden or shown on turning toward the way point, whose arrival there is the same passage.
    std::set<const IAIFacade*> _approaching;
};

}  // namespace Game
