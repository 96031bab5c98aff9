/*
 * Exercises ice that freezes and thaws, a vent with a thermometer, and a snowdrift that slows a
 * road, by finishing interactions and stepping time. Ice shares a way point with the object it
 * covers: while frozen it bars that point and keeps the spring from taking work, and a
 * ManyTapState among its children counts the taps. The drift changes SpeedMultiplier on way
 * points, and the last fixture measures the effect as distance walked over time. Spawn callbacks
 * fill in the fields that decide how an object starts.
 */
#include <gmock/gmock.h>

#include "engine/animation/figure_renderer.h"
#include "engine/scene/scene_object.h"
#include "interactables/kinds/frost/ice_forward_state_controller.h"
#include "interactables/kinds/frost/slowed_way_marks.h"
#include "interactables/kinds/frost/thermal_forward_state_controller.h"
#include "interactables/kinds/frost/worker_speed_change_state.h"
#include "interactables/kinds/taps/many_tap_state.h"
#include "level/feedback/tap_bar_signals.h"
#include "level/sublevels/sub_level_manager.h"
#include "map/buildings/i_building_manager.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/way_point.h"
#include "tests/interactables/kinds/kind_test.h"
#include "tests/interactables/kinds/worker_road.h"
#include "workers/movement/worker_movement_controller.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

/// A road of eight way points from the workers' cottage at the first to a spring at the last.
class IceTest : public Testing::KindTest {
protected:
    // This index and the place below must agree: the points lie 2 units apart, so index 7 is at x
    // = 14.
    static constexpr int SpringPoint = 7;
    static constexpr Vector3 SpringPlace{14, 0, 0};

    IceTest() {
        std::vector<Vector3> points;
        std::vector<std::pair<int, int>> links;
        for (int index = 0; index <= SpringPoint; ++index) {
            points.push_back({2.0f * static_cast<float>(index), 0, 0});
            if (index > 0) {
                links.insert(links.end(), {{index - 1, index}, {index, index - 1}});
            }
        }
        LoadLevel(points, links);
        Spawn("objects/homes/cottage", {0, 0, 0});
        _spring = &Spawn("objects/production/spring", SpringPlace);
    }

    IceForwardStateController& SpawnIce(float freezingTime, bool frozen, float taps = 3) {
        return Spawn<IceForwardStateController>("objects/frost/ice", SpringPlace, [=](IceForwardStateController& ice) {
            ice.FreezingTime = freezingTime;
            ice.IsFrozenOnStart = frozen;
            Series(ice).BalanceSettings->FloatParam0 = taps;
        });
    }
    // Inactive objects are included because thawed ice switches its series object off, and the
    // tests still read the tap count then.
    static ManyTapState& Series(const IceForwardStateController& ice) {
        return *ice.Object().GetComponentInChildren<ManyTapState>(Inactive::Include);
    }
    static WayPoint& Spot() { return *Get<IPathGraph>().GetWayPoint(SpringPoint); }
    static bool IsBarring(const IceForwardStateController& ice) { return Spot().IsAttached(ice.Object()); }

    StateController* _spring = nullptr;
};

TEST_F(IceTest, TheCountdownFreezesTheObjectAlsoWhenItLandsExactlyOnZero) {
    // Ice that its workers cannot reach does not count down, so a missing cottage would make this
    // test fail for a different reason.
    ASSERT_NE(Get<IBuildingManager>().GetBuildingForWorkerType(EWorkerType::Worker, ESubLevelType::Main), nullptr);
    const auto& reports = Record<FrozenStateChangedSignal>();
    // Frames of play take the countdown from two frames' length to exactly 0, where it would stand for ever.
    IceForwardStateController& ice = SpawnIce(static_cast<float>(2 * FrameSeconds), false);
    EXPECT_FALSE(ice.IsFrozen());
    EXPECT_FALSE(IsBarring(ice));

    Step(3);
    EXPECT_TRUE(ice.IsFrozen()) << "the ice waits for ever at a countdown of 0";
    EXPECT_TRUE(IsBarring(ice));
    EXPECT_THAT(reports, ElementsAre(Field(&FrozenStateChangedSignal::Flag, true)));
    EXPECT_FALSE(_spring->IsAvailable()) << "a frozen spring still takes work";
}

