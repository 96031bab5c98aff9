/*
 * Plays whole levels with a recording provider bound and checks what the analytics context reports
 * at their start and end. StartLevel stores fake settings, loads the level scene and enters
 * Gameplay; the tests then fire signals at it, and End switches to Victory or GameOver, which
 * brings the final record. Results are read from the shared heardLevelEvents list, the difficulty
 * manager's pass records and recorded achievement signals. The later tests add a
 * CustomLevelAnalytics component to the scene, whose measurements replace the common record.
 */
#include "analytics/analytics_level_context.h"

#include <algorithm>

#include "analytics/custom_level_analytics.h"
#include "engine/assets/templates/template_builder.h"
#include "engine/assets/templates/template_node.h"
#include "engine/data/fields.h"
#include "interactables/framework/state_controller.h"
#include "level/difficulty/difficulty_manager.h"
#include "level/goals/goal_signals.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "level/sublevels/sub_level_signals.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"
#include "map/interactables/interactable_signals.h"
#include "map/resources/resource_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "meta/bonuses/bonus_signals.h"
#include "meta/boosters/booster_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "social/achievements/achievement_signals.h"
#include "tests/analytics/recording/level_events_provider.h"
#include "tests/app/game_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "tests/map/level_scene.h"

namespace Game {

namespace {

using namespace testing;

class AnalyticsLevelContextTest : public Testing::GameTest {
protected:
    // The menu is settled before the list is cleared, so events sent while the project starts do
    // not show up in a test's expectations.
    AnalyticsLevelContextTest() {
        LoadProject();
        SettleInTheMenu();
        heardLevelEvents.clear();
    }

    // Starts the save's current level as the given type. The hard value goes into the settings,
    // and fill may add objects under the scene's root. A test may call it again after End to play
    // another level.
    void StartLevel(ELevelType type, int hard = 0, const std::function<void(SceneObject& root)>& fill = {}) {
        Save().SetTypeLevel(type);
        LevelSettings settings{.FullTime = {150}, .Hard = hard, .UserTime = 90};
        // The same number is the key of the fake record and the argument of the signal below, so
        // all three must agree.
        settings.Level = Save().GetCurrentLevel();
        Get<Fakes::FakeLevelSettings>().Records[settings.Level] = settings;
        // Sent after the record is stored, so that a listener that reads the settings on this
        // signal finds it.
        Bus().Fire(LevelSettingsUpdatedSignal{settings.Level});
        Testing::LoadLevelScene({"LevelDoublesInstaller", "InteractableManagerInstaller", "ResourceManagerInstaller",
                                 "WorkerManagerInstaller", "CancelManagerInstaller", "TaskManagerInstaller",
                                 "ObjectHandlerSignalsInstaller", "SubLevelManagerInstaller", "LightSystemInstaller",
                                 "TimeManagerInstaller", "EffectsInstaller", "GoalManagerInstaller",
                                 "LevelEventsProviderInstaller", "AnalyticsLevelContextInstaller"},
                                fill);
        // One step lets the scene run before Gameplay begins, and the one after the change lets a
        // frame pass before a test fires its signals.
        Step();
        Get<GameManager>().ChangeState(GameState::Gameplay);
        Step();
    }

