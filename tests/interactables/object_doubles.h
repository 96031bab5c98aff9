/*
 * Stands in for a level object where a test needs one without the real controller. The test fills
 * the controller's public fields, and the code under test reads them back through the interfaces
 * that the installer binds. Most commands do nothing, and those that change a field fire no
 * signal, so a test that needs a signal has to fire it itself. The controller must be on the scene
 * object before the installer runs, since the installer requires it there.
 */
#pragma once

#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/i_state_controller.h"
#include "interactables/framework/object_signals.h"
#include "interactables/framework/path_controller.h"
#include "interactables/framework/providers/worker_icon_provider.h"
#include "interactables/framework/state.h"
#include "interactables/framework/state_capabilities.h"
#include "map/buildings/worker_provider_building.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/task_target.h"

namespace Game::Fakes {

/// A state that is nothing but its scene object: a look of the object.
class FakeLook final : public IState {
public:
    // The scene object is only pointed to, not owned, and must outlive the look. Its position is
    // read anew at each call, so moving the object moves the look.
    explicit FakeLook(SceneObject& object) : _object(&object) {}

    void Init() override {}
    void Enter() override {}
    void Tick() override {}
    void Exit() override {}
    void PauseTick() override {}
    SceneObject* GetSceneObject() const override { return _object; }
    Vector3 GetPosition() const override { return _object->GetPosition(); }
    const StateCapabilities& GetCapabilities() const override { return _capabilities; }

private:
    SceneObject* _object;
    // Stays at its defaults; it is a member because GetCapabilities returns a reference to it.
    StateCapabilities _capabilities;
};

/// A level object's controller whose answers the test sets; it is a home as well, for the home's icons.
class FakeObject final : public Component,
                         public IStateController,
                         public IPathController,
                         public ITaskTarget,
                         public IWorkerProviderBuilding,
                         public IWorkerIconProvider {
public:
    // Not owned: the test keeps the states alive for as long as the controller may be asked for
    // them.
    std::vector<IState*> States;
    // An index into States that is not checked against its size: with two states only 0 and 1 may
    // be current when the state is asked for. While States is empty the current state is null,
    // whatever stands here.
    int Current = 0;
    // Set by hand and not worked out from Current, so a test can claim the last state without
    // filling States.
    bool IsLast = false;
    ResourceStacks Cost;
    WayPoint* Point = nullptr;
    // Answers both worker counts, and is not changed by workers entering or leaving.
    int Inside = 0;
    // The places of the home's icons, by number from zero; it may be shorter than the numbers
    // asked for.
    std::vector<Vector3> IconPlaces;

    // The states.
    IState* GetCurrentState() const override { return States.empty() ? nullptr : States[Current]; }
    const std::vector<IState*>& GetStates() const override { return States; }
    int GetCurrentStateIndex() const override { return Current; }
    int GetStatesCount() const override { return static_cast<int>(States.size()); }
    IState* GetPreviousState(const IState&) const override { return nullptr; }
    bool IsSpotState() const override { return Current == 0; }
    bool IsLastState() const override { return IsLast; }
    bool IsPreLastState() const override { return false; }
    // Only the index changes: no state's Enter or Exit is called, so a test that relies on them
    // must call them itself.
    void SetState(int index) override { Current = index; }
    void NextState() override { ++Current; }
    void ToEndState() override {}
    void SafeDestroy(float) override {}
    void SendFsmEvent(std::string_view) override {}
    bool IsFSMExists() const override { return false; }
    void InputToggle(bool) override {}
    void UpdateAviability() override {}
    void UpdateOutline() override {}

    // The way point.
    void AttachToPath() override {}
    void DetachFromPath() override {}
    // A null point does not match even while Point is null, so an object without a way point is at
    // none.
    bool CheckWayPoint(const WayPoint* point) const override { return point != nullptr && point == Point; }
    // The list has one entry even without a way point, and that entry is then null.
    std::vector<WayPoint*> GetWayPoints() const override { return {Point}; }
    void SetWayPoint(WayPoint* point) override { Point = point; }

    // The task's questions.
    SceneObject* GetSceneObject() const override { return &Object(); }
    EWorkerType GetWorkerType() const override { return EWorkerType::Worker; }
    EHandleType GetHandleType() const override { return {}; }
    ESubLevelType GetSubLevelType() const override { return ESubLevelType::Main; }
    int GetWorkerCount() const override { return 1; }
    // The one answer among the task's questions that a test can set; the others are fixed to a
    // plain job for one worker on the main floor.
    ResourceStacks GetRequireResourceStack() const override { return Cost; }
    bool IsInputAvailable() const override { return true; }
    std::string GetAchievementTag() const override { return {}; }
    bool IsAllWorkersAtOnce() const override { return true; }
    ECancelCommandType GetCancelType() const override { return ECancelCommandType::Task; }
    bool IsCheckPathToTarget() const override { return true; }
    bool IsCheckCustomAbilityCreateTask() const override { return false; }
    bool CheckCustomAbilityCreateTask() override { return false; }

    // The home.
    bool IsProvideWorkers() const override { return true; }
    EWorkerType GetProvidedWorkerType() const override { return EWorkerType::Worker; }
    void WorkerEnter(IWorker&) override {}
    void WorkerExit(IWorker&) override {}
    int WorkerCount() const override { return Inside; }
    int WorkerInBuildingCount() const override { return Inside; }
    WorkerSkinType GetWorkerSkinType() const override { return WorkerSkinType::Simple; }
    std::vector<Vector3> GetWorkerPositions() const override { return {}; }
    Vector3 GetWorkerPosition(int) const override { return {}; }
    Vector3 GetWorkerPosition(const IWorker&) const override { return {}; }
    std::vector<Vector3> GetPositionWorkerIcons() const override { return IconPlaces; }
    // Falls back to the object's own position for a number beyond the list: with two places, 0 and
    // 1 give those places and 2 gives the object's position.
    Vector3 GetPositionWorkerIcon(int number) const override {
        return number < static_cast<int>(IconPlaces.size()) ? IconPlaces[static_cast<size_t>(number)]
                                                            : Object().GetPosition();
    }
    bool IsReverseIcon() const override { return false; }
};

/// The object's own signals and its controller, as the object's installer binds them.
class FakeObjectInstaller final : public Installer {
public:
    // The five interfaces lead to the same component, so what is set through one, such as the way
    // point, is seen through the others.
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<StateChangedSignal, InteractionFinishedSignal, AviabilityChangedSignal,
                                PathAviabilityChangedSignal, ResourcesAviabilityChangedSignal>();
        container.BindComponent(Object().RequireComponent<FakeObject>())
            .As<IStateController, IPathController, ITaskTarget, IWorkerProviderBuilding, IWorkerIconProvider>();
    }
};

}  // namespace Game::Fakes
