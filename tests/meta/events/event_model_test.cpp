/*
 * Checks the event model without a running game: rule texts are parsed into energy and count
 * comparisons, each event kind is driven through its progress calls, and events go to JSON text
 * and back. The helpers at the top build the rules and runs that later tests share, so a change to
 * their dates or durations moves the expected values far below them. Events are given the moment
 * to judge by as an argument, which lets the tests pick dates on either side of a limit. The last
 * test starts one step earlier, with a configuration record that is turned into an event.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "meta/events/event_collect_item_on_level.h"
#include "meta/events/event_config.h"
#include "meta/events/event_exceptions.h"
#include "meta/events/event_halloween.h"
#include "meta/events/event_skin.h"
#include "meta/events/event_strike_five.h"
#include "meta/events/probability_event.h"

namespace Game {
namespace {

using namespace testing;
using Engine::DateTime;
using Engine::TimeSpan;

// The cast to a reference throws std::bad_cast when a parsed half is of another kind, so a wrong
// kind fails the test instead of being read as something else. The pointer must not be null, and
// the result lives only as long as the rule that owns the condition.
const SimpleCondition& Simple(const ICondition* condition) {
    return dynamic_cast<const SimpleCondition&>(*condition);
}

// Goes through the configuration's own pair and its Parse, so the rules used here are read just as
// those of a record. A broken text throws out of this helper, which the EXPECT_THROW checks rely
// on.
ProbabilityEvent Rule(std::string condition, float value) {
    return ConditionProbabilityPair{.Condition = std::move(condition), .Probability = value}.Parse();
}

std::shared_ptr<EventStrikeFive> StrikeRun(std::vector<int> levels) {
    auto event = std::make_shared<EventStrikeFive>();
    event->Id = "run";
    event->SkinName = "strike5";
    // The size has to be read before the list is moved away below; afterwards the vector no longer
    // tells how many levels there were.
    event->LevelCount = static_cast<int>(levels.size());
    event->LevelList = std::move(levels);
    event->TimeDuration = TimeSpan::FromDays(3);
    // With three days from here the run's time ends at midnight on 13 January 2027, and the checks
    // of IsFinished are placed around that moment.
    event->StartDate = DateTime(2027, 1, 10);
    return event;
}

// One rule text with the two halves expected from it. A half the text doesn't mention is expected
// as Any with the value 0.
struct RuleCase {
    std::string Text;
    ECondition Energy;
    int EnergyValue;
    ECondition Count;
    int CountValue;
};

TEST(EventConditionTest, RuleTextsBecomeTwoComparisonsAndAMissingPartHoldsForAll) {
    const std::vector<RuleCase> cases = {
        {"energy >= 3 && count < 10", ECondition::MoreOrEqual, 3, ECondition::Less, 10},
        {"count > 1", ECondition::Any, 0, ECondition::More, 1},
        {"energy = 2", ECondition::Equal, 2, ECondition::Any, 0},
        {"energy == 2 && count <= 4", ECondition::Equal, 2, ECondition::LessOrEqual, 4},
        // Two characters swapped are no operator of the list, which counts as equality.
        {"energy => 2", ECondition::Equal, 2, ECondition::Any, 0},
        {"", ECondition::Any, 0, ECondition::Any, 0},
    };
    for (const RuleCase& rule : cases) {
        // The rule is kept in a local because Simple returns references into the conditions it
        // owns.
        const ProbabilityEvent parsed = Rule(rule.Text, 1.5f);
        EXPECT_EQ(Simple(parsed.GetEnergyCondition()).Condition, rule.Energy) << rule.Text;
        EXPECT_EQ(Simple(parsed.GetEnergyCondition()).Value, rule.EnergyValue) << rule.Text;
        EXPECT_EQ(Simple(parsed.GetCountCondition()).Condition, rule.Count) << rule.Text;
        EXPECT_EQ(Simple(parsed.GetCountCondition()).Value, rule.CountValue) << rule.Text;
        EXPECT_EQ(parsed.GetValue(), 1.5f);
    }
    EXPECT_TRUE(Rule("energy > 2", 1).Comparison(3, 1000)) << "no count part holds for any count";
    // A missing number, a word and a fraction are all refused. In particular 2.5 is not cut down
    // to 2, which would quietly change the rule.
    for (const char* broken : {"energy >=", "count < ten", "energy >= 2.5"}) {
        EXPECT_THROW(Rule(broken, 1), std::invalid_argument) << broken;
    }
}

TEST(EventConditionTest, CompoundConditionsAndEquality) {
    AllCondition all;
    OrCondition any;
    EXPECT_TRUE(all.Comparison(7)) << "every one of none";
    EXPECT_FALSE(any.Comparison(7)) << "one of none";
    all.Conditions = {std::make_shared<SimpleCondition>(ECondition::More, 1),
                      std::make_shared<SimpleCondition>(ECondition::Less, 5)};
    // Both compounds now share the very same two conditions, so the inequality checked below can
    // come only from their kind.
    any.Conditions = all.Conditions;
    EXPECT_TRUE(all.Comparison(3));
    EXPECT_FALSE(all.Comparison(5));
    // 9 passes "more than 1" and fails "less than 5": one half is enough here, while the same list
    // under all would refuse it.
    EXPECT_TRUE(any.Comparison(9));
    EXPECT_TRUE(all.Equals(all));
    EXPECT_FALSE(all.Equals(any)) << "all and or are different kinds";
    EXPECT_FALSE(SimpleCondition(ECondition::Less, 3).Equals(SimpleCondition(ECondition::Less, 4)));

    // Probabilities are compared with a tolerance: a difference of 0.0004 still counts as equal,
    // one of 0.1 does not.
    EXPECT_TRUE(Rule("energy > 1", 0.5f).Equals(Rule("energy > 1", 0.5004f)));
    EXPECT_FALSE(Rule("energy > 1", 0.5f).Equals(Rule("energy > 1", 0.6f)));
}

TEST(EventKindsTest, ACollectEventCountsUpToItsTargetAndAsksForItemsByTheFirstRuleThatHolds) {
    EventCollectItemOnLevel event;
    event.TargetCount = 10;
    // The order matters, as the first rule that holds gives the value. Energy 1 takes 4 from the
    // first rule; energy 3 fails it and gets 1.5 from the second, but only once five items are
    // collected.
    event.ProbabilityEvents = {Rule("energy < 2", 4), Rule("count >= 5", 1.5f)};
    EXPECT_EQ(event.GetProbability(1), 4);
    EXPECT_EQ(event.GetProbability(3), GenericEvent::DefaultProbability) << "no rule holds";
    event.IncreaseItem(6);
    EXPECT_EQ(event.GetProbability(3), 1.5f);
    // 6 and 9 would make 15, which is cut to the target of 10, so progress reads exactly 1.
    event.IncreaseItem(9);
    EXPECT_EQ(event.GetCurrentCount(), 10) << "never past the target";
    EXPECT_EQ(event.GetProgress(), 1);
    event.Reset();
    EXPECT_EQ(event.GetCurrentCount(), 0);

    event.TargetCount = 0;
    EXPECT_FALSE(std::isfinite(event.GetProgress())) << "a target of 0 is no error, and callers guard it";
}

TEST(EventKindsTest, AStrikeFiveRunIsWonAfterItsLastLevelAndNeverReadsPastItsList) {
    const auto run = StrikeRun({11, 12, 13, 14, 15});
    EXPECT_EQ(run->GetCurrentLevel(), 11);
    run->LevelDone();
    // One level of five is won, and 1 / 5 is 0.2.
    EXPECT_FLOAT_EQ(run->GetProgress(), 0.2f);
    EXPECT_EQ(run->GetCurrentLevel(), 12);
    for (int step = 0; step < 4; ++step) {
        run->LevelDone();
    }
    // One in the morning of the first day is far from the end of the run's time, so only the five
    // wins can make it finished.
    EXPECT_TRUE(run->IsFinished(DateTime(2027, 1, 10, 1))) << "won through with time left";
    EXPECT_EQ(run->GetMaxReachedLevel(), 6);
    EXPECT_EQ(run->GetCurrentLevel(), std::nullopt) << "the run is over, there is no level to read";

    // LevelFail counts the attempt, and ResetProgress takes the index back to 0. The attempt and
    // the highest level reached survive the reset.
    run->LevelFail();
    run->ResetProgress();
    EXPECT_EQ(run->GetEventAttempt(), 2);
    EXPECT_EQ(run->GetCurrentLevelIndex(), 0);
    EXPECT_EQ(run->GetMaxReachedLevel(), 6);
    EXPECT_FALSE(run->IsFinished(DateTime(2027, 1, 12))) << "back at the start, and the time still runs";
    // A minute past the end of the third day. The index is 0 again, so this time only the clock
    // can finish the run.
    EXPECT_TRUE(run->IsFinished(DateTime(2027, 1, 13, 0, 1)));

    run->LevelCount = 4;
    EXPECT_FALSE(run->IsValid()) << "a count other than the list's length";
}

TEST(EventKindsTest, ANewerDefinitionBringsItsLevelsWithTheirCountAndLeavesAnActiveRunAlone) {
    const auto saved = StrikeRun({1, 2, 3, 4, 5});
    const auto shorter = StrikeRun({7, 8, 9});
    shorter->MaxLevel = 50;
    shorter->Coverage = 30;
    saved->UpdateEventData(*shorter);
    EXPECT_THAT(saved->GetAllLevels(), ElementsAre(7, 8, 9));
    EXPECT_EQ(saved->GetLevelCount(), 3) << "the count comes with its list";
    // Three wins must complete the new list. Had the old count of 5 stayed behind, progress would
    // stop at 3 / 5.
    for (int step = 0; step < 3; ++step) {
        saved->LevelDone();
    }
    EXPECT_EQ(saved->GetProgress(), 1);
    EXPECT_EQ(saved->GetCurrentLevel(), std::nullopt);

    const auto active = StrikeRun({1, 2, 3, 4, 5});
    // The state decides what an update may touch: a run in play keeps its levels and its coverage,
    // so a player never has the list swapped halfway.
    active->SetEventState(EEventState::Active);
    active->UpdateEventData(*shorter);
    EXPECT_THAT(active->GetAllLevels(), SizeIs(5));
    EXPECT_EQ(active->Coverage, 0);
    EXPECT_EQ(active->MaxLevel, 50) << "only the top of the level range moves";
}

TEST(EventKindsTest, EventsAreEqualByWhatAConfigurationDefines) {
    const auto first = StrikeRun({1, 2, 3});
    // The same levels in another order. Order, start date, level range and progress are all left
    // out of the comparison.
    const auto second = StrikeRun({3, 2, 1});
    second->StartDate = DateTime(2030, 5, 5);
    second->MaxLevel = 9;
    second->CurrentLevel = 2;
    EXPECT_TRUE(first->Equals(*second));
    // Equals is not symmetric for notifications: each side looks only for its own in the other.
    // The first has none to look for, while the second misses the one it has.
    second->PushData = {{.Type = EEventPushDataType::OnReturn, .TitleId = "t", .TextId = "x"}};
    EXPECT_TRUE(first->Equals(*second)) << "the other's own notifications are not asked for";
    EXPECT_FALSE(second->Equals(*first));
    second->PushData.clear();
    second->LevelList = {1, 2, 4};
    EXPECT_FALSE(first->Equals(*second));

    EventCollectItemOnLevel keys;
    keys.ProbabilityEvents = {Rule("energy > 1", 0.5f)};
    EventCollectItemOnLevel otherKeys = keys;
    EXPECT_TRUE(keys.Equals(otherKeys));
    otherKeys.ProbabilityEvents = {Rule("energy > 1", 0.6f)};
    EXPECT_FALSE(keys.Equals(otherKeys));
    EXPECT_FALSE(keys.Equals(*first)) << "another kind";
}

TEST(EventKindsTest, TheSeasonalEventStaysOnItsLastLevelAndKeepsItsEvidenceInRange) {
    EventHalloween event;
    event.LevelList = {40, 41, 42};
    // Five wins on three levels: the index goes 0, 1, 2 and then stays, where a strike run would
    // move past its end.
    for (int step = 0; step < 5; ++step) {
        event.LevelDone();
    }
    EXPECT_EQ(event.GetCurrentLevelIndex(), 2);
    EXPECT_EQ(event.GetCurrentLevel(), 42);
    EXPECT_EQ(event.MaxReachedLevel, 3);
    EXPECT_LT(event.GetProgress(), 1) << "it ends by its time, not by its levels";

    // There is one evidence slot per level, so -1 and 3 lie just outside the three slots. They are
    // ignored without an error, and only slot 1 is set.
    event.SetEvidenceProgress(-1);
    event.SetEvidenceProgress(3);
    event.SetEvidenceProgress(1);
    EXPECT_THAT(event.GetEvidenceProgress(), ElementsAre(false, true, false));
    event.SetGreetingsShown();
    event.Reset();
    EXPECT_THAT(event.GetEvidenceProgress(), ElementsAre(false, false, false));
    EXPECT_FALSE(event.IsGreetingsShown());
    EXPECT_EQ(event.GetCurrentLevelIndex(), 2) << "a reset keeps its level";
    EXPECT_EQ(EventHalloween().GetCurrentLevel(), std::nullopt) << "no levels, none to read";
}

TEST(EventKindsTest, APeriodicEventOpensOnItsDaysAndSkipsTheWindowItWasLastActivatedIn) {
    EventPeriodicallyCollectItem1 event;
    event.DaysOfMonth = {1, 15, 31};
    event.TimeDuration = TimeSpan::FromHours(48);
    // Noon on the 16th is 36 hours after the 15th began, inside the 48 hours. The 20th is five
    // days after it and lies in no window.
    const DateTime noon16 = DateTime(2027, 4, 16, 12);
    EXPECT_EQ(event.StartDateAt(noon16), DateTime(2027, 4, 15)) << "the window of the 15th, two days long";
    EXPECT_EQ(event.StartDateAt(DateTime(2027, 4, 20)), EventPeriodicallyCollectItem1::NoWindow());
    EXPECT_EQ(event.StartDateAt(DateTime(2027, 5, 31, 3)), DateTime(2027, 5, 31));
    EXPECT_EQ(event.StartDateAt(DateTime(2027, 5, 1, 3)), DateTime(2027, 5, 1)) << "April has no 31st: skipped";

    // What is stored is the first day of the window and not the moment itself, so a later question
    // from the same window can be matched with it.
    event.MarkActivatedAt(noon16);
    EXPECT_EQ(event.LastActivateDay, DateTime(2027, 4, 15));
    event.EventState = EEventState::Ended;
    EXPECT_EQ(event.StartDateAt(noon16), EventPeriodicallyCollectItem1::NoWindow()) << "that window was had";
    EXPECT_EQ(event.StartDateAt(DateTime(2027, 5, 1, 3)), DateTime(2027, 5, 1));
}

TEST(EventKindsTest, TheSavedFormKeepsEachKindWithItsProgressAndLeavesTheSkinOut) {
    const auto run = StrikeRun({3, 4, 5});
    run->LevelDone();
    run->LevelFail();
    // A skin is set on purpose; without one, its absence from the saved text would prove nothing.
    run->SetSkin(std::make_shared<EventSkin>());
    auto keys = std::make_shared<EventCollectItemOnLevel>();
    keys->TargetCount = 20;
    keys->CurrentCount = 7;
    keys->ProbabilityEvents = {Rule("energy >= 3 && count < 10", 2.5f)};
    auto lantern = std::make_shared<EventHalloween>();
    lantern->SetEvidenceProgress(2);
    // The list holds base pointers, so the saved form has to carry each event's kind for the casts
    // below to succeed.
    const std::vector<std::shared_ptr<IEvent>> saved = {run, keys, lantern};

    const Engine::Json json = Engine::ToJson(saved);
    // The closing quote and colon in the pattern keep the SkinName field, which may well be saved,
    // from matching.
    EXPECT_THAT(json.ToString(), Not(HasSubstr("Skin\":"))) << json.ToString();
    // Reads back from the written text and not from the JSON object in memory, so numbers and
    // dates have to survive printing and parsing.
    const auto restored = Engine::FromJson<std::vector<std::shared_ptr<IEvent>>>(Engine::Json::Parse(json.ToString()));
    ASSERT_THAT(restored, SizeIs(3));
    const auto& restoredRun = dynamic_cast<const EventStrikeFive&>(*restored[0]);
    EXPECT_EQ(restoredRun.CurrentLevel, 1);
    EXPECT_EQ(restoredRun.EventAttempt, 2);
    EXPECT_EQ(restoredRun.StartDate, run->StartDate);
    EXPECT_EQ(restoredRun.TimeDuration, run->TimeDuration);
    EXPECT_EQ(restoredRun.GetSkin(), nullptr);
    const auto& restoredKeys = dynamic_cast<const EventCollectItemOnLevel&>(*restored[1]);
    EXPECT_EQ(restoredKeys.CurrentCount, 7);
    ASSERT_THAT(restoredKeys.ProbabilityEvents, SizeIs(1));
    EXPECT_TRUE(restoredKeys.ProbabilityEvents[0].Equals(keys->ProbabilityEvents[0]));
    EXPECT_THAT(dynamic_cast<const EventHalloween&>(*restored[2]).EvidanceProgress, ElementsAre(false, false, true));
}

TEST(EventConfigTest, AStockRecordBecomesItsKindAndRefusesAnyOther) {
    // No EventType is given, so the record's default decides, and that is the collect event. The
    // date is written day first and the duration counts hours.
    EventConfig config{.Id = "stock",
                       .SkinName = "keys",
                       .MinLevel = 3,
                       .StartDate = "24-12-2026",
                       .TimeDuration = 36,
                       .Conditions = {{.Condition = "energy > 0", .Probability = 2}},
                       .TargetCount = 12};
    const auto collect = std::dynamic_pointer_cast<EventCollectItemOnLevel>(config.ToEvent());
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->StartDate, DateTime(2026, 12, 24));
    EXPECT_EQ(collect->TimeDuration, TimeSpan::FromHours(36));
    EXPECT_EQ(collect->TargetCount, 12);
    EXPECT_EQ(collect->GetProbability(1), 2);
    EXPECT_EQ(collect->Coverage, 0) << "coverage is not carried over";

    config.EventType = EEventType::StrikeFive;
    config.LevelCount = 2;
    config.LevelList = {5, 6};
    EXPECT_THAT(dynamic_cast<EventStrikeFive&>(*config.ToEvent()).LevelList, ElementsAre(5, 6));
    EXPECT_FALSE(config.IsEqualLength({5}));
    config.EventType = EEventType::Halloween;
    EXPECT_THROW(config.ToEvent(), EventConfigParseException);
    // The kind is set back to one that converts, so the next throw can come only from the date,
    // whose year-first order is refused.
    config.EventType = EEventType::StrikeFive;
    config.StartDate = "2026-12-24";
    EXPECT_THROW(config.ToEvent(), std::invalid_argument);
}

}  // namespace
}  // namespace Game
