#include "engine/container/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "fx/sound/playable_audio.h"
#include "interactables/kinds/spawn/spawn_enemy_state.h"
#include "interactables/kinds/spawn/spawn_many_enemy_state.h"
#include "level/feedback/round_bar_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/paths/path.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "tests/interactables/kinds/kind_test.h"

namespace Game {
namespace {

constexpr float NestPeriod = 20;

/// A wasps' nest and a bramble stock on an empty map in play. Tasks for them are told as the task queue tells them.
class EnemiesTest : public Testing::KindTest {
protected:
    SpawnEnemyState& Nest(bool force = false) {
        StateController& nest =
            Spawn<StateController>("objects/spawn/wasp_nest", {}, [force](StateController& controller) {
                StateOf<SpawnEnemyState>(controller, 0).IsForceSpawnOnStart = force;
            });
        _spawner = &nest;
        return StateOf<SpawnEnemyState>(nest, 0);
    }

    void TaskCreated() {
        _task = std::make_shared<Task>(_spawner, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);
        Bus().Fire(TaskCreatedSignal{_task});
    }
    void TaskRemoved() { Bus().Fire(TaskRemovedSignal{_task}); }

    /// The enemies on the map: the objects that a spawner made, whichever it was.
    static std::vector<StateController*> Enemies(const std::string& name) {
        std::vector<StateController*> found;
        for (StateController* controller : Scenes::FindComponents<StateController>()) {
            if (controller->Object().GetName() == name) {
                found.push_back(controller);
            }
        }
        return found;
    }

    static void Swat(StateController& enemy) { enemy.SafeDestroy(0); }

    /// Countdown loops that sound now.
    static int Loops(const Asset<AudioClip>& clip) {
        int playing = 0;
        for (const PlayableAudio* player : Scenes::FindComponents<PlayableAudio>()) {
            playing += player->IsPlaying() && player->GetAudioClip() == clip ? 1 : 0;
        }
        return playing;
    }

    StateController* _spawner = nullptr;
    std::shared_ptr<Task> _task;
};

TEST_F(EnemiesTest, TheFirstCloudComesSoonAfterTheStartOrAtOnceWhenForcedNeverOnTheEntryItself) {
    {
        const auto& spawned = Record<SpawnEnemySignal>();
        Nest();
        EXPECT_TRUE(spawned.empty()) << "the entry's own throw is swallowed";
        StepSeconds(NestPeriod / 10 + 0.1);
        ASSERT_EQ(spawned.size(), 1);
        EXPECT_EQ(spawned.front().EnemyData.Spawner, _spawner);
    }
    LoadLevel({});
    Get<GameManager>().ChangeState(GameState::Gameplay);
    const auto& spawned = Record<SpawnEnemySignal>();
    Nest(true);
    Step(2);
    EXPECT_EQ(spawned.size(), 1);
    EXPECT_EQ(Enemies("wasps").size(), 1);
}

// While a cloud is out the nest waits; once it is swatted a full countdown starts with its looped hum, which the next
// throw ends, as it ends when the nest is knocked down.
TEST_F(EnemiesTest, ACloudOutHoldsTheNestAndItsSwattingStartsAFullCountdownWhoseHumEndsWithIt) {
    SpawnEnemyState& nest = Nest(true);
    Step(2);
    const auto& starts = Record<RoundBarStartSignal>();
    StepSeconds(NestPeriod + 1);
    ASSERT_EQ(Enemies("wasps").size(), 1);
    EXPECT_TRUE(starts.empty());

    Swat(*Enemies("wasps").front());
    Step(2);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts.front().CurrentTime, NestPeriod);
    EXPECT_EQ(Loops(nest.AudioSettings.Interaction), 1);
    StepSeconds(NestPeriod + 0.1);
    EXPECT_EQ(Enemies("wasps").size(), 1) << "the next cloud";
    EXPECT_EQ(Loops(nest.AudioSettings.Interaction), 0) << "the throw ends the countdown's hum";