    void End(GameState state) {
        Get<GameManager>().ChangeState(state);
        Step();
    }

    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }
    // Gives the records of the level that the settings manager holds at the time of the call, so a
    // test reads them before it moves on to another level.
    static std::vector<LevelDifficultyPassRecord> DifficultyRecords() {
        return Get<DifficultyManager>().GetLevelDifficultyData(Get<LevelSettingsManager>().GetCurrentLevel()).Records;
    }
    static std::vector<std::string> HeardNames() {
        std::vector<std::string> names;
        for (const HeardEvent& event : heardLevelEvents) {
            names.push_back(event.Name);
        }
        return names;
    }
    // Returns the first event of that name as a reference into the list, so it must not be used
    // after the list is cleared. An absent event throws, which fails the test at its cause instead
    // of at a later comparison with an empty record.
    static const Json& Heard(std::string_view name) {
        for (const HeardEvent& event : heardLevelEvents) {
            if (event.Name == name) {
                return event.Properties;
            }
        }
        throw std::runtime_error("not heard");
    }
};

TEST_F(AnalyticsLevelContextTest, AWonLevelReachesTheDifficultyAssistanceAndEveryProviderWithItsUsage) {
    StartLevel(ELevelType::Current);
    Bus().Fire(BoosterAppliedSignal{BoosterType::Acceleration});
    Bus().Fire(BoosterAppliedSignal{BoosterType::Acceleration});
    // Time must pass before the bonuses: booster_time is compared with the timer's progress at
    // this point, which shows that the boosters applied at the start did not set it.
    StepSeconds(3);
    const float firstBonusAt = Get<TimeManager>().GetProgress();
    Bus().Fire(StartBonusSignal{BonusType::QuickResources});
    Bus().Fire(StartBonusSignal{BonusType::QuickResources});
    Bus().Fire(IncreaseLevelTimeSignal{.Value = 20, .LogAnalytics = true});
    // LogAnalytics is left at its default here, so this increase is not counted and
    // boosts_extra_time_used stays at 1.
    Bus().Fire(IncreaseLevelTimeSignal{.Value = 20});

    End(GameState::Victory);

    EXPECT_THAT(HeardNames(),
                ElementsAre("crash key current_level = 1", "level_start", "achieved 1", "definite won 1", "level_won"));
    const Json& won = Heard("level_won");
    EXPECT_EQ(won["level_number"].AsInt(), 1);
    // The booster applied twice counts once before the level, while the bonus started twice counts
    // twice on it. With the one logged time increase, boost_used becomes 1 + 2 + 1 = 4.
    EXPECT_EQ(won["boost_pre_level_used"].AsInt(), 1);
    EXPECT_EQ(won["boost_on_level_used"].AsInt(), 2);
    EXPECT_EQ(won["boosts_extra_time_used"].AsInt(), 1);
    EXPECT_EQ(won["boost_used"].AsInt(), 4);
    EXPECT_EQ(won["boost_accelerator_used"].AsInt(), 1);
    EXPECT_EQ(won["boost_super_van_used"].AsInt(), 0);
    EXPECT_EQ(won["time_boost_accelerator_used"].AsInt(), 0);
    EXPECT_EQ(won["bonus_resources_delivery_used"].AsInt(), 2);
    EXPECT_EQ(won["bonus_fireworks_used"].AsInt(), 0);
    EXPECT_TRUE(won.Contains("star"));
    // A fraction of the timer, written with a float's digits.
    EXPECT_GT(firstBonusAt, 0);
    EXPECT_EQ(won["booster_time"].ToString(), Json(firstBonusAt).ToString());

    const auto records = DifficultyRecords();
    // The difficulty assistance gets the same total of 4, and its user time is the 90 that
    // StartLevel puts into the settings.
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_TRUE(records[0].Has(LevelDifficultyPassFlags::Victory));
    EXPECT_EQ(records[0].BoostUsed, 4);
    EXPECT_EQ(records[0].UserTime, 90);
}

TEST_F(AnalyticsLevelContextTest, AFailedLevelIsRecordedWithoutBoostsAndReportedLost) {
    StartLevel(ELevelType::Current);

    End(GameState::GameOver);

    EXPECT_THAT(HeardNames(), ElementsAre("crash key current_level = 1", "level_start", "level_losed"));
    const Json& lost = Heard("level_losed");
    EXPECT_EQ(lost["boost_used"].AsInt(), 0);
    EXPECT_EQ(lost["price"].AsInt(), 0);
    EXPECT_EQ(lost["closeness"].AsInt(), 0);
    // Pins the number of keys, 32 in all, so a property added or dropped fails here even if no
    // other line names it.
    EXPECT_EQ(lost.Size(), 18 + 5 + 5 + 4);
    const auto records = DifficultyRecords();
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0].Flags, LevelDifficultyPassFlags::None);
}

TEST_F(AnalyticsLevelContextTest, AChallengeIsReportedButNotAssistedAndAReplayIsAssistedButNotReported) {
    // Random is the challenge type: its events have names of their own, no crash key is heard and
    // no pass record is stored.
    StartLevel(ELevelType::Random);
    End(GameState::GameOver);
    EXPECT_THAT(HeardNames(), ElementsAre("challenge_level_start", "challenge_level_losed"));
    EXPECT_THAT(DifficultyRecords(), IsEmpty());

    heardLevelEvents.clear();
    // Previous is the replay, the reverse case: a pass record and no event.
    StartLevel(ELevelType::Previous);
    End(GameState::GameOver);
    EXPECT_THAT(HeardNames(), IsEmpty());
    EXPECT_THAT(DifficultyRecords(), SizeIs(1));
}

