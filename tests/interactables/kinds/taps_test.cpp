/*
 * Drives tappable objects through taps, simulated time and state changes, and checks the state
 * indices, bar signals, stock and way point attachments that follow. A test usually spawns an
 * object from a template, adjusts its state in the setup callback, and calls OnInteractionFinished
 * where a tap or a worker would have finished. Record hands back a list that goes on filling, so
 * the place where it is called decides what a test sees: before the spawn when the spawn itself
 * raises the signal, after it when only later signals matter. Time moves only through the Step
 * calls, so delays are exact.
 */
#include <gmock/gmock.h>

#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/object_signals.h"
#include "interactables/kinds/taps/finish_target_tap_state.h"
#include "interactables/kinds/taps/many_tap_controller.h"
#include "interactables/kinds/taps/many_tap_state.h"
#include "interactables/kinds/taps/pickups/resource_drop_settings_provider.h"
#include "interactables/kinds/taps/pickups/resource_tap.h"
#include "interactables/kinds/taps/pickups/resource_tap_provider_state.h"
#include "interactables/kinds/taps/pickups/resource_tap_provider_state_switch.h"
#include "interactables/kinds/taps/pickups/resource_tap_provider_state_switchable.h"
#include "interactables/kinds/taps/pickups/resource_tap_state.h"
#include "interactables/kinds/taps/switching_building.h"
#include "interactables/kinds/taps/tapable_switchable_state.h"
#include "level/feedback/round_bar_signals.h"
#include "level/feedback/tap_bar_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/paths/i_path_graph.h"
#include "map/tasks/i_task_manager.h"
#include "map/workers/i_worker_manager.h"
#include "social/achievements/achievement_signals.h"
#include "tests/interactables/kinds/kind_test.h"
#include "tests/interactables/kinds/recording_effect.h"
#include "tests/map/level_doubles.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

class TapsTest : public Testing::KindTest {
protected:
    // The requirement is written in the setup callback, before the first state shows its bar: with
    // 3 taps, the bar's start signal already carries a MaxValue of 3. State 0 is the tap series,
    // and the last tap moves the pump on to state 1. The default of 5 serves tests that do not
    // mean to fill the series.
    ManyTapController& SpawnPump(float taps = 5) {
        return Spawn<ManyTapController>("objects/taps/pump", {}, [taps](ManyTapController& pump) {
            StateOf<ManyTapState>(pump, 0).BalanceSettings->FloatParam0 = taps;
        });
    }

    /// The collectable that a provider threw last.
    static ResourceTap& Thrown(const ResourceTapProviderState& provider) {
        // The resource is dereferenced without a check, so a throw must be out when this is
        // called. Callers run a Step after entering the provider's state for that reason.
        return provider.GetResource()->RequireComponent<ResourceTap>();
    }

    /// How often the object tells its own icons and counters that it changed state, from now on.
    std::shared_ptr<int> CountOwnStateChanges(const StateController& object) {
        // The handler keeps its own share of the counter, so the count stays valid however long
        // the subscription or the caller holds it. The subscription is made on the bus of the
        // object's own container, which is why the tests can set this count against the level-wide
        // StateChangedGlobalSignal.
        auto count = std::make_shared<int>(0);
        object.Object().GetContainer().GetSignalBus().Subscribe<StateChangedSignal>(this, [count] { ++*count; });
        return count;
    }
};

TEST_F(TapsTest, ATapSeriesFillsItsBarAndTheLastTapMovesTheObjectOn) {
    const auto& starts = Record<TapableBarStartedSignal>();
    const auto& updates = Record<TapableBarUpdatedSignal>();
    // Spawning alone raises the start signal, so both records have to exist before this line.
    ManyTapController& pump = SpawnPump(3);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].MaxValue, 3);

    pump.OnInteractionFinished(1);
    pump.OnInteractionFinished(1);
    EXPECT_EQ(pump.GetCurrentStateIndex(), 0);
    pump.OnInteractionFinished(1);

    EXPECT_EQ(pump.GetCurrentStateIndex(), 1);
    // Every tap reports the running total, the completing one included: the bar is told 3 of 3
    // although the object leaves the state on that same tap.
    EXPECT_THAT(updates,
                ElementsAre(Field(&TapableBarUpdatedSignal::Value, 1), Field(&TapableBarUpdatedSignal::Value, 2),
                            Field(&TapableBarUpdatedSignal::Value, 3)));
}

