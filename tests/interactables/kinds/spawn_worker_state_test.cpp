#include <gmock/gmock.h>

#include "map/paths/i_path_graph.h"
#include "map/paths/path_changed_signal.h"
#include "map/workers/i_worker_manager.h"
#include "tests/interactables/kinds/kind_test.h"
#include "workers/worker.h"
#include "workers/worker_facade.h"

namespace Game {
namespace {

/// A hut on the first of two joined way points, on a map with no home for the helper it sends.
class SpawnWorkerStateTest : public Testing::KindTest {
protected:
    SpawnWorkerStateTest() {
        LoadLevel({{0, 0, 0}, {3, 1, 0}});
        Get<GameManager>().ChangeState(GameState::Gameplay);
        IPathGraph& graph = Get<IPathGraph>();
        graph.GetWayPoint(0)->ConnectedWayPoints.push_back(graph.GetWayPoint(1));
    }

    static std::vector<IWorker*> Helpers() { return Get<IWorkerManager>().GetAllWorkersOnAllSubLevel(); }
};

TEST_F(SpawnWorkerStateTest, AFinishedWakingSendsOneHelperToTheNextWayPointAndTellsTheMapOnce) {
    StateController& hut = Spawn("objects/homes/tinker_hut");
    const auto& paths = Record<PathChangedSignal>();
    EXPECT_TRUE(Helpers().empty()) << "nobody comes before the work is done";

    hut.OnInteractionFinished(1);
    ASSERT_EQ(Helpers().size(), 1);
    EXPECT_EQ(paths.size(), 1);
    EXPECT_EQ(Helpers().front()->GetSceneObject()->GetPosition(), (Vector3{3, 1, 0}));
    EXPECT_EQ(hut.GetCurrentStateIndex(), 1);
}

TEST_F(SpawnWorkerStateTest, AHutThatSpawnsOnEntrySendsItsHelperAndMovesOnInTheSameStep) {
    StateController& hut = Spawn("objects/test/open_hut");
    EXPECT_EQ(Helpers().size(), 1);
    EXPECT_EQ(hut.GetCurrentStateIndex(), 1);
}

struct SpawnVariant {
    const char* Template;
    int Look;
    bool InTheCrew;
};

// Each asks for the look 3 and spawns a standard worker. Only the plain spawner hands the look on, and the
// runner's spawner keeps its worker out of the crew, whatever it is asked.
TEST_F(SpawnWorkerStateTest, EachVariantHandsOnTheLookAndJoinsTheCrewAsItsKindSays) {
    const SpawnVariant variants[] = {
        {"objects/homes/tinker_hut", 3, true},
        {"objects/test/flood_shelter", 0, true},
        {"objects/test/runner_hut", 0, false},
    };
    for (const SpawnVariant& variant : variants) {
        SCOPED_TRACE(variant.Template);
        LoadLevel({{0, 0, 0}, {3, 1, 0}}, {{0, 1}});
        Get<GameManager>().ChangeState(GameState::Gameplay);
        StateController& spawner = Spawn(variant.Template);
        const auto& paths = Record<PathChangedSignal>();
        spawner.OnInteractionFinished(1);

        const std::vector<WorkerFacade*> spawned = Scenes::FindComponents<WorkerFacade>(Inactive::Include);
        ASSERT_EQ(spawned.size(), 1);
        EXPECT_EQ(spawned.front()->GetWorkerIndex(), variant.Look);
        EXPECT_EQ(Helpers().size(), variant.InTheCrew ? 1 : 0);
        EXPECT_EQ(spawned.front()->Object().GetPosition(), (Vector3{3, 1, 0}));
        EXPECT_EQ(paths.size(), 1);
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("makes no runner")))
        << "a standard worker takes no runner's orders";
}

}  // namespace
}  // namespace Game