    Swat(*Enemies("wasps").front());
    Step(2);
    EXPECT_EQ(Loops(nest.AudioSettings.Interaction), 1);
    _spawner->OnInteractionFinished(1);
    Step();
    EXPECT_EQ(_spawner->GetCurrentStateIndex(), 1) << "knocked down";
    EXPECT_EQ(Loops(nest.AudioSettings.Interaction), 0) << "nor does it outlive the nest";
}

TEST_F(EnemiesTest, ATaskHoldsTheCountdownAndItsRemovalResumesItWhereItStood) {
    Nest(true);
    Step(2);
    Swat(*Enemies("wasps").front());
    StepSeconds(5);
    const auto& stops = Record<RoundBarStopSignal>();
    const auto& starts = Record<RoundBarStartSignal>();
    TaskCreated();
    EXPECT_EQ(stops.size(), 1);
    StepSeconds(NestPeriod);
    EXPECT_TRUE(Enemies("wasps").empty()) << "held";
    TaskRemoved();
    ASSERT_EQ(starts.size(), 1);
    EXPECT_NEAR(starts.front().CurrentTime, NestPeriod - 5, 0.1);
    StepSeconds(NestPeriod - 5 + 0.1);
    EXPECT_EQ(Enemies("wasps").size(), 1);
}

// A task that goes while a cloud is out holds nothing any more: once that cloud is swatted, the nest counts down and
// throws again, and no round timer showed while the cloud was out.
TEST_F(EnemiesTest, ATaskRemovedWhileACloudIsOutLeavesNothingHeld) {
    Nest(true);
    Step(2);
    const auto& starts = Record<RoundBarStartSignal>();
    TaskCreated();
    TaskRemoved();
    EXPECT_TRUE(starts.empty());
    Swat(*Enemies("wasps").front());
    StepSeconds(NestPeriod + 0.5);
    EXPECT_EQ(Enemies("wasps").size(), 1);
}

TEST_F(EnemiesTest, AMirroredNestThrowsFromTheMirroredStartButTheCloudLandsWhereItWould) {
    SpawnEnemyState& nest = Nest();
    nest.ResourceDropSettings.StartDropPosition = {1, 0.5, 0};
    nest.ResourceDropSettings.EndDropPosition = {2, -0.5, 0};
    _spawner->Object().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(nest.GetStartResourceDropSettings().XY(), (Vector2{-1, 0.5}));
    EXPECT_EQ(nest.GetEndResourceDropSettings().XY(), (Vector2{2, -0.5}));
}

// The second figure plays the throw in place of the nest's own, until the enemy leaves at its end.
TEST_F(EnemiesTest, ANestWithASecondFigureThrowsOnItAndShowsItsOwnAgainAsTheCloudLeaves) {
    StateController& nest = Spawn("objects/test/barrel_nest");
    SceneObject& rest = *nest.Object().FindDescendant("Rest");
    SceneObject& barrel = *nest.Object().FindDescendant("Barrel");
    Step();
    ASSERT_EQ(Enemies("wasps").size(), 0) << "the cloud waits inside until the press ends";
    EXPECT_FALSE(rest.IsActiveSelf());
    EXPECT_TRUE(barrel.IsActiveSelf());
    StepSeconds(1.3);
    EXPECT_EQ(Enemies("wasps").size(), 1);
    EXPECT_TRUE(rest.IsActiveSelf());
    EXPECT_FALSE(barrel.IsActiveSelf());
}

/// A bramble stock with three places to fill.
class BrambleTest : public EnemiesTest {
protected:
    static constexpr float Period = 15;

    SpawnManyEnemyState& Stock(bool allowFirstDrop = true) {
        StateController& stock =
            Spawn<StateController>("objects/spawn/bramble_root", {}, [allowFirstDrop](StateController& controller) {
                auto& state = StateOf<SpawnManyEnemyState>(controller, 0);
                state.AllowFirstDrop = allowFirstDrop;
                state.ResourceDropSettings.EndObjects = {
                    {.Position = {2, 0, 0}}, {.Position = {0, 2, 0}}, {.Position = {-2, 0, 0}}};
            });
        _spawner = &stock;
        return StateOf<SpawnManyEnemyState>(stock, 0);
    }