TEST_F(TapsTest, AWaitingSeriesWobblesAfterAPauseAlsoOnceItIsReset) {
    ManyTapController& pump = SpawnPump();
    auto& series = StateOf<ManyTapState>(pump, 0);
    // Waits out most of the pause, then samples 20 frames of 0.02 seconds, which is 0.4 seconds of
    // movement. The largest absolute angle is kept because the object swings to both sides, and a
    // single sample could fall near zero in the middle of a swing.
    const auto widestSwing = [&] {
        StepSeconds(1.4);
        float widest = std::abs(series.Object().GetLocalRotation());
        for (int frame = 0; frame < 20; ++frame) {
            StepSeconds(0.02);
            widest = std::max(widest, std::abs(series.Object().GetLocalRotation()));
        }
        return widest;
    };
    EXPECT_GT(widestSwing(), 3);

    // A reset has to bring the object upright at once and start the wait afresh. The second
    // measurement then repeats the first from the same starting point.
    series.ResetState();
    EXPECT_EQ(series.Object().GetLocalRotation(), 0);
    EXPECT_GT(widestSwing(), 3);
}

TEST_F(TapsTest, AFractionalRequirementShowsItsWholeCellsAndTakesOneTapMore) {
    const auto& starts = Record<TapableBarStartedSignal>();
    ManyTapController& pump = SpawnPump(2.5f);
    // The bar can show whole cells only, so 2.5 becomes 2. Completion still compares with the full
    // 2.5: after two taps 2 is less than 2.5 and the pump stays, and the third tap brings 3 and
    // moves it on.
    EXPECT_EQ(starts.at(0).MaxValue, 2);

    pump.OnInteractionFinished(1);
    pump.OnInteractionFinished(1);
    EXPECT_EQ(pump.GetCurrentStateIndex(), 0);
    pump.OnInteractionFinished(1);
    EXPECT_EQ(pump.GetCurrentStateIndex(), 1);
}

TEST_F(TapsTest, ARocketCompletesASeriesAtOnceWhateverItsRequirement) {
    // The fractional case matters because the bar shows only two cells for 2.5. Filling just those
    // shown cells would leave the requirement unmet, so the rocket must not depend on them.
    for (const float taps : {3.0f, 2.5f}) {
        ManyTapController& pump = SpawnPump(taps);
        // One ordinary tap first, so that the rocket meets a series already begun and not a fresh
        // one.
        pump.OnInteractionFinished(1);

        EXPECT_TRUE(pump.TryChangeStateAfterFireworkRocketHit()) << taps;
        EXPECT_EQ(pump.GetCurrentStateIndex(), 1) << taps;
    }
}

TEST_F(TapsTest, ASeriesLeftUnfinishedTakesItsBarAway) {
    ManyTapController& pump = SpawnPump();
    pump.OnInteractionFinished(1);
    // Recorded only after the series has begun, so the list holds just the stops caused by leaving
    // and by destruction.
    const auto& stops = Record<TapableBarStopedSignal>();

    pump.SetState(1);
    EXPECT_EQ(stops.size(), 1);

    // The second way to abandon a series is to lose the object while its bar is up. This pump has
    // never been tapped, so an untouched bar must be taken away as well. The check below asks for
    // at least two stops in all and leaves room for more than one from a destruction.
    SpawnPump().Object().DestroyNow();
    EXPECT_GE(stops.size(), 2);
}

