/*
 * Tests the path graph on small hand-made levels: searching, blocking, caching, lookups, weights,
 * the preview, the seeker and debug drawing. A test may first set Fill, Installers or the configs,
 * for they take effect while the scene loads. LoadGraph then creates the way points, links them by
 * index and resolves the graph. Points keeps them in order of creation, so the number passed to a
 * search is also the index in Points, and walks are compared by the way points' addresses.
 */
#include "map/paths/path_graph.h"

#include <limits>

#include "core/context/configs.h"
#include "engine/text/world_text.h"
#include "map/debug/visual_debug_manager.h"
#include "map/paths/path_changed_signal.h"
#include "map/paths/path_seeker.h"
#include "map/paths/path_target.h"
#include "map/paths/teleport.h"
#include "map/paths/way_point.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

using namespace testing;
using Status = Path::EPathStatus;

// Reports itself open at all times, which is what hides preview dots in the test that uses it.
class OpenTeleport final : public ITeleport {
public:
    void Teleported(IAIFacade& /*worker*/) override {}
    bool IsAvailability() const override { return true; }
};

class PathGraphTest : public Testing::GameTest {
protected:
    void SetUp() override { LoadInstallers({}); }

    /// Way points at the positions, linked one way only: the graph makes every link two-way.
    PathGraph& LoadGraph(const std::vector<Vector3>& positions, const std::vector<std::pair<int, int>>& links) {
        Testing::LoadLevelScene(Installers, [&](SceneObject& root) {
            for (const Vector3& position : positions) {
                SceneObject& object = SceneObject::CreateDormant("WayPoint", &root);
                object.SetPosition(position);
                // Appends without clearing, so a test that loads several graphs has to empty
                // Points before each.
                Points.push_back(&object.AddComponent<WayPoint>());
            }
            for (const auto& [from, to] : links) {
                Points[from]->ConnectedWayPoints.push_back(Points[to]);
            }
            // Runs once the points and links exist, so Fill may index Points, and before the graph
            // is resolved, so the graph sees what Fill attached.
            if (Fill) {
                Fill(root);
            }
        });
        return Get<PathGraph>();
    }

    /// A road of five points along x, with a detour from 1 over 5 to 3 that is `detour` units above the road.
    PathGraph& LoadRoadWithDetour(float detour) {
        // From 1 to 3 the road measures 2. The detour's two legs come to about 2.83 with `detour`
        // 1, and to about 202 with 101.
        return LoadGraph({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, detour}},
                         {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {1, 5}, {5, 3}});
    }

    static SceneObject& Obstacle() { return SceneObject::Create("Obstacle"); }

    static std::vector<WayPoint*> Walk(const PathPtr& path) { return path->WayPoints; }

    std::vector<WayPoint*> Points;
    std::function<void(SceneObject& root)> Fill;
    // The debug tests insert their installer ahead of this one, and the scene adds them in list
    // order.
    std::vector<std::string> Installers{"PathServiceInstaller"};
};

TEST_F(PathGraphTest, AnObstacleIsPassedByADetourShorterThanAHundredUnitsAndBlocksWithout) {
    struct Case {
        float Detour;
        Status Expected;
        std::vector<int> Walk;
    };
    // A blocked search still returns a walk: with the detour too long, it is the plain road
    // straight through the occupied point 2.
    const Case cases[] = {
        {1, Status::Ok, {0, 1, 5, 3, 4}},
        {101, Status::Blocked, {0, 1, 2, 3, 4}},
    };
    for (const Case& each : cases) {
        // Left in place, the points of the previous case would keep the low indices, and the new
        // links would join those instead.
        Points.clear();
        PathGraph& graph = LoadRoadWithDetour(each.Detour);
        graph.ToggleSceneObjectAttachment(*Points[2], Obstacle(), true);

        const PathPtr path = graph.SearchPath(0, 4, false);

        std::vector<WayPoint*> expected;
        for (const int index : each.Walk) {
            expected.push_back(Points[index]);
        }
        EXPECT_EQ(path->PathStatus, each.Expected) << each.Detour;
        EXPECT_EQ(Walk(path), expected) << each.Detour;
        EXPECT_EQ(path->Vector3Points.back(), Vector3(4, 0));
    }
}