TEST_F(IceTest, EachTapCracksTheIceAndOnlyTheFullSeriesThawsItUntilItFreezesAgain) {
    IceForwardStateController& ice = SpawnIce(2, true, 3);
    // Recording begins after the spawn, so the list holds just the thaw and the later freeze.
    const auto& reports = Record<FrozenStateChangedSignal>();
    ASSERT_TRUE(ice.IsFrozen());

    ice.OnInteractionFinished(1);
    Step();
    EXPECT_TRUE(ice.IsFrozen()) << "the first tap broke the whole ice";
    EXPECT_FALSE(ice.Object().IsDestroyed());
    EXPECT_EQ(Series(ice).GetProcessInteractCount(), 1);

    // With the tap before, these make 3 of 3; the frame afterwards lets the thaw go through.
    ice.OnInteractionFinished(1);
    ice.OnInteractionFinished(1);
    Step();
    EXPECT_FALSE(ice.IsFrozen());
    EXPECT_FALSE(IsBarring(ice));
    EXPECT_FALSE(Series(ice).Object().IsActiveSelf()) << "the broken ice still shows";
    EXPECT_EQ(Series(ice).GetProcessInteractCount(), 0) << "the series was not reset";
    EXPECT_FALSE(ice.IsInteractable()) << "thawed ice asks for taps";
    // This tap must be dropped: if it counted, the next ice would break after two taps instead of
    // three.
    ice.OnInteractionFinished(1);
    EXPECT_EQ(Series(ice).GetProcessInteractCount(), 0) << "a tap on thawed ice cracked the next ice in advance";

    StepSeconds(2.1);
    EXPECT_TRUE(ice.IsFrozen());
    EXPECT_THAT(reports, ElementsAre(Field(&FrozenStateChangedSignal::Flag, false),
                                     Field(&FrozenStateChangedSignal::Flag, true)));

    // The ice formed again bars its way point and is broken as the first was.
    EXPECT_TRUE(ice.IsInteractable()) << "the ice took its own freezing and can no longer be tapped";
    EXPECT_FALSE(_spring->IsInteractable());
    for (int tap = 0; tap < 3; ++tap) {
        ice.OnInteractionFinished(1);
    }
    Step();
    EXPECT_FALSE(ice.IsFrozen());
    EXPECT_TRUE(_spring->IsInteractable());
}

// Back on its floor, ice that is being broken shows its bar again; thawed ice is out of sight and has none to show.
TEST_F(IceTest, ComingBackToTheFloorBringsBackTheBarOfFrozenIceAlone) {
    // A freezing time of 30 s keeps the ice from forming again during the test, so after the thaw
    // it stays thawed while the floors change.
    IceForwardStateController& ice = SpawnIce(30, true, 3);
    const auto& bars = Record<TapableBarStartedSignal>();
    SubLevelManager& floors = Get<SubLevelManager>();
    const auto leaveAndComeBack = [&] {
        floors.SetSubLevel(ESubLevelType::SubDown0);
        floors.SetSubLevel(ESubLevelType::Main);
        Step(2);
    };
    ice.OnInteractionFinished(1);
    leaveAndComeBack();
    ASSERT_EQ(bars.size(), 1);
    // One of three taps was made, and the bar returns with that progress rather than at 0.
    EXPECT_EQ(bars[0].Value, 1);

    ice.OnInteractionFinished(1);
    ice.OnInteractionFinished(1);
    Step();
    ASSERT_FALSE(ice.IsFrozen());
    leaveAndComeBack();
    EXPECT_EQ(bars.size(), 1) << "thawed ice brought a bar back";
    EXPECT_FALSE(HasLogged("host is inactive")) << "thawed ice went on about its bar while hidden";
}

TEST_F(IceTest, AWorkerAtTheObjectPutsTheFreezingOffAndAGoneObjectEndsTheIce) {
    IceForwardStateController& ice = SpawnIce(0.5f, false);
    // No finish follows, so the spring counts as busy throughout. After 0.6 s a plain countdown
    // from 0.5 s would have run out; instead the timeout is above 1.5 s, more than it started
    // with.
    _spring->OnInteractionStarted();
    StepSeconds(0.6);
    EXPECT_FALSE(ice.IsFrozen());
    EXPECT_GT(ice.GetTimeout(), 1.5f) << "the freezing was not put off while a worker is busy";

    const auto& reports = Record<FrozenStateChangedSignal>();
    // The ice had not frozen yet, but its end still sends a report with Flag false for its way
    // point.
    _spring->SafeDestroy(0);
    Step(2);
    EXPECT_TRUE(ice.Object().IsDestroyed());
    ASSERT_FALSE(reports.empty());
    EXPECT_FALSE(reports.back().Flag);
    EXPECT_EQ(reports.back().Point, &Spot());
}