TEST_F(TapsTest, ARoundByRoundSeriesPlaysItsEffectsAndEndsOnceEveryRoundIsUsed) {
    // The log is static and so shared by all recording effects. It is cleared here and again after
    // the spawn, so that entries made while the object sets itself up do not mix with those of the
    // taps.
    RecordingEffect::Log().clear();
    // Each effect sits on a scene object of its own, whose name is what tells the log entries
    // apart. The state receives plain pointers, so the scene objects must outlive their use in the
    // state.
    const auto effect = [](const char* name) { return &SceneObject::Create(name).AddComponent<RecordingEffect>(); };
    auto& rounds = Spawn<ManyTapController>("objects/test/rounds", {}, [&](ManyTapController& controller) {
        auto& state = StateOf<FinishTargetTapState>(controller, 0);
        // Two tap effects go with two taps to a round, and two resource pairs give two rounds.
        // Both lists are set in the callback, before the state is used.
        state.TapEffects = {effect("TapA"), effect("TapB")};
        state.SpawnResourcesPairs = {{effect("RoundA"), EResourceType::Food, 1},
                                     {effect("RoundB"), EResourceType::Food, 1}};
    });
    const auto& starts = Record<TapableBarStartedSignal>();
    RecordingEffect::Log().clear();

    rounds.OnInteractionFinished(1);
    rounds.OnInteractionFinished(1);
    EXPECT_EQ(rounds.GetCurrentStateIndex(), 1);
    // The order counts: the running tap effect is stopped before the next one plays, and the
    // round's own effect comes last. RoundB must not appear, since one round uses up one pair.
    EXPECT_THAT(RecordingEffect::Log(), ElementsAre("stop TapA", "play TapB", "stop TapB", "play RoundA"));

    // Going back to state 0 opens the second round. Two more taps use the second pair, and the
    // spawn progress reaches 2, the number of pairs.
    rounds.SetState(0);
    rounds.OnInteractionFinished(1);
    rounds.OnInteractionFinished(1);
    EXPECT_EQ(StateOf<FinishTargetTapState>(rounds, 0).GetSpawnProgress(), 2);

    // The number of bars is noted before the third entry. With both pairs used, entering state 0
    // passes straight on to state 2 and must not flash up a bar that nobody could fill.
    const size_t shownBars = starts.size();
    rounds.SetState(0);
    EXPECT_EQ(rounds.GetCurrentStateIndex(), 2);
    EXPECT_EQ(starts.size(), shownBars);
}

TEST_F(TapsTest, ABellCallsItsHoistRoundByRoundAndRingsAgainOnlyOnceTheLoadIsTaken) {
    // Both objects come from one template because they refer to each other, and the step lets them
    // start up before they are rung.
    SceneObject& yard = Instantiate(Asset<Template>("objects/test/bell_and_hoist"));
    Step();
    auto& bell = yard.Find("bell")->RequireComponent<ManyTapController>();
    auto& hoist = yard.Find("hoist")->RequireComponent<StateController>();
    // Two taps complete one round of this bell, so each call is one full ring.
    const auto ring = [&bell] {
        bell.OnInteractionFinished(1);
        bell.OnInteractionFinished(1);
    };

    ring();
    EXPECT_EQ(hoist.GetCurrentStateIndex(), 1) << "the first round brings up the logs";
    EXPECT_EQ(bell.GetCurrentStateIndex(), 1) << "the bell waits while the load stands";
    EXPECT_FALSE(bell.IsInteractable());

    // Taking the load is what releases the bell. The hoist returns to its empty state 0 and the
    // bell goes back from its waiting state 1 to 0, with no tap on the bell itself.
    hoist.OnInteractionFinished(1);
    EXPECT_EQ(hoist.GetCurrentStateIndex(), 0);
    EXPECT_EQ(bell.GetCurrentStateIndex(), 0);

    ring();
    // The hoist goes to state 3 this time and not to 1, because each round of the bell has a load
    // of its own.
    EXPECT_EQ(hoist.GetCurrentStateIndex(), 3) << "the second round brings up the berries";
    hoist.OnInteractionFinished(1);
    EXPECT_EQ(hoist.GetCurrentStateIndex(), 0);
    // After the last round the bell ends in state 2 instead of returning to 0, and the emptied
    // hoist offers nothing more to tap.
    EXPECT_EQ(bell.GetCurrentStateIndex(), 2) << "every round is rung";
    EXPECT_FALSE(hoist.IsInteractable());
}

TEST_F(TapsTest, APassThroughStateFinishesItsTargetAsIfWorkedAndMovesItsOwnObjectOn) {
    SceneObject& pair = Instantiate(Asset<Template>("objects/test/finisher_and_target"));
    Step();
    auto& target = pair.Find("target")->RequireComponent<StateController>();
    auto& finisher = pair.Find("finisher")->RequireComponent<StateController>();
    const auto& finished = Record<InteractionFinishedGlobalSignal>();

    // A single call carries the finisher as far as state 2. The state in between does its work on
    // entry and lets the object go at once, without waiting for a tap.
    finisher.NextState();

    EXPECT_EQ(target.GetCurrentStateIndex(), 1);
    EXPECT_EQ(finisher.GetCurrentStateIndex(), 2);
    // Two objects changed state, yet just one finished interaction is announced to the level, so
    // the passage must not be counted twice.
    EXPECT_EQ(finished.size(), 1);
}