TEST_F(PathGraphTest, ThePlainTestLetsTheEndsBeOccupiedAndTheFullTestDoesNot) {
    PathGraph& graph = LoadGraph({{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2}});
    graph.ToggleSceneObjectAttachment(*Points[0], Obstacle(), true);
    graph.ToggleSceneObjectAttachment(*Points[2], Obstacle(), true);

    EXPECT_EQ(graph.SearchPath(0, 2, false)->PathStatus, Status::Ok);
    EXPECT_TRUE(graph.IsPathOk(0, 2));
    EXPECT_EQ(graph.SearchPathFull(0, 2, false)->PathStatus, Status::Blocked);
    // The positions fall to the nearest way points, 0 and 1. Point 1 is free, so it is the
    // occupied start that blocks.
    EXPECT_EQ(graph.SearchPathFull(Vector3(0.2f, 0.1f), Vector3(1.1f, 0), false)->PathStatus, Status::Blocked);

    // A search from an occupied point to itself succeeds in the plain test, with that one point as
    // the walk and no length.
    const PathPtr still = graph.SearchPath(2, 2, false);
    EXPECT_EQ(still->PathStatus, Status::Ok);
    EXPECT_THAT(Walk(still), ElementsAre(Points[2]));
    EXPECT_EQ(still->Length(), 0);

    // With no way around it, an occupied point between the ends fails the plain test too.
    graph.ToggleSceneObjectAttachment(*Points[1], Obstacle(), true);
    EXPECT_FALSE(graph.IsPathOk(0, 2));
    EXPECT_EQ(graph.SearchPath(0, 2, false)->PathStatus, Status::Blocked);
}

TEST_F(PathGraphTest, OnlyAnAttachmentThatTakesEffectEmptiesTheCacheAndIsAnnounced) {
    // The fourth point has no links, so it serves as the unreachable end further down.
    PathGraph& graph = LoadGraph({{0, 0}, {1, 0}, {2, 0}, {9, 9}}, {{0, 1}, {1, 2}});
    const auto& changes = Record<PathChangedSignal>();
    SceneObject& obstacle = Obstacle();
    const PathPtr first = graph.SearchPath(0, 2, false);

    // Getting the same pointer back shows that the path came from the cache. The way from 2 to 0
    // is a path of its own.
    EXPECT_EQ(graph.SearchPath(0, 2, false), first);
    EXPECT_NE(graph.SearchPath(2, 0, false), first);
    // The obstacle was never attached, so detaching it changes nothing: the cached path survives
    // and no signal is sent.
    graph.ToggleSceneObjectAttachment(*Points[1], obstacle, false);
    EXPECT_EQ(graph.SearchPath(0, 2, false), first);
    EXPECT_THAT(changes, IsEmpty());

    graph.ToggleSceneObjectAttachment(*Points[1], obstacle, true);
    // The repeated attachment is ignored: one signal is recorded for the two calls, and a single
    // detachment later leaves the point empty.
    graph.ToggleSceneObjectAttachment(*Points[1], obstacle, true);
    const PathPtr blocked = graph.SearchPath(0, 2, false);
    EXPECT_NE(blocked, first);
    EXPECT_EQ(blocked->PathStatus, Status::Blocked);
    EXPECT_EQ(changes.size(), 1);

    graph.ToggleSceneObjectAttachment(*Points[1], obstacle, false);
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(Points[1]->GetSceneObjectsCount(), 0);

    // An unreachable end is searched again every time, and never wins on length.
    const PathPtr lost = graph.SearchPath(0, 3, false);
    EXPECT_EQ(lost->PathStatus, Status::NotFound);
    EXPECT_THAT(Walk(lost), IsEmpty());
    EXPECT_EQ(lost->Length(), std::numeric_limits<float>::max());
    EXPECT_NE(graph.SearchPath(0, 3, false), lost);
    EXPECT_FALSE(graph.IsPathOk(0, 3));
}

TEST_F(PathGraphTest, OfTwoEqualWaysTheCollectionTakesTheNeighbourFirstInTheLinks) {
    // A diamond from 0 to 3 over 1 or 2, both of one length. The links of 3 come in the order of the data.
    struct Case {
        std::vector<std::pair<int, int>> Links;
        int Middle;
    };
    // Each way is two links of about 1.41, so length cannot decide. Point 0 lists 1 before 2 in
    // both cases; only the order at point 3 differs, and the middle point follows it.
    const Case cases[] = {
        {{{0, 1}, {0, 2}, {1, 3}, {2, 3}}, 1},
        {{{0, 1}, {0, 2}, {3, 2}, {3, 1}}, 2},
    };
    for (const Case& each : cases) {
        Points.clear();
        PathGraph& graph = LoadGraph({{0, 0}, {1, 1}, {1, -1}, {2, 0}}, each.Links);

        EXPECT_THAT(Walk(graph.SearchPath(0, 3, false)), ElementsAre(Points[0], Points[each.Middle], Points[3]));
    }
}

