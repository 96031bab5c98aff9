/*
 * Plays a booster's upgrade on one building as a single coroutine: an icon is tweened from the
 * view's centre to the building, then the building jumps under dust. The tween sequence and the
 * coroutine meet through a shared flag, which the sequence sets on landing and the coroutine
 * polls. Two signals with the same task bracket the jumps, Running on landing and Finished after
 * the last one, and the caller's callback follows the second. If the icon leaves the pool before
 * it lands, the coroutine ends without Finished or the callback.
 */
#include "fx/upgrade/fx_upgrade_building.h"

#include <memory>

#include "content/icons/ui_icon_locator.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "fx/common/random_points.h"
#include "fx/drops/level_canvas_points.h"
#include "fx/dust/fx_dust_manager.h"
#include "interactables/framework/base_state.h"
#include "interactables/framework/state_controller.h"
#include "map/buildings/building.h"
#include "map/tasks/task.h"
#include "meta/boosters/upgrade_building_signal.h"
#include "ui/level/canvas/ui_game_canvas.h"

namespace Game {

namespace {

constexpr std::string_view BuildIcon = "Build";
/// How far the flight's middle strays from the straight way.
constexpr float FlightJitter = 3;

}  // namespace

Routine FXUpgradeBuilding::Show(IBuilding& building, Callback callbackAction) {
    // The object goes along as a weak handle, which Play tests before each use, since it may
    // vanish during the waits.
    return Play(building, Weak<SceneObject>(building.GetSceneObject()), std::move(callbackAction));
}

Routine FXUpgradeBuilding::Play(IBuilding& building, Weak<SceneObject> buildingObject, Callback callbackAction) {
    const Vector3 origin = LevelCanvasPoints::ViewCentre();
    // Without a building object the icon flies back to where it began, so the show keeps its
    // length and its signals.
    const Vector3 target = buildingObject ? buildingObject->GetPosition() : origin;
    FXDroppableResource& item =
        _resourcePool->Spawn(ToCanvas(origin), ResourceStack{}, FXDroppableResource::EType::Mixed);
    _uiIconLocator->GetIconToStringAsync(std::string(BuildIcon),
                                         [item = Weak<FXDroppableResource>(&item)](Asset<Sprite> sprite) {
                                             if (item) {
                                                 item->GetImage().SetSprite(std::move(sprite));
                                             }
                                         });

    // The bar over the building knows the show by this record alone; its creation time is the bar's length.
    const auto task = std::make_shared<Task>(dynamic_cast<ITaskTarget*>(&building), ResourceStacks{ResourceStack{}},
                                             BarTime, ETaskPriority::Low, false, ETaskType::Sync);
    // Shared by the sequence's callback and the wait below; it lives on the heap because either
    // may outlast the other.
    auto isFinished = std::make_shared<bool>(false);
    SceneObject* object = &item.Object();
    // From (0, 0, 0) to (10, 4, 0) the midpoint is (5, 2, 0), moved by up to 3 units at random.
    const Vector3 middle = (origin + target) / 2 + RandomInsideUnitSphere() * FlightJitter;
    // The steps run one after another: 0.5 s up to five times the size, 0.5 s back to 1 and 1 s of
    // flight, so the icon lands after 2 s.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(this, object, SwellScale, SwellTime))
        .Append(Tweens::Scale(this, object, 1, SwellTime))
        .Append(Tweens::Path(this, object, {ToCanvas(middle), ToCanvas(target)}, FlightTime))
        .OnComplete([this, item = Weak<FXDroppableResource>(&item), task, isFinished] {
            if (item && _resourcePool->IsOut(*item)) {
                _resourcePool->Despawn(*item);
            }
            _signalBus->Fire(FXUpgradeBuildingSignal{.Task = task, .Status = ETaskStatus::Running});
            *isFinished = true;
        });
    // Leaving the level takes the icon back with its pool before it lands; the show then ends there.
    const Weak<FXDroppableResource> weakItem(&item);
    co_await Until{
        [this, isFinished, weakItem] { return *isFinished || !weakItem || !_resourcePool->IsOut(*weakItem); }};
    // A landing returns the icon to the pool as well, so only the flag tells it from an early end.
    if (!*isFinished) {
        co_return;
    }

    // The dust is known by the building's object; it is taken back by that even when the object has gone since.
    const SceneObject* dusted = buildingObject.Get();
    if (buildingObject) {
        _fxDustManager->Show(*buildingObject);
    }
    // Stays null when the building is no StateController or its current state is no BaseState; the
    // loop then only waits.
    BaseState* state = nullptr;
    if (auto* controller = dynamic_cast<StateController*>(&building); controller && buildingObject) {
        state = dynamic_cast<BaseState*>(controller->GetCurrentState());
    }
    // The pauses are kept even with nothing to jump: 4 times 0.5 s is the 2 s of BarTime, so
    // Finished comes as the bar runs out. A change to Jumps or JumpPause needs a matching BarTime.
    for (int jump = 0; jump < Jumps; ++jump) {
        if (state && buildingObject) {
            state->Jump();
        }
        co_await Seconds(JumpPause);
    }
    if (dusted != nullptr) {
        _fxDustManager->Hide(*dusted);
    }
    _signalBus->Fire(FXUpgradeBuildingSignal{.Task = task, .Status = ETaskStatus::Finished});
    callbackAction();
}

Vector3 FXUpgradeBuilding::ToCanvas(Vector3 mapPoint) const {
    return _uiGameCanvas ? LevelCanvasPoints::MapToCanvas(_uiGameCanvas->Object(), mapPoint) : mapPoint;
}

}  // namespace Game