TEST_F(AnalyticsLevelContextTest, OnlyASuperHardLevelWonWithoutHelpEarnsItsAchievement) {
    // Recording starts before the first level and spans both, so the count after the second win
    // still includes the first one.
    const auto& achievements = Record<AchievementEventSignal>();
    // The level's tasks are counted too; only the one of the win without help is this context's.
    const auto withoutHelp = [&] {
        return std::ranges::count(achievements, EAchievementEventType::SuperHardLevelCompleteWithoutBoosters,
                                  &AchievementEventSignal::EventType);
    };
    // The hard value 2 makes the level super hard, and a win without boosters or bonuses earns the
    // achievement.
    StartLevel(ELevelType::Current, 2);
    End(GameState::Victory);
    EXPECT_EQ(withoutHelp(), 1);

    StartLevel(ELevelType::Current, 2);
    // A single bonus is enough to count as help, so the count stays at 1 after the second victory.
    Bus().Fire(StartBonusSignal{BonusType::Acceleration});
    End(GameState::Victory);
    EXPECT_EQ(withoutHelp(), 1);
}

TEST_F(AnalyticsLevelContextTest, ALevelWithCustomAnalyticsReportsItsMeasurementsInPlaceOfTheCommonRecord) {
    StartLevel(ELevelType::Current, 0, [](SceneObject& root) {
        // The second entry lacks a target, and the third lacks both a target and an id. The errors
        // number entries from zero, so these are #1 and #2, and the first entry must still be
        // measured in spite of them.
        ReadJson(root.AddComponent<CustomLevelAnalytics>(), Json::Parse(R"({
            "Events": [
                {"Action": "FirstFloorChangeCollectedResourceCount", "ResourceType": "Wood", "EventID": "wood_upstairs"},
                {"Action": "InteractionFinishTime", "EventID": "finish"},
                {"Action": "SpawnedEnemiesCount"}
            ],
            "GeneralEvents": ["van_upgrade_2", "van_upgrade_3", "cancels", "resources_end"]
        })"));
    });
    // The designer is told of measurements without a target or an id; they stay, and the one without an id is not sent.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("event #1 target is empty"), HasSubstr("event #2 ID is empty"),
                                          HasSubstr("event #2 target is empty")));
    auto& resources = Get<ResourceManager>();
    // This wood arrives before the first floor change and belongs in wood_upstairs; the three
    // pieces pushed below arrive after it and do not.
    resources.Push({{4, EResourceType::Wood}});
    Bus().Fire(SubLevelChangedSignal{ESubLevelType::SubDown0});
    resources.Push({{3, EResourceType::Wood}});
    Bus().Fire(SubLevelChangedSignal{ESubLevelType::Main});
    StepSeconds(1);
    // State 5 fills van_upgrade_2 and leaves van_upgrade_3 without a value.
    Bus().Fire(BaseBuildingUpgrade{.State = 5});

    End(GameState::GameOver);

    ASSERT_THAT(HeardNames(), Contains("level_1_losed"));
    // The custom event carries the level number in its name and is sent instead of the common one,
    // not beside it.
    EXPECT_THAT(HeardNames(), Not(Contains("level_losed")));
    const Json& lost = Heard("level_1_losed");
    // The total at the end less the three pushed later gives the count at the first change,
    // whatever the level began with. The return to Main is a second change, made with those three
    // already in, and it must not overwrite the value.
    EXPECT_EQ(lost["wood_upstairs"].AsInt(), resources.GetResourceCount(EResourceType::Wood) - 3);
    // A dash marks a measurement that got no value, while a count of nothing, such as cancels
    // below, is 0.
    EXPECT_EQ(lost["finish"].AsString(), "-");
    EXPECT_GT(lost["van_upgrade_2"].AsInt(), 0);
    EXPECT_EQ(lost["van_upgrade_3"].AsString(), "-");
    EXPECT_EQ(lost["cancels"].AsInt(), 0);
    EXPECT_EQ(lost["resources_end"].AsInt(), 0);
}

/// The measurements of a level whose objects `MeasuredObjects` makes; they link to them as a level's scene does.
constexpr std::string_view Measurements = R"({
    "Events": [
        {"Action": "FirstInteractionFinishTime", "TargetState": "Logs/Give", "EventID": "first_give"},
        {"Action": "InteractionFinishTime", "TargetState": "Logs/Give", "EventID": "last_give"},
        {"Action": "StateUseCount", "TargetState": "Logs/Give", "EventID": "gives"},
        {"Action": "CollectedResourcesCount", "TargetStateController": "Logs", "EventID": "wood"},
        {"Action": "ManyObjectsUseCount", "TargetStateControllers": ["Logs"], "TargetStates": ["Logs/Give"],
         "EventID": "uses"},
        {"Action": "GoalCompleteTime", "TargetStateController": "Logs", "EventID": "goal"},
        {"Action": "GoalCompleteTime", "TargetStateController": "Logs", "EventID": "goal_again"},
        {"Action": "SpawnedEnemiesCount", "TargetStateController": "Spawner", "EventID": "spawned"},
        {"Action": "DestroyedEnemiesCount", "TargetStateController": "Spawner", "EventID": "destroyed"},
        {"Action": "FirstDestroyEnemyTime", "TargetStateController": "Spawner", "EventID": "first_kill"},
        {"Action": "FirstDestroyEnemyTime", "TargetStateController": "Den", "EventID": "den_kill"},
        {"Action": "TaskCancelCount", "TargetStateController": "Logs", "EventID": "logs_cancels"},
        {"Action": "ManyObjectTaskCancelCount", "TargetStateControllers": ["Logs", "Logs"],
         "TargetStates": ["Logs/Done"], "TargetEnemySpawner": ["Spawner"], "EventID": "many_cancels"}
    ],
    "GeneralEvents": ["resources_start", "resources_end", "cancels"]
})";