TEST_F(IceTest, IceOutOfReachOfItsWorkersDoesNotCountDown) {
    // Four obstacles between the cottage and the spring, which blocks its own way point as the fifth.
    for (int block = 1; block <= 4; ++block) {
        Spawn("objects/obstacle", {2.0f * static_cast<float>(block), 0, 0});
    }
    IceForwardStateController& ice = SpawnIce(0.5f, false);
    // Twice the freezing time passes, and the timeout must still read its starting 0.5 s: the
    // countdown stands still rather than running slowly or starting over.
    StepSeconds(1);
    EXPECT_FALSE(ice.IsFrozen());
    EXPECT_FLOAT_EQ(ice.GetTimeout(), 0.5f);
}

class ThermalTest : public Testing::KindTest {};

TEST_F(ThermalTest, EachWarmingPlaysTheNextStepAndTheLastFadesTheThermometerOut) {
    auto& vent = Spawn<ThermalForwardStateController>("objects/frost/thermal_vent");
    FigureRenderer& thermometer = *vent.TemperatureAnimation;
    EXPECT_EQ(thermometer.TimeScale, 0) << "the thermometer does not stand on its first frame";

    std::vector<std::string> played;
    for (int warming = 0; warming < 4; ++warming) {
        // A multiplier of 3 must count as one warming, so four calls end in state 4. The clip name
        // is read at once, before time moves on.
        vent.OnInteractionFinished(3);
        played.push_back(thermometer.GetClipName());
        StepSeconds(0.2);
    }
    EXPECT_THAT(played, ElementsAre("warm_1", "warm_2", "warm_3", "warm_4"));
    EXPECT_EQ(thermometer.TimeScale, 1);
    EXPECT_EQ(vent.GetCurrentStateIndex(), 4) << "a multiplier moved it on more than one state a warming";
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(thermometer.GetColor().A, 0);
}

/// A drift at the first way point of a road 0-1-2-3 with a side way 0-4, and a way point 5 that no road reaches.
class SnowdriftTest : public Testing::KindTest {
protected:
    SnowdriftTest() {
        LoadLevel({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {0, 2, 0}, {9, 9, 0}},
                  {{0, 1}, {1, 2}, {2, 3}, {0, 4}, {4, 1}});
    }

    static WayPoint* Point(int index) { return Get<IPathGraph>().GetWayPoint(index); }
    static std::vector<float> Multipliers() {
        std::vector<float> multipliers;
        for (int index = 0; index < 6; ++index) {
            multipliers.push_back(Point(index)->SpeedMultiplier);
        }
        return multipliers;
    }

    /// Where the loose snow lies that marks the slowed road.
    static std::vector<float> MarkedPlaces(const StateController& drift) {
        std::vector<float> places;
        // The marks are children of the drift. Destroyed ones are left out, so a mark that is
        // still listed after its end does not count, and sorting makes the result independent of
        // the order of the children.
        for (const SceneObject* child : drift.Object().GetChildren()) {
            if (child->GetName() == "SlowedWayMark" && !child->IsDestroyed()) {
                EXPECT_FLOAT_EQ(child->GetPosition().Y, 0) << "a mark lies off the road";
                places.push_back(child->GetPosition().X);
            }
        }
        std::ranges::sort(places);
        return places;
    }

    StateController& SpawnDrift(bool inverse) {
        return Spawn<StateController>("objects/frost/snowdrift", {0, 0, 0}, [inverse](StateController& drift) {
            auto& slow = *drift.Object().GetComponentInChildren<WorkerSpeedChangeState>(Inactive::Include);
            // The ends are of three kinds: a far one, one lying on the way to it, and one without
            // a road.
            slow.EndPoints = {Point(3), Point(1), Point(5)};
            slow.InverseBehavior = inverse;
        });
    }
};

TEST_F(SnowdriftTest, TheStretchesToReachableEndsAreSlowedUntilTheDriftIsCleared) {
    StateController& drift = SpawnDrift(false);
    // The first route found to 3 runs 0-1-2-3; to 1 it shares 1; 5 cannot be reached; the drift's own point keeps 1.
    EXPECT_THAT(Multipliers(), ElementsAre(1, 0.4f, 0.4f, 0.4f, 1, 1));
    // Point 5 yields no pathway, which leaves two for the three ends. Point 1 lies on both and is
    // still slowed once: 0.4, not 0.4 times 0.4, which would be 0.16.
    EXPECT_EQ(drift.Object().GetComponentInChildren<WorkerSpeedChangeState>()->GetPathways().size(), 2);

    drift.OnInteractionFinished(1);
    EXPECT_THAT(Multipliers(), ElementsAre(1, 1, 1, 1, 1, 1));
    EXPECT_EQ(drift.GetCurrentStateIndex(), 1) << "it moved on twice or not at all";
}