    static std::vector<StateController*> Brambles() { return Enemies("bramble"); }
};

TEST_F(BrambleTest, TheEntryFillsEveryPlaceAndOneCountdownRefillsAllThatWereCutMeanwhile) {
    SpawnManyEnemyState& stock = Stock();
    Step();
    ASSERT_EQ(Brambles().size(), 3);
    for (int place = 0; place < 3; ++place) {
        EXPECT_NE(stock.GetEnemy(place), nullptr);
    }
    const auto& starts = Record<RoundBarStartSignal>();
    Swat(*Brambles()[0]);
    StepSeconds(5);
    Swat(*Brambles()[0]);
    Step(2);
    EXPECT_EQ(starts.size(), 1) << "a second cut during the countdown starts none";
    EXPECT_EQ(Loops(stock.AudioSettings.Interaction), 1);
    StepSeconds(Period - 5 + 0.1);
    EXPECT_EQ(Brambles().size(), 3) << "both cut places grew over together";
    EXPECT_EQ(Loops(stock.AudioSettings.Interaction), 0);
}

// The countdown's hum ends with the stock, whether it is grubbed up or taken off the map during a countdown.
TEST_F(BrambleTest, EachRunnerComesDownAcrossTheWayPointOfItsPlaceAndBarsIt) {
    LoadLevel({{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}});
    SpawnManyEnemyState& stock = Stock();
    Step();
    StepSeconds(1.2);
    for (int place = 0; place < 3; ++place) {
        SceneObject* runner = stock.GetEnemy(place);
        ASSERT_NE(runner, nullptr);
        const WayPoint& point = *Get<IPathGraph>().GetWayPoint(place);
        EXPECT_EQ(PlaneDistance(runner->GetPosition(), point.Object().GetPosition()), 0) << place;
        EXPECT_TRUE(point.IsAttached(*runner)) << place;
    }
}

TEST_F(BrambleTest, NoHumOutlivesTheStockThatCountsDown) {
    for (const bool grubbed : {true, false}) {
        SCOPED_TRACE(grubbed ? "grubbed up" : "taken off");
        SpawnManyEnemyState& stock = Stock();
        Step();
        Swat(*Brambles()[0]);
        Step(2);
        ASSERT_EQ(Loops(stock.AudioSettings.Interaction), 1);
        if (grubbed) {
            _spawner->OnInteractionFinished(1);
            ASSERT_EQ(_spawner->GetCurrentStateIndex(), 1);
        } else {
            _spawner->SafeDestroy(0);
        }
        Step(2);
        EXPECT_EQ(Loops(stock.AudioSettings.Interaction), 0);
        for (StateController* bramble : Brambles()) {
            Swat(*bramble);
        }
        Step();
    }
}

TEST_F(BrambleTest, WithoutTheFirstDropTheEntryFillsNothing) {
    Stock(false);
    Step();
    EXPECT_TRUE(Brambles().empty());
}

// A worker at the stock keeps a cut from starting the countdown, but only while he works: a cancelled worker has
// left as surely as one who finished.
TEST_F(BrambleTest, ACutDuringWorkStartsNoCountdownButOneAfterACancelledWorkDoes) {
    Stock();
    Step();
    const auto& starts = Record<RoundBarStartSignal>();
    _spawner->OnInteractionStarted();
    Swat(*Brambles()[0]);
    Step(2);
    EXPECT_TRUE(starts.empty());
    _spawner->OnInteractionCancelled();
    Swat(*Brambles()[0]);
    Step(2);
    EXPECT_EQ(starts.size(), 1);
}

TEST_F(BrambleTest, APausedTimerHoldsTheCountdownAndTellsTheRoundTimerSo) {
    SpawnManyEnemyState& stock = Stock();
    Step();
    Swat(*Brambles()[0]);
    Step(2);
    const auto& speeds = Record<RoundBarSpeedChangedSignal>();
    stock.PauseTimer();
    ASSERT_EQ(speeds.size(), 1);
    EXPECT_EQ(speeds.front().Speed, 0);
    StepSeconds(Period + 1);
    EXPECT_EQ(Brambles().size(), 2);
}

// The removal of a task for the stock, whenever it comes, lets the countdown go on: it no longer holds it for ever
// when it went while every place was served.
TEST_F(BrambleTest, ATaskRemovedWhileEveryPlaceIsServedLeavesNothingHeld) {
    Stock();
    Step();
    TaskCreated();
    TaskRemoved();
    Swat(*Brambles()[0]);
    StepSeconds(Period + 0.5);
    EXPECT_EQ(Brambles().size(), 3);
}

}  // namespace
}  // namespace Game
