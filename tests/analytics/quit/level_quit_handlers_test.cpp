/*
 * Checks which quit event the analytics records when a level is left for the menu or the
 * application closes. Leave does the work: it saves the level type, publishes settings for the
 * level, loads a scene with the analytics installers, walks GameManager through its states and
 * triggers the ending. The records collect in heardLevelEvents, a list outside the fixture that
 * Leave clears just before the ending and leaves filled afterwards. Tests read the quit's
 * properties from it, and have to do so before they call Leave again.
 */
#include "analytics/analytics_global_context.h"
#include "analytics/quit/level_quit_to_menu_handler.h"
#include "engine/data/format.h"
#include "engine/runtime/runtime.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "level/timer/time_signals.h"
#include "meta/events/event_manager.h"
#include "meta/events/i_event.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/analytics/recording/level_events_provider.h"
#include "tests/app/game_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "tests/map/level_scene.h"

namespace Game {
namespace {

using namespace testing;

/// How a level that is neither won nor lost ends.
enum class Ending { ToMenu, ToMenuBeforePlay, CloseApp, CloseAppBeforePlay, WinThenMenu };

class LevelQuitHandlersTest : public Testing::GameTest {
protected:
    LevelQuitHandlersTest() {
        LoadProject();
        SettleInTheMenu();
    }

    /// A run of strike-five levels, active now.
    void StartStrikeFive() {
        // The event starts in 2020 and lasts 900000 hours, about 102 years, so it does not depend
        // on the day the test runs.
        Get<EventManager>().OnConfigurationLoaded(R"({
            "version": "v1",
            "common": {"player_level": {"min": 0, "max": 100}, "levels_count": "5",
                       "push_data": [{"type": "OnStart", "title_id": "ui.events.push.start.title", "text_id": "ui.events.push.start.text"},
                                       {"type": "OnReturn", "title_id": "ui.events.push.return.title", "text_id": "ui.events.push.return.text"}]},
            "packs": [{"name": "first", "skin": "strike5", "levels": [0, 1, 2, 3, 4]}],
            "reward_groups": [{"group": "any", "rewards": [{"name": "win", "coins": 300}]}],
            "events": [{"id": "strike", "start_date": "01-01-2020 00:00", "duration_h": 900000, "pack": "first",
                        "coverage": "", "is_custom_reward": "True", "event_rewards": {"complete_reward": "win"}}]
        })",
                                                  EEventType::StrikeFive);
        Get<EventManager>().ActivateEvent("strike");
        ASSERT_TRUE(Get<EventManager>().GetCurrentActiveEventWithLevels());
    }

    /// The records heard of a level of that type, left in that way.
    std::vector<std::string> Leave(ELevelType type, Ending ending, const std::function<void()>& duringPlay = {}) {
        // Saved before the level number is read and the scene is loaded, so that both go by this
        // type.
        Save().SetTypeLevel(type);
        LevelSettings settings{.FullTime = {150}, .UserTime = 90};
        settings.Level = Save().GetCurrentLevel();
        // The record is stored before the signal, so that whoever reacts to the signal finds the
        // new settings.
        Get<Fakes::FakeLevelSettings>().Records[settings.Level] = settings;
        Bus().Fire(LevelSettingsUpdatedSignal{settings.Level});
        Testing::LoadLevelScene({"LevelDoublesInstaller", "InteractableManagerInstaller", "ResourceManagerInstaller",
                                 "WorkerManagerInstaller", "CancelManagerInstaller", "TaskManagerInstaller",
                                 "ObjectHandlerSignalsInstaller", "SubLevelManagerInstaller", "TimeManagerInstaller",
                                 "EffectsInstaller", "GoalManagerInstaller", "LevelEventsProviderInstaller",
                                 "AnalyticsLevelContextInstaller"});
        Step();
        GameManager& game = Get<GameManager>();
        game.ChangeState(GameState::PreGameplay);
        // The two endings named BeforePlay stop at PreGameplay, and duringPlay is not run for
        // them.
        const bool plays = ending == Ending::ToMenu || ending == Ending::CloseApp || ending == Ending::WinThenMenu;
        if (plays) {
            game.ChangeState(GameState::Gameplay);
            if (duringPlay) {
                duringPlay();
            }
        }
        if (ending == Ending::WinThenMenu) {
            game.ChangeState(GameState::Victory);
        }
        // Cleared after the start, the play and a victory, so that the list holds only what the
        // ending itself caused. For WinThenMenu an empty result therefore means that no quit
        // followed the win.
        heardLevelEvents.clear();
        if (ending == Ending::CloseApp || ending == Ending::CloseAppBeforePlay) {
            // Raises the quitting event alone; the process lives on and the next case can follow.
            Engine::Runtime::OnQuitting().Invoke();
        } else {
            game.ChangeState(GameState::Menu);
        }
        std::vector<std::string> heard;
        for (const HeardEvent& event : heardLevelEvents) {
            heard.push_back(event.Name +
                            (event.Properties.Contains("reason") ? " " + event.Properties["reason"].AsString() : ""));
        }
        return heard;
    }

    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }
};

