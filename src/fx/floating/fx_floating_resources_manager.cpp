/*
 * Turns resource gains and costs into labels that rise over the map, and passes task payments on
 * to the manager of the flying icons. A call becomes a routine that spawns one label at a time;
 * Rise finds it a free column, tweens it and records it in the table of live labels, and Return
 * takes it out of there and gives it back to its pool. FreeOffset reads the same table, so a label
 * has to stay in it for exactly as long as it is on show.
 */
#include "fx/floating/fx_floating_resources_manager.h"

#include <algorithm>
#include <cmath>

#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "fx/drops/fx_drop_resources_manager.h"
#include "fx/drops/level_canvas_points.h"
#include "interactables/framework/providers/task_marker_position_provider.h"
#include "interactables/homes/custom_worker_building.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/tasks/task_target.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

namespace {

/// Two labels nearer than this many of their heights may meet on the way up, as they rise at different speeds.
constexpr float MeetingHeights = 3;
/// The gap between two labels side by side, in label heights.
constexpr float SideGap = 0.25f;

/// What the label covers on the canvas: its icon and its text, which may reach beyond its own rectangle.
Rect Covered(SceneObject& label) {
    Rect extent = RectTransform::Of(label).GetWorldRect();
    // Only direct children count. A label spanning 0 to 10 in X with a text child from 8 to 20
    // covers 0 to 20.
    for (const SceneObject* part : label.GetChildren()) {
        if (const auto* rect = part->GetComponent<RectTransform>()) {
            const Rect covered = rect->GetWorldRect();
            extent = extent.Including(covered.Min).Including(covered.Max);
        }
    }
    return extent;
}

/// Whether a label that covers `placed` could meet one that covers `shown`: they share a column, and lie near enough
/// for the faster to catch up.
bool MayMeet(const Rect& placed, const Rect& shown) {
    // Both comparisons are strict, so rectangles that merely touch at an edge do not share a
    // column.
    const bool sharesColumn = placed.Min.X < shown.Max.X && shown.Min.X < placed.Max.X;
    // With a placed height of 40, centres less than 120 apart in Y are too near.
    return sharesColumn && std::abs(placed.Center().Y - shown.Center().Y) < placed.Height() * MeetingHeights;
}

}  // namespace

void FXFloatingResourcesManager::Initialize() {
    _signalBus->Subscribe(this, &FXFloatingResourcesManager::OnTaskCreated);
    _signalBus->Subscribe(this, &FXFloatingResourcesManager::OnTaskResourcesBorrowed);
}

// Routines stop before the labels are taken back, or one could spawn another label after the
// sweep. The table is emptied first, so a Return that still arrives for one of these labels finds
// nothing and does nothing.
void FXFloatingResourcesManager::Dispose() {
    _signalBus->Unsubscribe(this, &FXFloatingResourcesManager::OnTaskCreated);
    _signalBus->Unsubscribe(this, &FXFloatingResourcesManager::OnTaskResourcesBorrowed);
    // The routines would go on taking labels from this level's pools after it has gone.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) {
        routine.Stop();
    }
    for (auto& [label, live] : std::exchange(_labels, {})) {
        live.Rise.Kill();
        live.Return();
    }
}

void FXFloatingResourcesManager::DropResources(Vector3 position, const ResourceStacks& resources, bool /*isGold*/) {
    Start(Show(position, resources, ESign::Plus));
}

void FXFloatingResourcesManager::SpendResources(Vector3 position, const ResourceStacks& resources) {
    Start(Show(position, resources, ESign::Minus));
}

// The stacks are taken by value because the routine reads them again after each pause, when the
// caller's list may be gone.
Routine FXFloatingResourcesManager::Show(Vector3 position, ResourceStacks borrowedResources, ESign sign) {
    for (int index = static_cast<int>(borrowedResources.size()) - 1; index >= 0; --index) {
        const ResourceStack& stack = borrowedResources[static_cast<size_t>(index)];
        if (!IsShown(stack.ResourceType)) {
            // A hidden resource is passed over before the pause, so it leaves no gap in time,
            // though its index still leaves a gap in height.
            continue;
        }
        // The earlier a label starts, the higher it rises.
        const float height = position.Y + static_cast<float>(index + 1) + 1;
        if (sign == ESign::Plus) {
            ShowPlus(position, stack, height);
        } else {
            ShowMinus(position, stack, height);
        }
        co_await Seconds(LabelPause);
    }
}

// The shared pointer keeps the task alive for the routine. The position is read once, so later
// labels do not follow a target that moves.
Routine FXFloatingResourcesManager::Show(std::shared_ptr<Task> task, ResourceStacks borrowedResources, ESign sign) {
    co_await Show(TaskPosition(*task), std::move(borrowedResources), sign);
}

// Handles of finished routines are dropped on each start, which keeps the list from growing
// through the level while Dispose can still stop those that run.
void FXFloatingResourcesManager::Start(Routine routine) {
    std::erase_if(_routines, [](const RoutineHandle& handle) { return handle.IsDone(); });
    _routines.push_back(_asyncManager->StartRoutine(std::move(routine).EndsWith(this)));
}

bool FXFloatingResourcesManager::IsShown(EResourceType type) const {
    // Meta resources and the custom pipeline's own are labelled even where the HUD has no counter for them.
    if (ResourceDescription::IsMetaResource(type) || ResourceDescription::IsCustomPipelineResource(type)) {
        return true;
    }
    // Until the level settings are ready there is no list to ask, so ordinary resources go
    // unlabelled.
    if (!_levelSettingsManager->IsInitialized()) {
        return false;
    }
    const std::vector<EResourceType>& visible = _levelSettingsManager->GetLevelSettings().VisibleResourceTypes;
    return std::ranges::find(visible, type) != visible.end();
}

