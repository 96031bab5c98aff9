/*
 * Checks how a level comes to hide the pick-ups of timed events, from bare sums up to play on a
 * loaded level. The plain tests call the handler's static functions with numbers alone. The play
 * tests follow one path: events are written to the save, the event manager reloads them, a level
 * is played, and the handler then names the objects that hide something. Clearing such an object
 * drops a pick-up, which the tests look for among the map's targets. The events have to be in
 * place before the level is played, since the targets are chosen for that level.
 */
#include "meta/event_items/event_level_handler.h"

#include <gmock/gmock.h>

#include "content/network/network_time_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "interactables/framework/state_controller.h"
#include "interactables/kinds/taps/pickups/event_item_tap.h"
#include "interactables/kinds/taps/pickups/resource_tap_state.h"
#include "level/states/game_state_signals.h"
#include "level/vocabulary/level_enums.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/interactables/interactable_signals.h"
#include "meta/event_items/event_item_settings.h"
#include "meta/events/event_collect_item_on_level.h"
#include "meta/events/event_halloween.h"
#include "meta/events/event_manager.h"
#include "meta/events/probability_event.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/level/play/play_test.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/pause/pause_window.h"

namespace Game {
namespace {

using namespace testing;

// The whole part is certain and the fraction is a chance that the roll may reach but not exceed:
// 0.5 gives its item at a roll of 0.5 and none at 0.6.
TEST(EventLevelHandlerTest, ALevelGetsTheWholeItemsAndOneMoreByTheChanceOfTheFraction) {
    struct Case {
        float Probability;
        float Random;
        int Expected;
    };
    // The edges matter as much as the plain cases. At a roll of 0, the luckiest one, 3 stays 3 and
    // so does 3.00001, so neither a zero fraction nor a tiny one earns an extra item. Negative
    // numbers, NaN and infinity give 0, while 1e12 stops at 2147483646, one below the largest
    // 32-bit int.
    const Case cases[] = {
        {2.4f, 0.9f, 2},           {2.4f, 0.4f, 3}, {2.4f, 0.f, 3}, {3.f, 0.f, 3},      {5.f, 1.f, 5}, {0.5f, 0.6f, 0},
        {0.5f, 0.5f, 1},           {0.f, 0.f, 0},   {-2.f, 0.f, 0}, {3.00001f, 0.f, 3}, {NAN, 0.f, 0}, {INFINITY, 0, 0},
        {1e12f, 0.9f, 2147483646},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(EventLevelHandler::CountItems(each.Probability, each.Random), each.Expected)
            << each.Probability << " at " << each.Random;
    }
}

// A step is the number of levels divided by the number of pieces, and a level closes its step when
// its number plus one is a multiple of it. Twenty levels with five pieces make steps of 4, hence
// 3, 7, 11, 15 and 19.
TEST(EventLevelHandlerTest, EvidenceLiesOnTheLevelsThatCloseEachStepOfTheRun) {
    std::vector<int> withEvidence;
    for (int level = 0; level < 20; ++level) {
        if (EventLevelHandler::IsEvidenceLevel(level, 20, 5)) {
            withEvidence.push_back(level);
        }
    }
    EXPECT_THAT(withEvidence, ElementsAre(3, 7, 11, 15, 19));
    // A new event of three pieces on its list of nine, by the levels' numbers; never the first level.
    EXPECT_TRUE(EventLevelHandler::IsEvidenceLevel(2, 9, 3));
    EXPECT_TRUE(EventLevelHandler::IsEvidenceLevel(8, 9, 3));
    // Three levels for three pieces make a step of 1, which level 0 would close as well; the
    // exception for the first level comes before the sum.
    EXPECT_FALSE(EventLevelHandler::IsEvidenceLevel(0, 3, 3)) << "the first level is never one";
    // 2 / 3 is 0 in whole numbers, so there is no step to divide the level by, and the answer has
    // to be a plain no.
    EXPECT_FALSE(EventLevelHandler::IsEvidenceLevel(4, 2, 3)) << "fewer levels than pieces give no step";
    EXPECT_FALSE(EventLevelHandler::IsEvidenceLevel(4, 9, 0)) << "an event without pieces";
}

/// A real level of the game, with timed events put into the event manager as a saved run restores them.
class EventItemsPlayTest : public Testing::PlayTest {
protected:
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static EventLevelHandler& Handler() { return Get<EventLevelHandler>(); }
    // The dates of the events below are counted from this clock. It belongs to the running game,
    // so Start() comes before any event is made.
    static DateTime Now() { return Get<NetworkTimeManager>().GetUTCDateTimeWithTimeZone(); }