TEST_F(TapsTest, AnOpenTurnstileLetsWorkersThroughAndATapSwingsItBackAcross) {
    LoadLevel({{0, 0, 0}});
    Get<GameManager>().ChangeState(GameState::Gameplay);
    WayPoint& point = *Get<IPathGraph>().GetWayPoint(0);
    // The link to the way point is made in the setup callback, so the turnstile already has its
    // place on the road when its first state takes effect.
    auto& turnstile = Spawn<StateController>("objects/taps/turnstile", {}, [&](StateController& controller) {
        point.AddSceneObjectLink(controller.Object());
    });
    ASSERT_TRUE(point.IsAttached(turnstile.Object()));

    // State 1 is the open position. Being attached is what bars the way point, so opening means
    // detaching, and only the open turnstile can be tapped. The single tap below undoes all of
    // this together: state, attachment and interactability.
    turnstile.SetState(1);
    EXPECT_FALSE(point.IsAttached(turnstile.Object()));
    EXPECT_TRUE(turnstile.IsInteractable());

    turnstile.OnInteractionFinished(1);
    EXPECT_EQ(turnstile.GetCurrentStateIndex(), 0);
    EXPECT_TRUE(point.IsAttached(turnstile.Object()));
    EXPECT_FALSE(turnstile.IsInteractable());
}

TEST_F(TapsTest, AProviderThrowsOnEntryAndCountsDownOnlyOnceItsThrowIsCollected) {
    ManyTapController& pump = SpawnPump(1);
    const auto& starts = Record<RoundBarStartSignal>();
    // With a requirement of 1, this one tap takes the pump into its provider state, and the step
    // after it lets the throw happen.
    pump.OnInteractionFinished(1);
    Step();
    auto& provider = StateOf<ResourceTapProviderState>(pump, 1);
    ASSERT_TRUE(provider.IsResourceDrop);
    // Twenty seconds is far longer than the round of 8 seconds, so a countdown that began with the
    // throw would have shown itself by now.
    StepSeconds(20);
    EXPECT_TRUE(starts.empty());

    // Collecting is what starts the round. The half second leaves time for the food to reach the
    // stock and for the bar to start with the full timeout of 8.
    Thrown(provider).OnInteractionFinished(1);
    StepSeconds(0.5);
    EXPECT_EQ(Stock(EResourceType::Food), 1);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].Timeout, 8);
    EXPECT_FALSE(provider.IsResourceDrop);

    // IsResourceDrop is true while a throw lies uncollected. It fell to false with the collection
    // and turns true again once the 8 seconds have run, which shows that the provider has thrown
    // anew.
    StepSeconds(8);
    EXPECT_TRUE(provider.IsResourceDrop);
}

TEST_F(TapsTest, LeavingOrLosingAProviderStopsItsRoundTimer) {
    // Brings a pump to the point where its round timer runs: one tap to enter the provider, a step
    // for the throw, the collection, and half a second for the countdown to begin.
    const auto counting = [this] {
        ManyTapController& pump = SpawnPump(1);
        pump.OnInteractionFinished(1);
        Step();
        Thrown(StateOf<ResourceTapProviderState>(pump, 1)).OnInteractionFinished(1);
        StepSeconds(0.5);
        return &pump;
    };
    ManyTapController* left = counting();
    ManyTapController* lost = counting();
    // Recording starts once both timers run, so each entry belongs to one of the two endings
    // below. The signal carries the state it comes from, which lets a bar tell its own provider
    // from others counting at the same time.
    const auto& stops = Record<RoundBarStopSignal>();

    left->SetState(0);
    lost->Object().DestroyNow();

    EXPECT_THAT(stops, ElementsAre(Field(&RoundBarStopSignal::State, &StateOf<BaseState>(*left, 1)),
                                   Field(&RoundBarStopSignal::State, &StateOf<BaseState>(*lost, 1))));
}

