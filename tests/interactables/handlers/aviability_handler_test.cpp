/*
 * Checks how an object's availability is put together from its path, the stock, frost and light.
 * Each flag follows a signal of its own, from the level bus or, for light, from the object's bus,
 * and the object's bus carries the announcements that the tests record. Recording has to begin
 * before the signals are fired, because a list holds only what comes after it was made. The tests
 * count announcements as well as reading flags, since repeated news must stay silent.
 */
#include "interactables/framework/handlers/aviability_handler.h"

#include <gtest/gtest.h>

#include "engine/container/signal_bus.h"
#include "interactables/framework/object_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/path_changed_signal.h"
#include "map/resources/resource_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_manager.h"
#include "tests/interactables/handlers/handler_test.h"

namespace Game::Fakes {
namespace {

/// The way-point tokens of the path graph's stand-in.
WayPoint* PointAt(int index) {
    // Only the address matters: nothing lives there, so a token may be compared but never
    // dereferenced. Adding one keeps index 0 from being null; index 0 gives 64 and index 3 gives
    // 256.
    return reinterpret_cast<WayPoint*>(static_cast<std::uintptr_t>(index + 1) * 64);
}

class AviabilityHandlerTest : public HandlerTest {
protected:
    AviabilityHandlerTest() {
        AddHome(0);
        Step();
    }

    FakeController& AddWoodcutter(int wayPoint) {
        FakeController& object = AddObject(wayPoint, [](DiContainer& container, SceneObject&) {
            container.Bind<AviabilityHandler>().As<IAviabilityHandler>();
        });
        object.Balance.Cost = {{2, EResourceType::Wood}};
        return object;
    }

    static AviabilityHandler& HandlerOf(FakeController& object) { return GetOf<AviabilityHandler>(object); }
};

TEST_F(AviabilityHandlerTest, EachFlagIsLearntOnItsOwnSignalAndOnlyChangesAreAnnounced) {
    FakeController& object = AddWoodcutter(3);
    const auto& paths = RecordOn<PathAviabilityChangedSignal>(object);
    const auto& stocks = RecordOn<ResourcesAviabilityChangedSignal>(object);
    const auto& combined = RecordOn<AviabilityChangedSignal>(object);
    AviabilityHandler& handler = HandlerOf(object);
    EXPECT_FALSE(handler.IsPathAvailable());

    // The second signal brings the same answer as the first, so one announcement is expected for
    // the two.
    Bus().Fire(PathChangedSignal{});
    Bus().Fire(PathChangedSignal{});
    ASSERT_EQ(paths.size(), 1);
    EXPECT_TRUE(paths[0].Flag);
    // The path is open but the stock hasn't been learnt yet, so the combined answer is still no
    // and there is no change to tell.
    EXPECT_TRUE(combined.empty());

    // The first push reaches the cost of 2 and turns the stock flag on. The second makes it 3,
    // which changes nothing, so the list stays at one.
    Get<ResourceManager>().Push({{2, EResourceType::Wood}});
    Get<ResourceManager>().Push({{1, EResourceType::Wood}});
    ASSERT_EQ(stocks.size(), 1);
    EXPECT_EQ(combined.size(), 1);
    EXPECT_TRUE(handler.IsAvailable());

    // Losing one flag is enough to lose the whole, which gives the second combined announcement
    // after the one for becoming available.
    Graph().SetStatus(0, 3, Path::EPathStatus::Blocked);
    Bus().Fire(PathChangedSignal{});
    EXPECT_FALSE(handler.IsAvailable());
    EXPECT_EQ(combined.size(), 2);
}

TEST_F(AviabilityHandlerTest, FreezingItsOwnWayPointCancelsItsTaskWithoutAnnouncing) {
    AddWorker(1);
    FakeController& object = AddWoodcutter(3);
    object.Balance.Cost = {};
    // The handler tells its own frost from that of others by these points, so the signal for point
    // 5 must pass it by.
    object.Points = {PointAt(3)};
    const auto& combined = RecordOn<AviabilityChangedSignal>(object);
    Bus().Fire(PathChangedSignal{});
    // The cost is empty, yet the push is needed: a change of stock is what makes the handler learn
    // its resource flag.
    Get<ResourceManager>().Push({{1, EResourceType::Wood}});
    ASSERT_TRUE(Get<TaskManager>().TryPushTask(object, false, false));
    const std::shared_ptr<Task> task = Get<TaskManager>().GetTaskForTarget(object);
    AviabilityHandler& handler = HandlerOf(object);
    // Counted after the set-up, so that only announcements caused by frost would raise the number.
    const size_t announced = combined.size();

    Bus().Fire(FrozenStateChangedSignal{.Point = PointAt(5), .Flag = true});
    EXPECT_TRUE(handler.IsFrozenAvailable());

    Bus().Fire(FrozenStateChangedSignal{.Point = PointAt(3), .Flag = true});
    EXPECT_FALSE(handler.IsAvailable());
    EXPECT_EQ(task->GetStatus(), ETaskStatus::Cancelled);

    Bus().Fire(FrozenStateChangedSignal{.Point = PointAt(3), .Flag = false});
    EXPECT_TRUE(handler.IsAvailable());
    // Neither the freeze nor the thaw is announced, though IsAvailable went to false and back.
    // Listeners of the combined signal don't hear of frost.
    EXPECT_EQ(combined.size(), announced);
}

TEST_F(AviabilityHandlerTest, LightCountsOnlyWhenItChanges) {
    FakeController& object = AddWoodcutter(3);
    object.Balance.Cost = {};
    const auto& combined = RecordOn<AviabilityChangedSignal>(object);
    Bus().Fire(PathChangedSignal{});
    Get<ResourceManager>().Push({{1, EResourceType::Wood}});
    ASSERT_EQ(combined.size(), 1);

    // Light counts as present from the start, so being told of it changes nothing. The loss of it
    // below is the first change.
    BusOf(object).Fire(LightChangedSignal{.SignalState = true});
    EXPECT_EQ(combined.size(), 1);
    BusOf(object).Fire(LightChangedSignal{.SignalState = false});
    EXPECT_EQ(combined.size(), 2);
    EXPECT_FALSE(HandlerOf(object).IsAvailable());

    // The signal above left the light flag off. InitializeLight asks the object's light anew, with
    // no signal from the test, and the turn from dark to lit is announced like any other change.
    LightOf(object).IsLit = [](Vector2) { return true; };
    HandlerOf(object).InitializeLight();
    EXPECT_TRUE(HandlerOf(object).IsLightAvailable());
    EXPECT_EQ(combined.size(), 3);
}

TEST_F(AviabilityHandlerTest, OnWayPointsAnyReachableOneKeepsThePath) {
    FakeController& object = AddWoodcutter(3);
    // The object itself stands at 3, whose path stays open throughout. The final false therefore
    // shows that points 4 and 5 are checked in its place.
    object.Points = {PointAt(4), PointAt(5)};
    HandlerOf(object).SetCheckPathOnWayPoint(true);
    Graph().SetStatus(0, 4, Path::EPathStatus::Blocked);

    Bus().Fire(PathChangedSignal{});
    EXPECT_TRUE(HandlerOf(object).IsPathAvailable());

    Graph().SetStatus(0, 5, Path::EPathStatus::Blocked);
    Bus().Fire(PathChangedSignal{});
    EXPECT_FALSE(HandlerOf(object).IsPathAvailable());
}

}  // namespace
}  // namespace Game::Fakes