    /// A collect event that runs now and gives a level that many keys, whatever the lives.
    static std::shared_ptr<EventCollectItemOnLevel> CollectEvent(const std::string& id, float keys) {
        // Started an hour ago and lasting three days, the event stays in its window for the whole
        // test, and it is already Active, so nothing has to activate it. The goal of 20 lies far
        // above the single key that a test here picks up, so the event does not end midway.
        auto event = std::make_shared<EventCollectItemOnLevel>();
        event->Id = id;
        event->SkinName = "keys";
        event->EventType = EEventType::CollectItemOnLevel;
        event->EventState = EEventState::Active;
        event->StartDate = Now().AddHours(-1);
        event->TimeDuration = TimeSpan::FromDays(3);
        event->TargetCount = 20;
        event->ProbabilityEvents = {ConditionProbabilityPair{"", keys}.Parse()};
        event->PushData = {{.Type = EEventPushDataType::OnStart,
                            .TitleId = "ui.events.push.start.title",
                            .TextId = "ui.events.push.start.text"},
                           {.Type = EEventPushDataType::OnReturn,
                            .TitleId = "ui.events.push.return.title",
                            .TextId = "ui.events.push.return.text"}};
        return event;
    }

    /// The seasonal event at its third level of nine, which is one of the three that hide evidence.
    static std::shared_ptr<EventHalloween> SeasonalEvent(std::vector<bool> found) {
        // The tests pass three flags in `found`, so nine levels make steps of three, and the place
        // 2 closes the first of them (2 + 1 = 3).
        auto event = std::make_shared<EventHalloween>();
        event->Id = "halloween_mystery";
        event->SkinName = "halloween";
        event->EventType = EEventType::Halloween;
        event->EventState = EEventState::Active;
        event->StartDate = Now().AddHours(-1);
        event->TimeDuration = TimeSpan::FromDays(3);
        event->TargetCharacter = EEventHalloweenCharacter::Butler;
        event->LevelList = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        event->CurrentLevel = 2;
        event->EvidanceProgress = std::move(found);
        return event;
    }

    /// The project in the menu, for the events to be made in.
    void Start() {
        LoadProject();
        SettleInTheMenu();
    }

    static void Run(const EventManager::EventList& events) {
        // The save is written first, because Reload() takes the running events from there.
        Storage().SetRunningEvent(events);
        Get<EventManager>().Reload();
    }

    static std::vector<std::string> TargetNames() {
        std::vector<std::string> names;
        // The names come in the handler's own order, so a test that expects several compares them
        // without regard to order.
        for (const StateController* target : Handler().GetEventTargets()) {
            names.push_back(target->Object().GetName());
        }
        return names;
    }