TEST_F(PathGraphTest, TheAverageLinkLeavesOutLongJumps) {
    struct Case {
        std::vector<Vector3> Positions;
        std::vector<std::pair<int, int>> Links;
        float Expected;
    };
    // In the second case the links measure 1 and 10, and leaving out the 10 gives 1, where the
    // plain mean would be 5.5. In the third they measure 2 and 4, which gives 3. Without links the
    // average is 0.
    const Case cases[] = {
        {{{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2}}, 1},
        {{{0, 0}, {1, 0}, {11, 0}}, {{0, 1}, {1, 2}}, 1},
        // No link is short enough to start the running mean: the plain mean of the links stands in.
        {{{0, 0}, {2, 0}, {6, 0}}, {{0, 1}, {1, 2}}, 3},
        {{{0, 0}, {2, 0}}, {}, 0},
    };
    for (const Case& each : cases) {
        Points.clear();
        EXPECT_FLOAT_EQ(LoadGraph(each.Positions, each.Links).AverageDistanceBetweenPoints(), each.Expected);
    }
}

TEST_F(PathGraphTest, FindsWayPointsByPlaceAndByWhatIsAttached) {
    PathGraph& graph = LoadGraph({{0, 0}, {2, 0}, {2, 0}, {5, 0}}, {{0, 1}, {1, 2}, {2, 3}});
    // Changed after the graph was built, so the search for a main way point has to read the type
    // when it is called.
    Points[0]->Type = EWayPointType::Additional;
    SceneObject& obstacle = Obstacle();
    graph.ToggleSceneObjectAttachment(*Points[2], obstacle, true);
    graph.ToggleSceneObjectAttachment(*Points[3], obstacle, true);

    // Points 1 and 2 lie at the same place, and the earlier one is returned. A z of 50 does not
    // keep it from being found.
    EXPECT_EQ(graph.GetWayPoint(Vector3(1.9f, 0, 50)), Points[1]);
    EXPECT_EQ(graph.GetWayPoint(Vector3(-0.4f, 0)), Points[0]);
    // Point 0 is only 0.4 away but is Additional, so the lookup passes over it to point 1, 2.4
    // away.
    EXPECT_EQ(graph.GetMainWayPoint(Vector3(-0.4f, 0)), Points[1]);
    // The obstacle stands on 2 and 3: the single lookup gives the first, the plural one gives both
    // in order.
    EXPECT_EQ(graph.GetWayPoint(obstacle), Points[2]);
    EXPECT_THAT(graph.GetWayPoints(obstacle), ElementsAre(Points[2], Points[3]));
    EXPECT_EQ(graph.GetWayPointIndex(obstacle), 2);
    // A way point's own scene object is found as well, not only what is attached to it.
    EXPECT_EQ(graph.GetWayPointIndex(Points[3]->Object()), 3);
    EXPECT_EQ(graph.GetWayPointIndex(Obstacle()), -1);
    EXPECT_EQ(graph.GetWayPoint(4), nullptr);
    EXPECT_EQ(graph.GetWayPoint(-1), nullptr);
    EXPECT_EQ(graph.GetWayPoint(Obstacle()), nullptr);
    // The -1 that a failed index lookup returns may go straight into a search, which answers
    // NotFound.
    EXPECT_EQ(graph.SearchPath(-1, 2, false)->PathStatus, Status::NotFound);
}

TEST_F(PathGraphTest, AnEmptyGraphFindsNothing) {
    PathGraph& graph = LoadGraph({}, {});

    EXPECT_EQ(graph.GetWayPoint(Vector3(1, 1)), nullptr);
    // Even with no way point to start from, the search returns a path whose status can be read.
    EXPECT_EQ(graph.SearchPath(Vector3(1, 1), Vector3(2, 2), false)->PathStatus, Status::NotFound);
    EXPECT_EQ(graph.AverageDistanceBetweenPoints(), 0);
}

