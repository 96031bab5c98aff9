/*
 * Checks which outline an object gets from the handler installed on it: red, green or none. A fake
 * pool remembers what is shown for each provider, and OutlineOf reads it back. Resource and path
 * flags arrive on the object's own bus, while drags, bonuses and path changes arrive on the shared
 * one, and workers, tasks and resources change through their services. Setting a field on a double
 * notifies nobody, so a test changes the field first and then fires a signal that makes the
 * handler look again.
 */
#include "interactables/framework/handlers/multiclick_outline_handler.h"

#include <map>
#include <optional>

#include <gtest/gtest.h>

#include "engine/container/di_container.h"
#include "fx/outline/i_fx_outline_manager.h"
#include "interactables/framework/handlers/custom_return_outline_handler.h"
#include "interactables/framework/handlers/droppable_outline_handler.h"
#include "interactables/framework/handlers/outline_handler.h"
#include "interactables/framework/handlers/several_worker_outline_handler.h"
#include "interactables/framework/object_signals.h"
#include "map/input/input_signals.h"
#include "map/resources/resource_manager.h"
#include "map/tasks/task_manager.h"
#include "meta/bonuses/bonus_signals.h"
#include "tests/interactables/handlers/handler_test.h"

namespace Game::Fakes {
namespace {

/// The outline that each object shows now; none when hidden.
class FakeOutlinePool final : public Service, public IFXOutlineManager {
public:
    // Keyed by the provider's address, so a second Show replaces the colour and hiding an object
    // that shows nothing does nothing.
    std::map<const IOutlineProvider*, FXOutline::EOutlineType> Shown;

    void Show(IOutlineProvider& provider, FXOutline::EOutlineType type) override { Shown[&provider] = type; }
    void Hide(IOutlineProvider& provider) override { Shown.erase(&provider); }
};

using Outline = std::optional<FXOutline::EOutlineType>;
constexpr Outline Red = FXOutline::EOutlineType::Red;
constexpr Outline Green = FXOutline::EOutlineType::Green;

class MulticlickOutlineHandlerTest : public HandlerTest {
protected:
    MulticlickOutlineHandlerTest() { AddHome(0); }

    template <class Handler = MulticlickOutlineHandler>
    FakeController& AddOutlined(int wayPoint, int workerCount = 1) {
        FakeController& object = AddObject(wayPoint, [](DiContainer& container, SceneObject&) {
            container.Bind<FakeOutlinePool>().As<IFXOutlineManager>();
            container.Bind<Handler>();
        });
        // Changed before the signal goes out, so that a handler looking again on that signal sees
        // the new worker count.
        object.Balance.WorkerCount = workerCount;
        BusOf(object).Fire(ResourcesAviabilityChangedSignal{.Flag = true});
        return object;
    }