    /// What lies on the map to be picked up now, of that kind, as the level knows its objects.
    template <class Tap>
    static std::vector<Tap*> Lying() {
        // The map lists targets of many kinds, and the cast gives null for the others. A destroyed
        // tap can still be listed, so it is left out here. The pointers own nothing and serve only
        // while their objects live.
        std::vector<Tap*> found;
        for (IInteractableTarget* target : Get<IInteractableManager>().GetInteractableTargets()) {
            auto* tap = dynamic_cast<Tap*>(target);
            if (tap && !tap->IsDestroyed()) {
                found.push_back(tap);
            }
        }
        return found;
    }
};

TEST_F(EventItemsPlayTest, KeysHideOnlyInTheObstaclesOnTheGoalsWayAndTwoEventsListenOnce) {
    Start();
    // Ten keys are asked for in all, five by each event, which is more than the level has
    // obstacles to hide them in.
    Run({CollectEvent("keys_a", 5), CollectEvent("keys_b", 5)});
    Play(1);
    ASSERT_TRUE(Handler().IsInitialized());
    // The fence stands off the lane that leads from the boulder and the stump back home.
    EXPECT_THAT(TargetNames(), UnorderedElementsAre("boulder", "stump"));
    // Subscriptions are matched by the handler's address and the signal's type. One subscription
    // for each event would count 2 here, and each destroyed object would then be handled twice.
    const auto subscriptions = Bus().GetSubscriptions();
    const auto listens = [&](TypeId signal) {
        return std::ranges::count_if(subscriptions, [&](const SignalBus::Subscription& subscription) {
            return subscription.Subscriber == &Handler() && subscription.Signal == signal;
        });
    };
    EXPECT_EQ(listens(TypeOf<InteractableDestroyedSignal>()), 1);
    EXPECT_EQ(listens(TypeOf<InteractableDeattachedSignal>()), 1);
    EXPECT_EQ(Handler().GetCount(), 0);
}

TEST_F(EventItemsPlayTest, AClearedObstacleReleasesOneKeyThatATapCountsAndThePauseShows) {
    Start();
    Run({CollectEvent("keys", 3)});
    Play(0);
    ASSERT_THAT(TargetNames(), ElementsAre("stump")) << "three keys asked for, but one obstacle to hide them";
    // A reference to the live record, taken before the work begins, so that it also shows the
    // signals fired later on.
    const auto& updates = Record<EventLevelUpdatedSignal>();

    // Kept before the work, which takes the stump away, to measure below how far the key has
    // hopped.
    const Vector3 stump = Object("stump").GetPosition();
    Work("stump");
    ASSERT_TRUE(StepUntil([] { return !Lying<EventItemTap>().empty(); }, 5)) << "the stump released no key";
    EXPECT_THAT(TargetNames(), IsEmpty()) << "an object releases one key at most";
    // The list is a temporary, but the reference is to the tap itself and outlives it. After the
    // tap is picked up the test asks for a new list instead of using this reference.
    EventItemTap& key = *Lying<EventItemTap>().front();
    StepSeconds(1);
    EXPECT_GT(Engine::Distance(key.Object().GetPosition().XY(), stump.XY()), 0.3f) << "the key hops beside the road";

    Tap(key.Object());
    ASSERT_TRUE(StepUntil([] { return Handler().GetCount() == 1; }, 3));
    EXPECT_THAT(updates, SizeIs(1));
    EXPECT_THAT(Lying<EventItemTap>(), IsEmpty());

    Get<GameWindowManager>().Show<PauseWindow>();
    StepSeconds(1);
    SceneObject& panel = *Get<PauseWindow>().Object().Find("Top/EventCollect");
    EXPECT_TRUE(panel.IsActiveInHierarchy());
    EXPECT_EQ(panel.Find("Count")->RequireComponent<Engine::Text>().GetText(), "+1");
    ForEachShapeAndLanguage("pause_event_keys");
}

TEST_F(EventItemsPlayTest, ASeasonalLevelHidesThePieceOfEvidenceThatComesNextAndNoneOnceAllAreFound) {
    Start();
    // The seasonal event's own levels come later; an ordinary one stands in, counted as seasonal once it has loaded.
    Bus().Subscribe<GameStateStartChangeSignal>(this, [](const GameStateStartChangeSignal& signal) {
        // The type is written at the moment loading ends: set any earlier, it would already hold
        // while the ordinary level loads.
        if (signal.OldGameState == GameState::LevelLoading) {
            Storage().SetTypeLevel(ELevelType::Halloween);
        }
    });
    Run({SeasonalEvent({true, false, false})});
    Play(0);
    EXPECT_FALSE(Handler().IsInitialized()) << "evidence counts nothing on the level";
    ASSERT_THAT(Handler().GetEventTargets(), SizeIs(1));
    StateController& target = *Handler().GetEventTargets().front();
    // Destroyed directly, without a worker, because the release hangs on the object's end and not
    // on how it was cleared.
    target.SafeDestroy(0);
    ASSERT_TRUE(StepUntil([] { return !Lying<ResourceTap>().empty(); }, 2)) << "the object released no evidence";
    // The last one listed is taken, as the object may drop its usual resources as well.
    const auto* clue = Lying<ResourceTap>().back()->Object().GetComponentInChildren<ResourceTapState>();
    ASSERT_NE(clue, nullptr);
    EXPECT_EQ(clue->Object().Find("Icon")->RequireComponent<SpriteRenderer>().Sprite,
              Asset<Sprite>("objects/drops/evidence/butler_spoon"))
        << "the second piece against the butler";
    EXPECT_THAT(Lying<EventItemTap>(), IsEmpty());

    // A save that counts every piece found leaves no picture to show, and the level hides nothing.
    Run({SeasonalEvent({true, true, true})});
    // The replay loads the level once more, so the type goes back to the ordinary one for the
    // loading, and the subscription above turns it seasonal again afterwards.
    Storage().SetTypeLevel(ELevelType::Current);
    Replay(0);
    EXPECT_THAT(Handler().GetEventTargets(), IsEmpty());
    // Pieces are counted from 0, so with all three found the next would be number 3, one past the
    // last picture. That is logged once and no target is chosen.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No evidence picture 3 for Butler")));
}

}  // namespace
}  // namespace Game