void FXFloatingResourcesManager::ShowPlus(Vector3 position, const ResourceStack& stack, float height) {
    FXFloatingResource& label = _resourcePool->Spawn(ToCanvas(position), stack);
    label.Object().SetLocalScale({1, 1, 1});
    Rise(label, *_resourcePool, position, height, PlusTime);
}

void FXFloatingResourcesManager::ShowMinus(Vector3 position, const ResourceStack& stack, float height) {
    FXNegativeFloatingResource& label = _resourceNegativePool->Spawn(ToCanvas(position), stack);
    Rise(label, *_resourceNegativePool, position, height, MinusTime);
}

template <class Label>
void FXFloatingResourcesManager::Rise(Label& label, FXPool<UIGameCanvas, Label, Vector3, ResourceStack>& pool,
                                      Vector3 position, float height, float seconds) {
    SceneObject& object = label.Object();
    // The label is put at its start before it is measured, because Covered reads its rectangle
    // where it stands. It is not yet in the table either, or it would be found in its own way.
    object.SetPosition(ToCanvas(position));
    const Vector3 aside{FreeOffset(Covered(object)), 0, 0};
    object.SetPosition(ToCanvas(position) + aside);
    const Vector3 top{position.X, height, position.Z};
    const Tween rise =
        Tweens::Value<Vector3>(this, position, top, seconds,
                               [this, &object, aside](Vector3 point) { object.SetPosition(ToCanvas(point) + aside); })
            .SetTarget(&label)
            .OnComplete([this, &label] { Return(label); });
    _labels[&label] = {rise, [&label, &pool] {
                           // A label that is already back in the pool must not be despawned a
                           // second time.
                           if (pool.IsOut(label)) {
                               pool.Despawn(label);
                           }
                       }};
}

float FXFloatingResourcesManager::FreeOffset(const Rect& covered) const {
    std::vector<Rect> shown;
    for (const auto& [label, live] : _labels) {
        shown.push_back(Covered(label->Object()));
    }
    // A label 80 wide and 40 high gives a step of 80 + 10 = 90, so the offsets tried are 0, 90,
    // -90, 180, -180 and so on.
    const float step = covered.Width() + covered.Height() * SideGap;
    // 0, then one step to the right, one to the left, two to the right, ...
    for (int order = 0;; ++order) {
        const int side = order % 2 == 1 ? (order + 1) / 2 : -order / 2;
        const float offset = static_cast<float>(side) * step;
        const Rect placed{covered.Min + Vector2{offset, 0}, covered.Max + Vector2{offset, 0}};
        if (std::ranges::none_of(shown, [&placed](const Rect& other) { return MayMeet(placed, other); })) {
            return offset;
        }
    }
}

void FXFloatingResourcesManager::Return(Component& label) {
    const auto live = _labels.find(&label);
    if (live == _labels.end()) {
        return;
    }
    // The function is moved out first, since erasing the entry destroys the one stored there. The
    // label is off the table before the pool gets it.
    const std::function<void()> back = std::move(live->second.Return);
    _labels.erase(live);
    back();
}

Vector3 FXFloatingResourcesManager::ToCanvas(Vector3 mapPoint) const {
    // The canvas is an optional dependency; without it the map point is used unchanged.
    return _uiGameCanvas ? LevelCanvasPoints::MapToCanvas(_uiGameCanvas->Object(), mapPoint) : mapPoint;
}

Vector3 FXFloatingResourcesManager::TaskPosition(const Task& task) {
    // A marker position wins over the object's own. A task with no target, or a target with no
    // object, gives the origin.
    const ITaskTarget* target = task.GetTarget();
    if (const auto* marker = dynamic_cast<const ITaskMarkerPositionProvider*>(target)) {
        return marker->GetTaskMarkerPosition();
    }
    const SceneObject* object = target != nullptr ? target->GetSceneObject() : nullptr;
    return object != nullptr ? object->GetPosition() : Vector3{};
}

// The same position serves the cost labels and the icons, so both meet at the task's target.
void FXFloatingResourcesManager::OnTaskCreated(const TaskFirstWorkerAssignedSignal& signal) {
    const Vector3 position = TaskPosition(*signal.Task);
    const ResourceStacks& borrowed = signal.Task->GetBorrowedResources();
    SpendResources(position, borrowed);
    _fxDropResourcesManager->SpendResources(position, borrowed, TaskSpendTime);
}

void FXFloatingResourcesManager::OnTaskResourcesBorrowed(const TaskResourcesBorrowedSignal& signal) {
    // Payments outside the main sublevel, or for a task without a target, show no icons.
    if (_subLevelManager->GetSubLevelType() != ESubLevelType::Main || signal.Task->GetTarget() == nullptr) {
        return;
    }
    const IWorkerProviderBuilding* home =
        _buildingManager->GetBuildingForWorkerType(signal.Task->GetTarget()->GetWorkerType(), ESubLevelType::Main);
    const SceneObject* object = home != nullptr ? home->GetSceneObject() : nullptr;
    if (object == nullptr) {
        // No home provides the task's workers: the icons would have nowhere to go.
        return;
    }
    // A custom worker's home sends them from the home point that it gave its worker.
    const auto* customHome = dynamic_cast<const CustomWorkerBuilding*>(home);
    const SceneObject* customPoint = customHome != nullptr ? customHome->GetCustomHomePosition() : nullptr;
    const Vector3 from = customPoint != nullptr ? customPoint->GetPosition() : object->GetPosition();
    _fxDropResourcesManager->SpendResources(from, signal.Task->GetBorrowedResources(), MulticlickSpendTime);
}

}  // namespace Game