// The stretch to 1 lies within that to 3, so its way is marked once; the marks keep their spacing from the drift to the
// end of the road and melt away with the slowing.
TEST_F(SnowdriftTest, TheSlowedRoadIsMarkedOnceAlongItsStretchesUntilTheDriftIsCleared) {
    StateController& drift = SpawnDrift(false);
    const float spacing = drift.Object().RequireComponentInChildren<SlowedWayMarks>().Spacing;
    const std::vector<float> places = MarkedPlaces(drift);
    // The road to point 3 is 6 units long, and the mark at 0 adds one: a spacing of 0.5, for
    // example, would give 13 marks. Marking the shared stretch to point 1 twice would raise the
    // number.
    ASSERT_EQ(places.size(), static_cast<size_t>(6 / spacing) + 1);
    for (size_t mark = 0; mark < places.size(); ++mark) {
        EXPECT_NEAR(places[mark], static_cast<float>(mark) * spacing, 1e-4f);
    }

    drift.OnInteractionFinished(1);
    StepSeconds(1);
    EXPECT_THAT(MarkedPlaces(drift), ::testing::IsEmpty()) << "the cleared road still looks slow";
}

TEST_F(SnowdriftTest, AnInverseDriftSlowsTheRoadOnlyOnceCleared) {
    StateController& drift = SpawnDrift(true);
    EXPECT_THAT(Multipliers(), ElementsAre(1, 1, 1, 1, 1, 1));
    drift.OnInteractionFinished(1);
    EXPECT_THAT(Multipliers(), ElementsAre(1, 0.4f, 0.4f, 0.4f, 1, 1));
}

/// A road of seven way points one unit apart, the workers' home and a worker at the first, and a drift there too.
class SnowdriftWalkTest : public Testing::WorkerRoadTest {
protected:
    static float X(const WorkerFacade& worker) { return worker.Object().GetPosition().X; }
    /// The way walked in the next `seconds`.
    float Walked(double seconds) {
        // Calling this moves the game on by the time given. The distance is taken without its
        // sign, so it serves the walk out as well as the walk back, where X falls.
        const float from = X(*Worker);
        StepSeconds(seconds);
        return std::abs(X(*Worker) - from);
    }
};

TEST_F(SnowdriftWalkTest, AWorkerCrossesTheSlowedStretchAtItsShareOfItsSpeedAndWalksOnAtFullSpeed) {
    LoadRoad(7);
    StateController& drift = Spawn<StateController>("objects/frost/snowdrift", {0, 0, 0}, [](StateController& snow) {
        auto& slow = *snow.Object().GetComponentInChildren<WorkerSpeedChangeState>(Inactive::Include);
        slow.EndPoints = {Point(4)};
        slow.PathSettings.Attached = false;
    });
    const float speed = Worker->GetSpeed();
    Worker->GetWorkerMovementController().MoveTo(Point(6)->Object().GetPosition(), true);
    // Half a second takes the worker into the slowed stretch before the measuring starts. At a
    // share of 0.4, the 2 s that follow cover as much as 0.8 s at full speed.
    StepSeconds(0.5);
    EXPECT_NEAR(Walked(2), 2 * 0.4f * speed, 0.05f) << "the stretch is not walked at its share of the speed";
    StepSeconds(3);
    ASSERT_GT(X(*Worker), 4);
    // The window is short because the road ends at x = 6, and a worker who stopped there would
    // seem slower than it is.
    EXPECT_NEAR(Walked(0.25), 0.25f * speed, 0.05f) << "the way past the stretch is slowed";

    // Clearing the drift gives the points their full speed back, so on the walk home one second
    // must cover the worker's whole speed, not 0.4 of it.
    drift.OnInteractionFinished(1);
    Worker->GetWorkerMovementController().MoveTo(Point(0)->Object().GetPosition(), true);
    StepSeconds(0.5);
    EXPECT_NEAR(Walked(1), speed, 0.05f) << "the cleared drift still slows the way";
}

}  // namespace
}  // namespace Game