/// A level object in a scene's tree: its own scope and controller, and one plain state for each balance record.
Json LevelObject(const std::string& name, const std::vector<std::pair<std::string, std::string>>& states) {
    Json children = Json::Array();
    for (const auto& [state, balance] : states) {
        // The order of the pairs becomes the order of the child states, and the tests rely on it
        // when they call SetState(1) to reach Done.
        const Json component = Json::Object({{"BalanceSettings", Json::Parse(balance)}});
        children.Add(Json::Object({{"name", state}, {"components", Json::Object({{"BaseState", component}})}}));
    }
    const Json components = Json::Object(
        {{"Scope", Json::Object()}, {"InteractableInstaller", Json::Object()}, {"StateController", Json::Object()}});
    return Json::Object({{"name", name}, {"components", components}, {"children", std::move(children)}});
}

/// A wood pile that lies free on the map ("Give", then "Done"), a spawner that costs food, the den of another
/// spawner, and an enemy of each, under the object that measures them.
SceneObject& BuildMeasuredLevel(SceneObject& root) {
    // Has neither Give nor Cost, so a state with this balance yields nothing and has no price.
    constexpr const char* Plain = R"({"WorkerCount": 1})";
    Json objects = Json::Array();
    objects.Add(LevelObject(
        "Logs", {{"Give", R"({"Give": [{"ResourceCount": 3, "ResourceType": "Wood"}]})"}, {"Done", Plain}}));
    objects.Add(LevelObject("Spawner", {{"Spawn", R"({"Cost": [{"ResourceCount": 1, "ResourceType": "Food"}]})"}}));
    // These three need just a controller, since they serve as the spawner or the enemy in spawn
    // signals and as the target of tasks.
    for (const char* name : {"Den", "Wolf", "Fox"}) {
        objects.Add(LevelObject(name, {{"Work", Plain}}));
    }
    Json tree = Json::Object({{"name", "Measured"},
                              {"components", Json::Object({{"CustomLevelAnalytics", Json::Parse(Measurements)}})},
                              {"children", std::move(objects)}});
    Engine::FieldContext reading(Engine::Strictness::Strict);
    Engine::TemplateNode node;
    size_t count = 0;
    node.Read(tree, count, reading);
    // The result is the Measured object itself, placed under root; the tests find Logs, Wolf and
    // the others from it by name.
    return Engine::TemplateBuilder(node, Engine::Strictness::Strict).Build(&root);
}