TEST_F(TapsTest, AThrowArcsOverTheMiddleOfItsOffsets) {
    ResourceDropSettings settings;
    // Offsets are relative to the start: from x 1 an end offset of 2 gives 3, and the middle point
    // lies half way at x 2. Only the end is set here, so the rise of 0.25 at the middle comes from
    // the settings' defaults.
    settings.EndDropPosition = {2, 0, 0};

    EXPECT_THAT(ThrowPath({1, 1, 0}, settings), ElementsAre(Vector3{2, 1.25f, 0}, Vector3{3, 1, 0}));
}

TEST_F(TapsTest, WinningCollectsTheCollectablesLeftAndOneWithoutStacksGivesNothing) {
    ResourceTap& given = Spawn<ResourceTap>("objects/taps/pickup");
    // The second argument marks the pickup as a start pack. The other pickup is given no stack at
    // all, so it must add nothing and still be cleared away.
    given.SetResourceStack({{2, EResourceType::Wood}}, true);
    ResourceTap& empty = Spawn<ResourceTap>("objects/taps/pickup");
    // The mark is the state's own start-pack addition, which every reader of the state sees.
    const auto& collectable = StateOf<ResourceTapState>(given, 0);
    EXPECT_TRUE(collectable.IsAdditionalResources());
    EXPECT_EQ(collectable.GetAdditionalResources().at(0).ResourceCount, 5);

    // Nobody taps after this: the change to Victory alone collects what is left. The wood comes to
    // 2 from the stack plus 5 from the mark, which makes 7.
    Get<GameManager>().ChangeState(GameState::Victory);
    Step();

    // The start pack's mark adds five of each kind.
    EXPECT_EQ(Stock(EResourceType::Wood), 7);
    EXPECT_TRUE(given.Object().IsDestroyed());
    EXPECT_TRUE(empty.Object().IsDestroyed());
}

TEST_F(TapsTest, ACollectableShowsItsResourceOnItsIconAndKeepsItsToken) {
    ResourceTap& pickup = Spawn<ResourceTap>("objects/taps/pickup");
    const auto& disc = pickup.Object().Find("Token/Disc")->RequireComponent<SpriteRenderer>();
    const auto& icon = pickup.Object().Find("Token/Icon")->RequireComponent<SpriteRenderer>();
    // Held by value and not by reference, so that it still names the first sprite if the
    // renderer's own is replaced later.
    const Asset<Sprite> token = disc.Sprite;

    pickup.SetResourceStack({{1, EResourceType::Food}}, false);
    // The icon comes from the icon locator, which loads it in the background.
    EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(icon.Sprite); }, 5));

    EXPECT_EQ(disc.Sprite, token);
}