TEST_F(LevelQuitHandlersTest, EachKindOfLevelReportsItsQuitByTheWayItWasLeft) {
    struct Case {
        ELevelType Type;
        Ending Way;
        std::vector<std::string> Heard;
    };
    // For a Current level the two endings before play differ: going to the menu reports nothing,
    // while closing the app still reports CloseApp. A Random level reports under its own event
    // name, a Previous one not at all.
    const Case cases[] = {
        {ELevelType::Current, Ending::ToMenu, {"level_quit QuitToMenu"}},
        {ELevelType::Current, Ending::CloseApp, {"level_quit CloseApp"}},
        {ELevelType::Current, Ending::ToMenuBeforePlay, {}},
        {ELevelType::Current, Ending::CloseAppBeforePlay, {"level_quit CloseApp"}},
        {ELevelType::Current, Ending::WinThenMenu, {}},
        {ELevelType::Random, Ending::ToMenu, {"challenge_level_quit QuitToMenu"}},
        {ELevelType::Random, Ending::CloseApp, {"challenge_level_quit CloseApp"}},
        {ELevelType::Previous, Ending::ToMenu, {}},
        {ELevelType::Previous, Ending::CloseApp, {}},
        // Without a running event, a level of an event reports nothing.
        {ELevelType::Strike5, Ending::ToMenu, {}},
    };
    for (const auto& [type, way, heard] : cases) {
        EXPECT_THAT(Leave(type, way), ElementsAreArray(heard)) << EnumName(type) << " " << EnumName(way);
    }
}

TEST_F(LevelQuitHandlersTest, ALevelOfARunningEventReportsLeavingForTheMenuButNotClosing) {
    StartStrikeFive();
    EXPECT_THAT(Leave(ELevelType::Strike5, Ending::ToMenu), ElementsAre("event_level_quit QuitToMenu"));
    // A reference into the shared list, so it may be used only until the Leave at the end of this
    // test clears it.
    const Json& quit = heardLevelEvents.front().Properties;
    // The first level of the run is reported as 1, though the pack's list starts with 0.
    EXPECT_EQ(quit["level_number"].AsInt(), 1);
    EXPECT_EQ(quit["event_id"].AsString(), "strike");
    EXPECT_TRUE(quit.Contains("bonus_fireworks_used"));
    EXPECT_FALSE(quit.Contains("time_boost_accelerator_used")) << "the events' records leave the timed boosters out";

    EXPECT_THAT(Leave(ELevelType::Strike5, Ending::CloseApp), IsEmpty());
}

TEST_F(LevelQuitHandlersTest, ACommonLevelsQuitLeavesTheExtraTimeOutOfItsPriceAndAChallengesCountsIt) {
    const auto buyExtraTime = [] { Bus().Fire(IncreaseLevelTimeSignal{.Value = 20, .LogAnalytics = true}); };
    const int extraTimePrice = Get<AnalyticsGlobalContext>().GetAdditionalLevelTimePrice();
    // With a price of 0 the two cases below would expect the same and could not be told apart.
    ASSERT_GT(extraTimePrice, 0);
    struct Case {
        ELevelType Type;
        int Price;
    };
    // One purchase during play counts as used in both kinds. The price shows the difference: 0 for
    // Current, the full extra time price for Random.
    for (const auto& [type, price] : {Case{ELevelType::Current, 0}, Case{ELevelType::Random, extraTimePrice}}) {
        // ASSERT stops the test when nothing was heard, as front() needs a list that is not empty.
        ASSERT_THAT(Leave(type, Ending::ToMenu, buyExtraTime), SizeIs(1));
        const Json& quit = heardLevelEvents.front().Properties;
        EXPECT_EQ(quit["boosts_extra_time_used"].AsInt(), 1) << EnumName(type);
        EXPECT_EQ(quit["boost_used"].AsInt(), 1) << EnumName(type);
        EXPECT_EQ(quit["price"].AsInt(), price) << EnumName(type);
    }
}

}  // namespace
}  // namespace Game