    static Outline OutlineOf(FakeController& object) {
        const auto& shown = GetOf<FakeOutlinePool>(object).Shown;
        // The controller's pointer converts to its outline interface here, which gives the same
        // address that Show stored as the key.
        const auto found = shown.find(&object);
        return found != shown.end() ? Outline(found->second) : std::nullopt;
    }
};

TEST_F(MulticlickOutlineHandlerTest, TooFewWorkersOfItsKindShowRedUntilAnotherIsMade) {
    AddWorker(1);
    FakeController& object = AddOutlined(3, 2);
    Bus().Fire(PathChangedSignal{});
    EXPECT_EQ(OutlineOf(object), Red);

    // The test fires nothing after this, so the arrival of the worker must itself turn one of two
    // into two of two and red into green.
    AddWorker(2);

    EXPECT_EQ(OutlineOf(object), Green);
}

TEST_F(MulticlickOutlineHandlerTest, ItsOwnTaskAndADragHideIt) {
    AddWorker(1);
    FakeController& object = AddOutlined(3);
    AddWorker(2);
    ASSERT_EQ(OutlineOf(object), Green);

    // The task goes through the manager and not through a tap, and the outline must follow both
    // the push and the cancel without a further signal from the test.
    ASSERT_TRUE(Get<TaskManager>().TryPushTask(object, false, false));
    EXPECT_EQ(OutlineOf(object), std::nullopt);
    ASSERT_TRUE(Get<TaskManager>().TryCancelTask(object, false));
    EXPECT_EQ(OutlineOf(object), Green);

    Bus().Fire(WorkerDragedSignal{});
    EXPECT_EQ(OutlineOf(object), std::nullopt);
    Bus().Fire(WorkerDropedSignal{});
    EXPECT_EQ(OutlineOf(object), Green);
}

TEST_F(MulticlickOutlineHandlerTest, NoOutlineWhereNoWorkerCanWalk) {
    FakeController& object = AddOutlined(3);
    AddWorker(1);
    // The only worker stands at 1 and the object at 3. Resources and worker count are sufficient,
    // so the blocked way alone accounts for the missing outline.
    Graph().SetStatus(1, 3, Path::EPathStatus::Blocked);

    Bus().Fire(PathChangedSignal{});

    EXPECT_EQ(OutlineOf(object), std::nullopt);
}

TEST_F(MulticlickOutlineHandlerTest, WhereTasksWaitForFreeWorkersTooFewHideIt) {
    // Switched off before the object is built. From here on workers who are not free count as
    // missing, and too few of them hide the outline instead of turning it red.
    Get<TaskManager>().DisablePrediction();
    AddWorker(1);
    FakeController& object = AddOutlined<OutlineHandler>(3, 2);
    EXPECT_EQ(OutlineOf(object), std::nullopt);
    BusOf(object).Fire(PathAviabilityChangedSignal{.Flag = true});
    Bus().Fire(PathChangedSignal{});
    // One free and one busy worker do not make the two that are needed, so the outline stays
    // hidden until another free one comes.
    AddWorker(2, EWorkerState::Busy);
    EXPECT_EQ(OutlineOf(object), std::nullopt);

    AddWorker(2);
    EXPECT_EQ(OutlineOf(object), Green);

    // With enough free workers, missing resources give red and do not hide the outline.
    BusOf(object).Fire(ResourcesAviabilityChangedSignal{.Flag = false});
    EXPECT_EQ(OutlineOf(object), Red);
}

TEST_F(MulticlickOutlineHandlerTest, InACarryingStateAnEntirelyMissingCostHidesIt) {
    AddWorker(1);
    FakeController& object = AddObject(3, [](DiContainer& container, SceneObject&) {
        container.Bind<FakeOutlinePool>().As<IFXOutlineManager>();
        // The controller double always reports state index 0, so this list makes its one state a
        // listed one.
        container.BindValue(std::vector<int>{0}).WithId(std::string(CustomReturnOutlineHandler::StatesId));
        container.Bind<CustomReturnOutlineHandler>();
    });
    object.Balance.Cost = {{2, EResourceType::Wood}, {1, EResourceType::Food}};
    AddWorker(2);
    EXPECT_EQ(OutlineOf(object), std::nullopt);

    // The cost is two wood and one food. With nothing in store the outline is hidden; one wood is
    // still too little, but the cost is no longer missing entirely, so red appears.
    Get<ResourceManager>().Push({{1, EResourceType::Wood}});

    EXPECT_EQ(OutlineOf(object), Red);
}

TEST_F(MulticlickOutlineHandlerTest, AHiddenDropTargetShowsOnlyWhileAWorkerOfItsKindIsDraggedAndRedOnceFull) {
    AddWorker(1);
    FakeController& well = AddObject(3, [](DiContainer& container, SceneObject& root) {
        container.Bind<FakeOutlinePool>().As<IFXOutlineManager>();
        container.BindNewComponent<FakeDropTarget>(root).As<IDroppableTarget>();
        container.Bind<DroppableOutlineHandler>();
    });
    BusOf(well).Fire(PathAviabilityChangedSignal{.Flag = true});
    BusOf(well).Fire(ResourcesAviabilityChangedSignal{.Flag = true});
    auto& target = GetOf<FakeDropTarget>(well);
    DraggedWorker dragged;
    // The type is written before the signal goes out, because the signal carries only a pointer to
    // this local double.
    const auto drag = [&](EWorkerType type) {
        dragged.Type = type;
        Bus().Fire(WorkerDragedSignal{.Facade = &dragged});
    };
    EXPECT_EQ(OutlineOf(well), std::nullopt);
    drag(EWorkerType::Dinosaur);
    EXPECT_EQ(OutlineOf(well), std::nullopt);

    drag(EWorkerType::Worker);
    EXPECT_EQ(OutlineOf(well), Green);
    // One worker inside fills the target. The drag is repeated because the field change alone does
    // not reach the handler.
    target.Inside = 1;
    drag(EWorkerType::Worker);
    EXPECT_EQ(OutlineOf(well), Red);
    Bus().Fire(WorkerDropedSignal{});
    EXPECT_EQ(OutlineOf(well), std::nullopt);

    // Out of its drop state it is outlined as any object.
    target.IsDroppable = false;
    BusOf(well).Fire(StateChangedSignal{});
    EXPECT_EQ(OutlineOf(well), Green);
}

TEST_F(MulticlickOutlineHandlerTest, ASeveralWorkerObjectShowsWhileItHasRoomAndTurnsGreenOnceAWorkerIsThere) {
    AddWorker(1);
    FakeController& object = AddObject(3, [](DiContainer& container, SceneObject& root) {
        container.Bind<FakeOutlinePool>().As<IFXOutlineManager>();
        container.BindNewComponent<FakeDropTarget>(root).As<IWorkerHandlerProvider>();
        container.Bind<SeveralWorkerOutlineHandler>();
    });
    object.Balance.WorkerCount = 2;
    BusOf(object).Fire(PathAviabilityChangedSignal{.Flag = true});
    EXPECT_EQ(OutlineOf(object), Red);

    auto& spots = GetOf<FakeDropTarget>(object);
    spots.Inside = 1;
    // Any signal that the handler listens to would do; this one makes it count the workers inside
    // again. With one of two places taken it is green, and with two of two there is no room left
    // and no outline.
    Bus().Fire(StopBonusSignal{.BonusType = BonusType::CancelTask});
    EXPECT_EQ(OutlineOf(object), Green);

    spots.Inside = 2;
    Bus().Fire(StopBonusSignal{.BonusType = BonusType::CancelTask});
    EXPECT_EQ(OutlineOf(object), std::nullopt);
}

}  // namespace
}  // namespace Game::Fakes