TEST_F(PathGraphTest, TheGraphDropsLinksToWhatIsGone) {
    SceneObject* gone = nullptr;
    Fill = [&](SceneObject& root) {
        gone = &SceneObject::CreateDormant("Gone", &root);
        // One entry is null from the start and the other is destroyed right after being attached;
        // the graph must drop both while it is built.
        Points[1]->ConnectedSceneObjects = {nullptr, gone};
        gone->DestroyNow();
    };
    PathGraph& graph = LoadGraph({{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2}});

    EXPECT_EQ(Points[1]->GetSceneObjectsCount(), 0);
    // The data links 1 to 2 only, so this entry is the return link that the graph added.
    EXPECT_THAT(Points[2]->ConnectedWayPoints, ElementsAre(Points[1]));
    EXPECT_EQ(graph.SearchPath(0, 2, false)->PathStatus, Status::Ok);
}

TEST_F(PathGraphTest, WeighsEachWayPointByTheObjectsMetOnTheWayFromTheWorkersHome) {
    Fill = [&](SceneObject& root) {
        SceneObject& other = SceneObject::CreateDormant("DinoHome", &root);
        // This home comes first among the points but is of another type, so weighing has to start
        // from the home at point 1.
        other.AddComponent<Testing::TestHome>().Type = EWorkerType::Dinosaur;
        Points[0]->ConnectedSceneObjects = {&other};
        SceneObject& home = SceneObject::CreateDormant("Home", &root);
        home.AddComponent<Testing::TestHome>();
        Points[1]->ConnectedSceneObjects = {&home};
        Points[2]->ConnectedSceneObjects = {&SceneObject::CreateDormant("Rock", &root)};
        Points[3]->ConnectedSceneObjects = {&SceneObject::CreateDormant("Log", &root)};
    };
    // The last, unlinked, lies where an earlier one does, and is weighed by the way to that one.
    const PathGraph& graph = LoadGraph({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {9, 9}, {2, 0}}, {{0, 1}, {1, 2}, {2, 3}});

    // Points 0 and 2 are next to the home at 1, so nothing is met before them. The way to 3 passes
    // the rock on 2, which makes 1; the log on 3 itself does not count. The home's own point and
    // the unreachable 4 get no entry.
    EXPECT_THAT(graph.GetWaypointsWeightDictionary(),
                UnorderedElementsAre(Pair(Points[0], 0), Pair(Points[2], 0), Pair(Points[3], 1), Pair(Points[5], 0)));
}

TEST_F(PathGraphTest, ThePreviewDotsTheWayBackFromTheEndAndTurnsWhitePastAnObstacle) {
    PathGraph& graph = LoadGraph({{0, 0}, {1.5f, 0}, {3.5f, 0}, {5, 0}}, {{0, 1}, {1, 2}, {2, 3}});
    SceneObject& rock = Obstacle();
    graph.ToggleSceneObjectAttachment(*Points[1], rock, true);
    const PathPtr path = graph.SearchPath(0, 2, false);
    const auto dots = [](const std::vector<PathStep>& steps) {
        std::vector<std::pair<float, EPathStepType>> found;
        for (const PathStep& step : steps) {
            found.emplace_back(step.Position.X, step.Type);
        }
        return found;
    };
    using enum EPathStepType;

    // Steps of 1 back from 3.5 give 2.5, 1.5 and 0.5, and the next would lie beyond the start. The
    // dot at 2.5 is white already, as it lies on the stretch leading to the occupied point.
    EXPECT_THAT(dots(path->GetSteppedPathFull(1)),
                ElementsAre(Pair(3.5f, Green), Pair(2.5f, White), Pair(1.5f, White), Pair(0.5f, White)));
    EXPECT_EQ(path->CountBlockedPoints(), 1);
    // A spacing of 0 would never get nearer to the start, so it yields no dots at all.
    EXPECT_THAT(path->GetSteppedPathFull(0), IsEmpty());

    // The dots stay hidden between the end and an open teleport, which blocks nothing.
    OpenTeleport teleport;
    // The path found earlier is used again without a new search: its dots and its count follow the
    // present state of the way points.
    graph.ToggleSceneObjectAttachment(*Points[1], rock, false);
    Points[1]->SetTeleport(&teleport);
    // The dots at 3.5, 2.5 and 1.5 are left out, and the one beyond the teleport is green again.
    EXPECT_THAT(dots(path->GetSteppedPathFull(1)), ElementsAre(Pair(0.5f, Green)));
    graph.ToggleSceneObjectAttachment(*Points[1], Obstacle(), true);
    EXPECT_EQ(path->CountBlockedPoints(), 0);
}

