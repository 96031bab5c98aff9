#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/tween/tween.h"
#include "fx/floating/fx_floating_resource.h"
#include "fx/floating/fx_negative_floating_resource.h"

namespace Game {

class AsyncManager;
class FXDropResourcesManager;
class IBuildingManager;
class LevelSettingsManager;
class SubLevelManager;
class Task;
struct TaskFirstWorkerAssignedSignal;
struct TaskResourcesBorrowedSignal;

/// Labels that float up from a level object: "+3" with the icon when it gives resources, "-3" when a task takes
/// them. It also answers the task queue's payments with the cost over the task's object and the icons that fly to it
/// out of the HUD.
///
///     _fxFloatingResourcesManager->DropResources(Object().GetPosition(), given, false);
///
/// Positions are map positions. All labels of one call start at the same point, 0.2 s apart and in reverse order, the
/// first rising highest. Labels that rise from about the same place at the same time, of one call or of several, go
/// up side by side, so that none hides another. Leaving the level stops every call and takes every label back.
class FXFloatingResourcesManager final : public Service, public IInitializable, public IDisposable {
public:
    enum class ESign { Plus = 0, Minus = 1 };

    static constexpr float LabelPause = 0.2f;
    static constexpr float PlusTime = 1;
    static constexpr float MinusTime = 2;
    /// Seconds of the icons' flight from the HUD to an object whose task has paid, and to the home of a many-click
    /// task.
    static constexpr float TaskSpendTime = 0.5f;
    static constexpr float MulticlickSpendTime = 0.25f;

    void DropResources(Vector3 position, const ResourceStacks& resources, bool isGold);
    void SpendResources(Vector3 position, const ResourceStacks& resources);
    /// The label routine, for the caller to run.
    Routine Show(Vector3 position, ResourceStacks borrowedResources, ESign sign);
    /// The labels over a task's object.
    Routine Show(std::shared_ptr<Task> task, ResourceStacks borrowedResources, ESign sign);

    /// Labels out of their pools now.
    int GetLabelCount() const { return static_cast<int>(_labels.size()); }

    void Initialize() override;
    void Dispose() override;

private:
    void Start(Routine routine);
    bool IsShown(EResourceType type) const;
    void ShowPlus(Vector3 position, const ResourceStack& stack, float height);
    void ShowMinus(Vector3 position, const ResourceStack& stack, float height);
    /// Floats a label up from `position` to `height` of the map, following the camera on the way.
    template <class Label>
    void Rise(Label& label, FXPool<UIGameCanvas, Label, Vector3, ResourceStack>& pool, Vector3 position, float height,
              float seconds);
    Vector3 ToCanvas(Vector3 mapPoint) const;

    void OnTaskCreated(const TaskFirstWorkerAssignedSignal& signal);
    void OnTaskResourcesBorrowed(const TaskResourcesBorrowedSignal& signal);

    /// A label out of its pool: the tween that floats it, and how it goes back.
    struct LiveLabel {
        Tween Rise;
        std::function<void()> Return;
    };

    /// How far to the side of its start a label that would cover `covered` rises, so that it meets none of those on
    /// show: straight up when it can, or else the nearest place beside, right first.
    float FreeOffset(const Rect& covered) const;

    /// Where a task's labels stand: over its marker, or else over its object.
    static Vector3 TaskPosition(const Task& task);
    void Return(Component& label);

    std::map<Component*, LiveLabel> _labels;
    std::vector<RoutineHandle> _routines;

    Inject<AsyncManager> _asyncManager;
    Inject<FXFloatingResource::Pool> _resourcePool;
    Inject<FXNegativeFloatingResource::Pool> _resourceNegativePool;
    Inject<SignalBus> _signalBus;
    Inject<FXDropResourcesManager> _fxDropResourcesManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<IBuildingManager> _buildingManager;
    Inject<SubLevelManager> _subLevelManager;
    InjectOptional<UIGameCanvas> _uiGameCanvas;
};

}  // namespace Game