TEST_F(TapsTest, AnAttachedCollectableGivesItsStatesBalanceAndMovesItsObjectOnOnce) {
    StateController& tree = Spawn("objects/test/apple_tree");

    tree.OnInteractionFinished(1);

    // The amount comes from the state's balance, as the test sets no stack. Index 1 shows a single
    // move onward, and the tree stays in the scene because the collectable is a part of it and not
    // a thing of its own.
    EXPECT_EQ(Stock(EResourceType::Food), 2);
    EXPECT_EQ(tree.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(tree.Object().IsDestroyed());
}

TEST_F(TapsTest, AnEnergyDrinkSpeedsUpItsTargetWorkerEvenWhenAlreadyBoosted) {
    Fakes::FakeWorker worker;
    worker.Object = &SceneObject::Create("Worker");
    Get<IWorkerManager>().RegisterWorker(worker);
    Bus().Declare<AchievementEventSignal>();
    const auto& achievements = Record<AchievementEventSignal>();

    // No time passes between the two drinks, so the second one finds the first boost still running
    // and must be applied all the same.
    for (int drink = 0; drink < 2; ++drink) {
        ResourceTap& pickup = Spawn<ResourceTap>("objects/taps/pickup");
        // The target has to be known before the tap, which is when the boost is handed over.
        StateOf<ResourceTapState>(pickup, 0).TargetWorker = &worker;
        pickup.SetResourceStack({{4, EResourceType::EnergyDrink}}, false);
        pickup.OnInteractionFinished(1);
    }

    // An assertion and not an expectation, because the lines below read the second entry. The
    // stack's count of 4 turns up as the boost's time, not as four boosts.
    ASSERT_EQ(worker.Multipliers.size(), 2);
    EXPECT_EQ(worker.Multipliers[1].id, "meta.energy_drink");
    EXPECT_EQ(worker.Multipliers[1].multiplier, 1.5f);
    EXPECT_EQ(worker.Multipliers[1].time, 4);
    EXPECT_THAT(achievements,
                ElementsAre(Field(&AchievementEventSignal::EventType, EAchievementEventType::EnergyDrinkCollected),
                            Field(&AchievementEventSignal::EventType, EAchievementEventType::EnergyDrinkCollected)));
}

TEST_F(TapsTest, ALeverWakesToItsProvidersSetAndFlipsThemAll) {
    StateController& well = Spawn("objects/test/switchable_pump");
    auto& provider = StateOf<ResourceTapProviderStateSwitchable>(well, 0);
    // The provider is put on its second set before the lever exists, so the lever has to find out
    // the position it should show.
    provider.Switch();
    // The second set throws its wood after 2 seconds.
    StepSeconds(2.5);
    auto& lever = Spawn<ResourceTapProviderStateSwitch>(
        "objects/taps/lever", {}, [&](ResourceTapProviderStateSwitch& l) { l.SwitchTargets = {&provider}; });
    EXPECT_EQ(lever.GetCurrentStateIndex(), 0);
    const auto ownChanges = CountOwnStateChanges(lever);
    const auto& levelChanges = Record<StateChangedGlobalSignal>();

    // Waking reads the provider: with the second set in use the lever goes to state 2. State 1 is
    // its position for the first set, as the flip below shows.
    lever.WakeUp(well);
    EXPECT_EQ(lever.GetCurrentStateIndex(), 2);

    // The wood thrown by the second set still lies there uncollected. Flipping the lever must not
    // lose it: the object goes and its one wood is in the stock.
    SceneObject* waiting = provider.GetResource();
    ASSERT_NE(waiting, nullptr);
    lever.OnInteractionFinished(1);
    Step();
    EXPECT_EQ(lever.GetCurrentStateIndex(), 1);
    EXPECT_FALSE(provider.IsUseSecondarySet());
    EXPECT_TRUE(waiting->IsDestroyed());
    EXPECT_EQ(Stock(EResourceType::Wood), 1);
    EXPECT_EQ(provider.GetBalanceSettings()->FloatParam0, 5);
    // Each step is the lever's own affair: its icons hear of it, the level does not.
    EXPECT_EQ(*ownChanges, 3);
    EXPECT_TRUE(levelChanges.empty());
}

TEST_F(TapsTest, ADialCyclesItsSymbolsAndIgnoresTapsWhileTurning) {
    StateController& lock = Spawn("objects/test/dial");
    auto& dial = StateOf<TapableSwitchableState>(lock, 0);
    const auto& changes = Record<TapableSwitchableChangedSignal>();

    std::vector<int> faces;
    // Each round taps twice. The tap after 0.1 seconds falls into the turn and is dropped, and the
    // further 0.4 seconds let the turn end. Eight taps therefore give four changes, and the faces
    // run 1, 2, 3 and back to 1.
    for (int tap = 0; tap < 4; ++tap) {
        lock.OnInteractionFinished(1);
        StepSeconds(0.1);
        lock.OnInteractionFinished(1);
        StepSeconds(0.4);
        faces.push_back(dial.GetState());
    }

    EXPECT_THAT(faces, ElementsAre(1, 2, 3, 1));
    EXPECT_EQ(changes.size(), 4);
}

TEST_F(TapsTest, ARaftTakesItsWayPointAcrossHalfWayThroughTheCrossing) {
    LoadLevel({{0, 0, 0}, {4, 0, 0}});
    Get<GameManager>().ChangeState(GameState::Gameplay);
    IPathGraph& graph = Get<IPathGraph>();
    WayPoint& near = *graph.GetWayPoint(0);
    WayPoint& far = *graph.GetWayPoint(1);
    auto& raft = Spawn<SwitchingBuilding>("objects/test/raft", {}, [&](SwitchingBuilding& building) {
        far.AddSceneObjectLink(building.Object());
        near.AddSceneObjectLink(building.Object());
    });
    // The far point was linked first, yet the near one is listed first, so the order does not
    // follow the order of linking. At rest the raft is attached to one landing only.
    EXPECT_THAT(raft.GetAttachWayPoints(), ElementsAre(&near, &far));
    EXPECT_TRUE(near.IsAttached(raft.Object()));
    EXPECT_FALSE(far.IsAttached(raft.Object()));
    const auto ownChanges = CountOwnStateChanges(raft);
    const auto& levelChanges = Record<StateChangedGlobalSignal>();

    // During the first part of the crossing both landings are held. After 1.1 seconds the half way
    // mark is passed and the near one is let go, while the state changes only when the interaction
    // finishes.
    raft.OnInteractionStarted();
    EXPECT_TRUE(near.IsAttached(raft.Object()));
    EXPECT_TRUE(far.IsAttached(raft.Object()));
    StepSeconds(1.1);
    EXPECT_FALSE(near.IsAttached(raft.Object()));

    raft.OnInteractionFinished(1);
    EXPECT_EQ(raft.GetCurrentStateIndex(), 1);
    // The way back must restore exactly the first arrangement, so the raft can be worked any
    // number of times.
    raft.OnInteractionStarted();
    StepSeconds(1.1);
    raft.OnInteractionFinished(1);
    EXPECT_EQ(raft.GetCurrentStateIndex(), 0);
    EXPECT_TRUE(near.IsAttached(raft.Object()));
    EXPECT_FALSE(far.IsAttached(raft.Object()));
    // The crossings tell nobody of a change of state.
    EXPECT_EQ(*ownChanges, 0);
    EXPECT_TRUE(levelChanges.empty());
}

TEST_F(TapsTest, ARaftIsWorkedOnlyByWorkersWhoReachBothItsLandings) {
    // The landings 0 and 1 face each other over the water; the worker's bank reaches the far one only the long way
    // round, over way point 3.
    LoadLevel({{0, 0, 0}, {4, 0, 0}, {-1, 0, 0}, {2, 3, 0}}, {{0, 2}, {2, 3}, {3, 1}});
    Get<GameManager>().ChangeState(GameState::Gameplay);
    IPathGraph& graph = Get<IPathGraph>();
    const auto raftAt = [&](std::vector<int> landings) -> SwitchingBuilding& {
        return Spawn<SwitchingBuilding>("objects/test/raft", {}, [&](SwitchingBuilding& building) {
            for (const int landing : landings) {
                graph.GetWayPoint(landing)->AddSceneObjectLink(building.Object());
            }
        });
    };
    SwitchingBuilding& raft = raftAt({0, 1});
    // Tied to one landing, this raft reports an error as it is spawned, and the error is collected
    // here with its counts: one way point, two states.
    SwitchingBuilding& adrift = raftAt({0});
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("needs two way points and two states, has 1 and 2")));
    SceneObject& fallen = SceneObject::Create("FallenTree");
    Fakes::FakeWorker worker;
    worker.Object = &SceneObject::Create("Worker");
    // The worker stands on way point 2, which has roads to landing 0 and to point 3.
    worker.Object->SetPosition({-1, 0, 0});
    const ITaskManager& tasks = Get<ITaskManager>();
    const std::vector<IWorker*> workers{&worker};

    EXPECT_THAT(tasks.CheckBlockedPathHome(raft, workers), ElementsAre(&worker));
    // A raft tied at one landing only has nowhere to go.
    EXPECT_THAT(tasks.CheckBlockedPathHome(adrift, workers), testing::IsEmpty());
    // The fallen tree closes point 3. Landing 0 is still next to the worker, but landing 1 can no
    // longer be reached, and reaching one of the two is not enough.
    graph.ToggleSceneObjectAttachment(*graph.GetWayPoint(3), fallen, true);
    EXPECT_THAT(tasks.CheckBlockedPathHome(raft, workers), testing::IsEmpty());
    // Any other object asks for no more than its own way.
    EXPECT_THAT(tasks.CheckBlockedPathHome(Spawn("objects/base", {4, 0, 0}), workers), ElementsAre(&worker));
    // Freeing point 3 opens the long way again, so the answer follows the present state of the
    // roads and is not kept from an earlier call.
    graph.ToggleSceneObjectAttachment(*graph.GetWayPoint(3), fallen, false);
    EXPECT_THAT(tasks.CheckBlockedPathHome(raft, workers), ElementsAre(&worker));
}

}  // namespace
}  // namespace Game