TEST_F(PathGraphTest, ASeekerHandsOutTheWayPointsToWalkAndStartsTheNextWalkWhereItWasHeading) {
    PathGraph& graph = LoadGraph({{0, 0}, {1, 0}, {2, 0}}, {{0, 1}, {1, 2}});
    SceneObject& walker = SceneObject::Create("Walker");
    SceneObject& target = Obstacle();
    target.SetPosition({2.2f, 0.1f});
    PathSeeker seeker(graph, walker);

    seeker.SetTarget(target, false);
    EXPECT_THAT(Walk(seeker.GetPath()), ElementsAre(Points[0], Points[1], Points[2]));
    EXPECT_EQ(seeker.GetCurrentWayPoint(), Points[0]);
    seeker.CompleteWayPoint();
    EXPECT_EQ(seeker.GetCurrentWayPoint(), Points[1]);
    // The path lists point 2, yet with `false` it is not handed out: after 0 and 1 the walk has no
    // way point left.
    seeker.CompleteWayPoint();
    EXPECT_EQ(seeker.GetCurrentWayPoint(), nullptr);

    seeker.SetTarget(Vector3(1, 0), true);
    EXPECT_EQ(seeker.GetCurrentWayPoint(), Points[0]);
    seeker.CompleteWayPoint();
    // Reset ends the walk but keeps the memory of where the walker was heading, and the next
    // SetTarget starts from there.
    seeker.Reset();
    EXPECT_EQ(seeker.GetCurrentWayPoint(), nullptr);

    // The walker never moved, but it was heading for way point 1.
    seeker.SetTarget(Vector3(2, 0), false);
    EXPECT_THAT(Walk(seeker.GetPath()), ElementsAre(Points[1], Points[2]));
    EXPECT_EQ(seeker.GetCurrentWayPoint(), Points[1]);
    seeker.CompleteWayPoint();
    EXPECT_EQ(seeker.GetCurrentWayPoint(), nullptr);
    // A target given as a bare position can still be asked for that position through GetTarget.
    EXPECT_EQ(seeker.GetTarget()->GetPosition(), Vector3(2, 0));
}

// Outside the stores' builds the level can draw a search: each way point's cost, the end, and the found path.
TEST_F(PathGraphTest, ADebugSearchLabelsEveryWayPointAndMarksTheEndsAndThePathOutsideTheStoresBuilds) {
    // Has to come before the scene loads. The stores' build test below leaves this out and finds
    // no manager bound.
    Configs::Edit().Version.VersionType = GameVersionType::QA;
    Installers.insert(Installers.begin(), "VisualDebugManagerInstaller");
    PathGraph& graph = LoadRoadWithDetour(101);

    EXPECT_EQ(graph.SearchPath(0, 4, true)->PathStatus, Status::Ok);
    graph.ToggleSceneObjectAttachment(*Points[2], Obstacle(), true);
    EXPECT_EQ(graph.SearchPath(0, 4, true)->PathStatus, Status::Blocked);

    auto& points = Get<DebugPoint::Pool>();
    auto& labels = Get<DebugTextItem::Pool>();
    EXPECT_EQ(labels.GetActiveCount(), 6) << "one label for each way point, kept by its key";
    // Two searches were drawn, and 7 points are active instead of 14, so the second drawing
    // replaced the first.
    EXPECT_EQ(points.GetActiveCount(), 7) << "the start, the end and the five way points of the path";
    std::vector<std::string> texts;
    for (const WorldText* text : Points[0]->Object().GetRoot().GetComponentsInChildren<WorldText>()) {
        texts.push_back(text->GetText());
    }
    // The texts are collected from the whole level, so others may be among them. The start's label
    // tells the status of the later search.
    EXPECT_THAT(texts, IsSupersetOf({"0", "end", "start: Blocked"}));

    Get<VisualDebugManager>().Clear();
    // Neither count can be negative, so a sum of 0 means that both pools are empty.
    EXPECT_EQ(labels.GetActiveCount() + points.GetActiveCount(), 0);
}

TEST_F(PathGraphTest, AStoresBuildBindsNoDebugDrawingAndSearchesAlike) {
    Installers.insert(Installers.begin(), "VisualDebugManagerInstaller");
    PathGraph& graph = LoadRoadWithDetour(1);

    // Asks for the drawing although nothing is bound to do it: the search has to cope and find the
    // detour as usual.
    EXPECT_EQ(graph.SearchPath(0, 4, true)->PathStatus, Status::Ok);
    EXPECT_EQ(GetContainer().TryResolve<VisualDebugManager>(), nullptr);
}

}  // namespace
}  // namespace Game