TEST_F(AnalyticsLevelContextTest, CustomMeasurementsFollowTheirObjectsStatesAndEnemies) {
    // Set by the callback while StartLevel runs, so it is null until then and each lookup through
    // controller must come after that call.
    SceneObject* measured = nullptr;
    StartLevel(ELevelType::Current, 0, [&](SceneObject& root) { measured = &BuildMeasuredLevel(root); });
    const auto controller = [&](std::string_view name) -> StateController& {
        return measured->Find(name)->RequireComponent<StateController>();
    };
    StateController& logs = controller("Logs");
    const auto finish = [&](StateController& target) { Bus().Fire(InteractionFinishedGlobalSignal{&target}); };
    // Cuts the time to whole milliseconds, as the measurements are compared. It is read straight
    // after a signal with no step between, so both sides see the same level time.
    const auto playedMilliseconds = [] { return static_cast<int>(Get<TimeManager>().GetLevelRealTime() * 1000); };

    StepSeconds(1);
    finish(logs);
    const int firstGive = playedMilliseconds();
    StepSeconds(1);
    finish(logs);
    const int lastGive = playedMilliseconds();
    // Moves the pile to Done, its second state. The third finish therefore counts for Logs itself
    // but not for Logs/Give, whose last time and use count stay as they were.
    logs.SetState(1);
    finish(logs);
    // Two goal entries name Logs, yet this one signal fills the first and leaves goal_again at a
    // dash.
    Bus().Fire(GoalEventSignal{.String = "logs", .GoalTarget = &logs});
    const int goal = playedMilliseconds();

    // Only the enemies of a spawner that a count of destroyed enemies watches are remembered.
    Bus().Fire(SpawnEnemySignal{{.Enemy = &controller("Wolf"), .Spawner = &controller("Spawner")}});
    Bus().Fire(SpawnEnemySignal{{.Enemy = &controller("Fox"), .Spawner = &controller("Den")}});
    // Fox comes from Den, which has no count of destroyed enemies, so its end gives den_kill no
    // time and does not add to destroyed. Wolf ends a second later, so first_kill would show a
    // different time if Fox were taken for an enemy of Spawner.
    finish(controller("Fox"));
    StepSeconds(1);
    finish(controller("Wolf"));
    const int kill = playedMilliseconds();
    End(GameState::Victory);

    ASSERT_GT(firstGive, 0);
    ASSERT_GT(lastGive, firstGive);
    const Json& won = Heard("level_1_won");
    EXPECT_EQ(won["first_give"].AsInt(), firstGive);
    EXPECT_EQ(won["last_give"].AsInt(), lastGive);
    EXPECT_EQ(won["gives"].AsInt(), 2);
    // The first give entry of the state it is in; "Done" gives nothing.
    EXPECT_EQ(won["wood"].AsInt(), 6);
    // By its state and by itself in "Give", by itself in "Done".
    EXPECT_EQ(won["uses"].AsInt(), 5);
    EXPECT_EQ(won["goal"].AsInt(), goal);
    EXPECT_EQ(won["goal_again"].AsString(), "-");
    // Wolf alone is counted here, since Fox was announced with Den as its spawner.
    EXPECT_EQ(won["spawned"].AsInt(), 1);
    EXPECT_EQ(won["destroyed"].AsInt(), 1);
    EXPECT_EQ(won["first_kill"].AsInt(), kill);
    EXPECT_EQ(won["den_kill"].AsString(), "-");
    // The wood pile alone lies free: the spawner costs, and the rest give nothing.
    EXPECT_EQ(won["resources_start"].AsInt(), 1);
    EXPECT_EQ(won["resources_end"].AsInt(), 1);
}

TEST_F(AnalyticsLevelContextTest, ACancelledTaskCountsForItsObjectForEachListEntryThatNamesItAndForTheLevel) {
    SceneObject* measured = nullptr;
    StartLevel(ELevelType::Current, 0, [&](SceneObject& root) { measured = &BuildMeasuredLevel(root); });
    const auto controller = [&](std::string_view name) -> StateController& {
        return measured->Find(name)->RequireComponent<StateController>();
    };
    // The tests vary the target and, through the signal, the status; the other task arguments stay
    // fixed.
    const auto taskOn = [](StateController& target) {
        return std::make_shared<Task>(&target, ResourceStacks{}, 0, ETaskPriority::Low, false, ETaskType::Sync);
    };
    StateController& logs = controller("Logs");
    // Done is the state that many_cancels lists, so the pile must be in it before its task is
    // cancelled to be matched by state as well as by name.
    logs.SetState(1);
    // Ties Wolf to Spawner before its task is cancelled; many_cancels knows an enemy by its
    // spawner. Fox gets no spawner in this test.
    Bus().Fire(SpawnEnemySignal{{.Enemy = &controller("Wolf"), .Spawner = &controller("Spawner")}});

    Bus().Fire(TaskStatusChangedSignal{taskOn(logs), ETaskStatus::Cancelled});
    // A task that ends as Done is not a cancellation and adds to none of the counts below.
    Bus().Fire(TaskStatusChangedSignal{taskOn(logs), ETaskStatus::Done});
    Bus().Fire(TaskStatusChangedSignal{taskOn(controller("Wolf")), ETaskStatus::Cancelled});
    Bus().Fire(TaskStatusChangedSignal{taskOn(controller("Fox")), ETaskStatus::Cancelled});
    End(GameState::GameOver);

    const Json& lost = Heard("level_1_losed");
    // Logs, Wolf and Fox have one cancelled task each, which makes 3 for the level, while
    // logs_cancels counts just the one on its own target.
    EXPECT_EQ(lost["cancels"].AsInt(), 3);
    EXPECT_EQ(lost["logs_cancels"].AsInt(), 1);
    // The pile twice by name and once by its state, then the wolf as an enemy of a watched spawner.
    EXPECT_EQ(lost["many_cancels"].AsInt(), 4);
}

}  // namespace
}  // namespace Game
