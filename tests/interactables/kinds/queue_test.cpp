#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/accumulators/accumulator_state.h"
#include "interactables/kinds/queue/camera_accumulates_queue_component.h"
#include "interactables/kinds/queue/queue_accumulate_state_controller.h"
#include "interactables/kinds/select/actor_state_controller.h"
#include "level/states/game_state_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

TEST(QueuePathTest, TheServingPointGoesInBeforeItsNearestSegmentAndTheLineIsCutIntoSteps) {
    struct Case {
        std::vector<Vector3> line;
        Vector3 serving;
        int servingIndex;
        size_t points;
    };
    const Case cases[] = {
        // Two points: the serving point is the second, wherever it lies.
        {{{0, 0, 0}, {1.5, 0, 0}}, {1.4, 0, 0}, 1, 3},
        {{{-6, 0, 0}, {6, 0, 0}}, {0, 0, 0}, 6, 13},
        // Nearest to the second segment: it goes in before that segment's first point, so the line turns back.
        {{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {6, 0.5, 0}, 6, 13},
    };
    for (const Case& each : cases) {
        const std::vector<QueuePoint> path = QueuePath::Build(each.line, each.serving, {10, 10, 0});
        ASSERT_EQ(path.size(), each.points);
        int target = -1;
        for (const QueuePoint& point : path) {
            EXPECT_EQ(point.Index, &point - path.data());
            if (point.Type == EQueuePointType::Target) {
                EXPECT_EQ(target, -1) << "one serving point";
                target = point.Index;
            }
        }
        EXPECT_EQ(target, each.servingIndex);
        EXPECT_EQ(path.back().Type, EQueuePointType::End);
        EXPECT_EQ(path[static_cast<size_t>(target)].Position, (each.serving + Vector3{10, 10, 0}));
        for (size_t i = 1; i < path.size(); ++i) {
            EXPECT_LE(QueuePath::PlanarDistance(path[i - 1].Position, path[i].Position), 2.01f);
        }
    }
}

/// Three neighbours in a line of 12 units with the serving point in its middle (place 6), served by a counter whose
/// own work serves them, on a map of two way points in play that is told of the level's start.
class QueueTest : public Testing::KindTest {
protected:
    void SetUp() override {
        // The neighbours' own way point, and one far from everybody's.
        LoadLevel({{0, -1, 0}, {0, 8, 0}});
        _corner = &Instantiate(Asset<Template>("objects/test/queue_counter"));
        Step(2);
        Bus().Fire(GameStateChangedSignal{GameState::PreGameplay, GameState::Gameplay});
    }

    QueueAccumulateStateController& Queue() const { return Find<QueueAccumulateStateController>("queue"); }
    StateController& Counter() const { return Find<StateController>("counter"); }
    StateController& Neighbour(const std::string& name) const { return Find<StateController>(name); }
    BaseState& CounterWork() const { return StateOf<BaseState>(Counter(), 0); }
    AccumulatorState& Wants() const { return StateOf<AccumulatorState>(Queue(), 1); }

    /// The neighbour at the counter gets his bowl, as a worker brings it.
    void Serve() const {
        Wants().PreAccumulate({{1, EResourceType::Food}});
        Wants().Accumulate({{1, EResourceType::Food}});
    }

    static void Tell(StateController& target, ETaskStatus status) {
        auto task = std::make_shared<Task>(&target, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);
        Bus().Fire(TaskStatusChangedSignal{task, status});
    }

    void QueueChanged() const { Bus().Fire(StateChangedGlobalSignal{&Queue()}); }

private:
    template <class T>
    T& Find(const std::string& name) const {
        return _corner->Find(name)->RequireComponent<T>();
    }

    SceneObject* _corner = nullptr;
};

TEST_F(QueueTest, TheLineStandsFourPlacesApartAndTheFirstWaitsAtTheCounterForWhatHeWishes) {
    const std::vector<Vector3> line = Queue().GetQueuePath();
    EXPECT_EQ(Neighbour("ann").Object().GetPosition(), line[6]);
    EXPECT_EQ(Neighbour("ben").Object().GetPosition(), line[2]);
    EXPECT_EQ(Neighbour("cid").Object().GetPosition(), line[0]) << "never before the line's start";
    EXPECT_EQ(Queue().CurrentController(), &Neighbour("ann"));
    for (const char* name : {"ann", "ben", "cid"}) {
        EXPECT_EQ(Neighbour(name).GetCurrentStateIndex(), 1) << name << " waits";
    }
    EXPECT_EQ(Wants().GetCostResources(), (ResourceStacks{{1, EResourceType::Food}}));
    EXPECT_TRUE(CounterWork().Interactable);
}

// The counter is switched on once for each neighbour: later changes of the queue leave it as it is, until a cancelled
// task lets the same neighbour switch it on again. Tasks of other objects change nothing.
TEST_F(QueueTest, ANeighbourSwitchesTheCounterOnOnceAndAgainOnlyAfterACancel) {
    CounterWork().Interactable = false;
    QueueChanged();
    EXPECT_FALSE(CounterWork().Interactable);

    Tell(Counter(), ETaskStatus::Running);
    EXPECT_EQ(Neighbour("ann").GetCurrentStateIndex(), 2) << "served as the work starts";
    Tell(Queue(), ETaskStatus::Cancelled);
    Tell(Neighbour("ann"), ETaskStatus::Cancelled);
    EXPECT_EQ(Neighbour("ann").GetCurrentStateIndex(), 2);

    Tell(Counter(), ETaskStatus::Cancelled);
    EXPECT_EQ(Neighbour("ann").GetCurrentStateIndex(), 1) << "waits again";
    QueueChanged();
    EXPECT_TRUE(CounterWork().Interactable);
}

TEST_F(QueueTest, EachServedNeighbourWalksOffAsTheNextWalksUpAndTheLastIsNotPutBackToHisWalk) {
    Queue().MoveSpeedMultiplier = 2;
    Serve();
    EXPECT_EQ(Neighbour("ann").GetCurrentStateIndex(), 0) << "walks off";
    EXPECT_EQ(Neighbour("ben").GetCurrentStateIndex(), 0) << "walks up";
    EXPECT_EQ(Queue().CurrentController(), &Neighbour("ben"));
    EXPECT_EQ(Queue().GetCurrentStateIndex(), 0);

    // Four places to the counter at twice the speed: two seconds.
    StepSeconds(1.8);
    EXPECT_EQ(Queue().GetCurrentStateIndex(), 0);
    StepSeconds(0.4);
    EXPECT_EQ(Queue().GetCurrentStateIndex(), 1) << "he stands at the counter and wishes";
    EXPECT_EQ(Neighbour("ben").GetCurrentStateIndex(), 1);
    EXPECT_EQ(Neighbour("ben").Object().GetPosition(), Queue().GetQueuePath()[6]);

    Serve();
    StepSeconds(3.2);
    ASSERT_EQ(Queue().CurrentController(), &Neighbour("cid"));
    ASSERT_EQ(Queue().GetCurrentStateIndex(), 1);
    Serve();
    EXPECT_EQ(Neighbour("cid").GetCurrentStateIndex(), 1) << "the last of the line walks off as he is";
    StepSeconds(4);
    EXPECT_EQ(Neighbour("cid").Object().GetPosition(), Queue().GetQueuePath().back());
    EXPECT_EQ(Queue().GetCurrentStateIndex(), 0) << "nobody steps up";
}

// The wish collects only what the counter's worker brings: a served neighbour leaves it shut to taps for the next, so
// that nobody can hand the next his bowl straight from the stock while the counter's worker carries one to him.
TEST_F(QueueTest, TheWishTakesNoTapForTheNextNeighbourEither) {
    EXPECT_FALSE(Queue().IsInteractable());
    Serve();
    ASSERT_TRUE(StepUntil([this] { return Queue().GetCurrentStateIndex() == 1; }, 10));
    EXPECT_EQ(Queue().CurrentController(), &Neighbour("ben"));
    EXPECT_FALSE(Queue().IsInteractable());
}

TEST_F(QueueTest, APausedGameHoldsTheWalkersWhereTheyAre) {
    Serve();
    StepSeconds(1);
    const Vector3 at = Neighbour("ben").Object().GetPosition();
    Bus().Fire(GamePauseChangedSignal{true});
    StepSeconds(3);
    EXPECT_EQ(Neighbour("ben").Object().GetPosition(), at);
    Bus().Fire(GamePauseChangedSignal{false});
    StepSeconds(4);
    EXPECT_EQ(Neighbour("ben").Object().GetPosition(), Queue().GetQueuePath()[6]);
}

// A walker's links to the way points are his own: when the queue has changed its current neighbour while he walked
// up, the end of his walk frees them of him, not of the neighbour who is current by then.
TEST_F(QueueTest, AWalkFreesTheWayPointsOfItsOwnWalkerWhoeverIsCurrentAtItsEnd) {
    WayPoint& point = *Scenes::FindComponents<WayPoint>().back();
    ASSERT_EQ(point.Object().GetPosition(), (Vector3{0, 8, 0}));
    Queue()._blockedPointBeforeController = {&point};
    Serve();
    ASSERT_TRUE(point.IsAttached(Neighbour("ben").Object()));
    // The queue goes round once more while he is on his way: he turns back, and the next walks up.
    Queue().NextState();
    Serve();
    ASSERT_EQ(Queue().CurrentController(), &Neighbour("cid"));
    StepSeconds(10);
    EXPECT_FALSE(point.IsAttached(Neighbour("ben").Object()));
    EXPECT_FALSE(point.IsAttached(Neighbour("cid").Object()));
}

/// Two actors in a line served by a queue that walks them itself, on a map in play.
class ActorQueueTest : public Testing::KindTest {
protected:
    void SetUp() override {
        LoadLevel({{0, -1, 0}, {0, 8, 0}});
        _line = &Instantiate(Asset<Template>("objects/test/actor_line"));
        Step(2);
        Bus().Fire(GameStateChangedSignal{GameState::PreGameplay, GameState::Gameplay});
        StepSeconds(8);
    }

    ActorStateController& Actor(const std::string& name) const {
        return _line->Find(name)->RequireComponent<ActorStateController>();
    }
    QueueAccumulateController& Queue() const {
        return _line->Find("queue")->RequireComponent<QueueAccumulateController>();
    }
    AccumulatorState& Wants() const { return StateOf<AccumulatorState>(Queue(), 1); }
    void Bring() const {
        Wants().PreAccumulate({{1, EResourceType::Food}});
        Wants().Accumulate({{1, EResourceType::Food}});
    }
    float X(const std::string& name) const { return Actor(name).Object().GetPosition().X; }

    SceneObject* _line = nullptr;
};

TEST_F(ActorQueueTest, AnActorShowsWhatItGotThenRunsOffAtItsOwnPace) {
    ASSERT_EQ(Queue().GetCurrentStateIndex(), 1) << "ann stands at the counter";
    Bring();
    EXPECT_TRUE(Actor("ann").HasFirstResource()) << "the first bowl of two draws her reaction";
    Bring();
    const float start = X("ann");
    StepSeconds(1.2);
    EXPECT_EQ(X("ann"), start) << "she slurps before she goes";
    StepSeconds(0.4);
    EXPECT_EQ(StateOf<BaseState>(Actor("ann"), Actor("ann").GetCurrentStateIndex()).Object().GetName(), "Running")
        << "her slurp of 1.4 s is over";
    // Then six units in twice the queue's time, 2.5 s doubled, evenly.
    StepSeconds(2.5);
    EXPECT_NEAR(X("ann"), start + 6 * 2.7f / 5, 0.3f);
    StepSeconds(3);
    EXPECT_EQ(_line->Find("ann"), nullptr) << "she is gone at the end";
}

}  // namespace
}  // namespace Game
