/*
 * Drives the game through its states in a loaded project and checks what the switches announce,
 * write to the save and load. A switch fires GameStateStartChangeSignal first and
 * GameStateChangedSignal once the new state has started, so a switch made inside a start nests in
 * the outer one. Scene loads and the counting of a loss finish some frames or seconds later, which
 * is why many tests step the game before they look. Log lines serve as evidence where the state
 * alone would not show the difference.
 */
#include "level/states/game_manager.h"

#include "config/version/groups.h"
#include "content/scenes/scene_manager.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/assets/templates/template.h"
#include "engine/graphics/screen.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/script/script_runner.h"
#include "engine/text/text.h"
#include "level/states/entities/level_loading_state.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "meta/boosters/booster_signals.h"
#include "save/save_manager.h"
#include "social/achievements/achievement_signals.h"
#include "tests/app/game_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;

using Switch = std::pair<GameState, GameState>;

class GameManagerTest : public GameTest {
protected:
    void SetUp() override {
        LoadProject();
        SettleInTheMenu();
    }

    /// Scene switches take some frames behind the cover.
    static bool IsSettledInTheMenu() {
        // The state alone is not enough: Menu can be current while its scene is still on the way,
        // so the state entity and the scene manager must be ready too.
        return Manager().GetCurrentState() == GameState::Menu && Manager().GetCurrentStateEntity()->IsReady() &&
               Get<SceneManager>().IsReady();
    }

    static GameManager& Manager() { return Get<GameManager>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }

    // Works for the start and the changed signal alike, as both carry these two fields. The pairs
    // hold the new state first and the old one second.
    template <class Signal>
    static std::vector<Switch> Switches(const std::vector<Signal>& signals) {
        std::vector<Switch> switches;
        for (const Signal& signal : signals) {
            switches.emplace_back(signal.NewGameState, signal.OldGameState);
        }
        return switches;
    }
};

TEST_F(GameManagerTest, ARunWhoseIntroWasSeenGoesStraightToTheMenu) {
    EXPECT_EQ(Manager().GetCurrentState(), GameState::Menu);
    // Empty as the previous state shows that no other state, such as Comics, came in between.
    EXPECT_EQ(Manager().GetPreviousState(), GameState::Empty);
    EXPECT_TRUE(Manager().GetCurrentStateEntity()->IsReady());
    EXPECT_EQ(Storage().GetCurrentLevel(), 0);
    // The lives keep the state in the save, to know a level left by closing the game.
    EXPECT_EQ(Storage().GetLastGameState(), GameState::Menu);
    EXPECT_FALSE(HasLogged("ComicsState: Intro state start"));
    EXPECT_TRUE(HasLogged("MenuState: Menu scene loaded"));
}

TEST_F(GameManagerTest, RefusesTheCurrentStateWithAWarning) {
    const auto& started = Record<GameStateStartChangeSignal>();

    // The refusal comes before the start signal, so no listener prepares for a switch that does
    // not happen.
    Manager().ChangeState(GameState::Menu);

    EXPECT_THAT(started, IsEmpty());
    EXPECT_TRUE(HasLogged("GameManager: Try to set state: Menu, but it's already set."));
}

TEST_F(GameManagerTest, ASwitchFromInsideAStartIsAnnouncedWholeBeforeTheOuterOneEnds) {
    const auto& started = Record<GameStateStartChangeSignal>();
    const auto& changed = Record<GameStateChangedSignal>();

    // A staging with nothing to do ends at once, so the state moves on from its own start.
    Bus().Subscribe<BoostersStartAppliedSignal>(
        this, [](const BoostersStartAppliedSignal& /*signal*/) { Bus().Fire(BoostersStopAppliedSignal{}); });
    // The order is: BoosterApplying starts, PreGameplay starts from inside it, the inner switch
    // ends, the outer one ends. The outer changed signal is fired after the inner switch is over
    // and carries the states as they are by then, so both changed entries read PreGameplay from
    // BoosterApplying.
    Manager().ChangeState(GameState::BoosterApplying, {3, Vector2{1, 2}});

    EXPECT_THAT(Switches(started), ElementsAre(Switch{GameState::BoosterApplying, GameState::Menu},
                                               Switch{GameState::PreGameplay, GameState::BoosterApplying}));
    EXPECT_THAT(Switches(changed), ElementsAre(Switch{GameState::PreGameplay, GameState::BoosterApplying},
                                               Switch{GameState::PreGameplay, GameState::BoosterApplying}));
    EXPECT_TRUE(Storage().GetFirstEventLevelStarted());
}

TEST_F(GameManagerTest, EveryWriteOfThePauseFlagIsAnnounced) {
    const auto& pauses = Record<GamePauseChangedSignal>();
    GamePauseManager& pause = Get<GamePauseManager>();

    pause.SetGamePaused(true);
    // Repeats the value on purpose: the flag is not compared with the old one, so this write is
    // announced too, as entry 1 of three.
    pause.SetGamePaused(true);
    pause.SetGamePaused(false);

    ASSERT_EQ(pauses.size(), 3);
    EXPECT_TRUE(pauses[1].Flag);
    EXPECT_FALSE(pause.IsPaused());
}

TEST_F(GameManagerTest, AnnouncesTheBackgroundOnlyOnceTheRunHasStarted) {
    const auto& pauses = Record<ApplicationPauseSignal>();

    // The game is already in the menu here, so the way into the background and the way back are
    // both passed on, in that order.
    Manager().OnApplicationPause(true);
    Manager().OnApplicationPause(false);

    EXPECT_THAT(pauses,
                ElementsAre(Field(&ApplicationPauseSignal::Flag, true), Field(&ApplicationPauseSignal::Flag, false)));
}

TEST_F(GameManagerTest, AnnouncesANewScreenSizeOnce) {
    const auto& resizes = Record<ResizeScreenSignal>();
    const int width = Screen::Width();

    // The size is compared as frames go by, so two steps with one new width give one signal. No
    // frame passes after the old width is put back, so that change is not counted.
    Screen::SetSize(width + 10, Screen::Height());
    Step(2);
    Screen::SetSize(width, Screen::Height());

    EXPECT_THAT(resizes, SizeIs(1));
}

TEST_F(GameManagerTest, ChoosesTheSettingsOfTheLevelGroupAndTheFirstForAnUnknownOne) {
    // The signal is fired without naming a group, so the save has to hold the new one beforehand.
    const auto chooseGroup = [](GameLevelGroup group) {
        Storage().SetLevelGroup(group);
        Bus().Fire<LevelGroupChangedSignal>();
        return Manager().GetChallengeSettings().DegreeOfComplicationInPercent;
    };

    EXPECT_EQ(chooseGroup(GameLevelGroup::E), 20);
    EXPECT_EQ(chooseGroup(GameLevelGroup::C), 15);
    // 7 is none of the named groups. The choice falls back to the first settings, with 10, and
    // does not stay on the last ones chosen, with 15.
    EXPECT_EQ(chooseGroup(static_cast<GameLevelGroup>(7)), 10);
}

TEST_F(GameManagerTest, AFailedLevelSceneGoesBackToTheMenuUnpaused) {
    const auto& changed = Record<GameStateChangedSignal>();
    // A level of the shipped pack that has no scene.
    Storage().SetTypeLevel(ELevelType::Previous);
    // Previous takes one off the saved number, so 29 leads to level_28.
    Storage().SetCurrentLevel(29);

    Manager().ChangeState(GameState::LevelLoading);
    ASSERT_TRUE(StepUntil(IsSettledInTheMenu));

    EXPECT_THAT(Switches(changed), ElementsAre(Switch{GameState::LevelLoading, GameState::Menu},
                                               Switch{GameState::Menu, GameState::LevelLoading}));
    EXPECT_FALSE(Get<GamePauseManager>().IsPaused());
    EXPECT_TRUE(HasLogged("Can't load scene level_28"));
    EXPECT_TRUE(HasLogged("[TimeProfiler][Scene]"));
}

TEST_F(GameManagerTest, ThePreviousLevelOfTheFirstIsTheFirst) {
    Storage().SetTypeLevel(ELevelType::Previous);

    // The save is at level 0, and one less would be -1. The number is held at 0 with a warning in
    // the log, so level_0 loads.
    Manager().ChangeState(GameState::LevelLoading);

    EXPECT_TRUE(StepUntil([] { return Get<SceneManager>().GetCurrentScene() == "level_0"; }));
    EXPECT_TRUE(HasLogged("Scene number below zero, fix random selector."));
}

TEST_F(GameManagerTest, TheLevelSceneWaitsForTheSettingsOfItsLevel) {
    auto& provider = Get<Fakes::FakeLevelSettings>();
    // With the answer held back the wait becomes visible: thirty frames pass without an attempt at
    // the scene.
    provider.IsHolding = true;
    // A level of the shipped pack that has no scene.
    Storage().SetCurrentLevel(28);
    Manager().ChangeState(GameState::LevelLoading);
    Step(30);
    // A record that came after the scene had started would add its goals to the scene's.
    EXPECT_FALSE(HasLogged("Can't load scene level_28"));
    // Shows that a request is really open; otherwise the absent log line could just mean that
    // loading had not begun.
    ASSERT_THAT(provider.Requests, Not(IsEmpty()));

    // The level matches the save, so the record is taken without a mismatch error and the scene
    // load goes ahead.
    LevelSettings record{.Level = 28};
    provider.Answer(&record);
    ASSERT_TRUE(StepUntil(IsSettledInTheMenu));
    EXPECT_TRUE(HasLogged("Can't load scene level_28"));
}

TEST_F(GameManagerTest, AStateThatWasLeftIgnoresItsLateScene) {
    // No frame passes between the two switches, so whatever Comics has begun to load ends while
    // Gameplay is current.
    Manager().ChangeState(GameState::Comics);
    Manager().ChangeState(GameState::Gameplay);
    Step(3);

    // The intro's failed load would have led to the menu.
    EXPECT_EQ(Manager().GetCurrentState(), GameState::Gameplay);
}

TEST_F(GameManagerTest, ALossIsCountedAfterItsPauseEvenWhenTheGameHasMovedOn) {
    const auto& achievements = Record<AchievementEventSignal>();
    LevelSettings lost;
    lost.Level = 6;
    // The lost level's settings go along with the switch. The count can therefore name level 6,
    // although the save stands at level 0 and the menu has taken over.
    Manager().ChangeState(GameState::GameOver, {lost});
    Manager().ChangeState(GameState::Menu);
    StepSeconds(1);
    // After one second the loss is still uncounted; after two it is in.
    EXPECT_EQ(Storage().GetLevelsFailCount(), 0);

    StepSeconds(1);

    // Two tallies rise: the total, and the one kept by level number and level type.
    EXPECT_EQ(Storage().GetLevelsFailCount(), 1);
    EXPECT_EQ(Storage().GetFailLevelCount(6, ELevelType::Current), 1);
    ASSERT_THAT(achievements, SizeIs(1));
    EXPECT_EQ(achievements[0].EventType, EAchievementEventType::LevelFailed);
    EXPECT_THAT(achievements[0].Param, ElementsAre("6"));
}

TEST_F(GameManagerTest, ALostStrikeFiveLevelIsCountedWithoutAnAchievement) {
    const auto& achievements = Record<AchievementEventSignal>();
    Storage().SetTypeLevel(ELevelType::Strike5);
    LevelSettings lost;
    lost.Level = 2;
    Manager().ChangeState(GameState::GameOver, {lost});
    // Three seconds lie beyond the delay before counting, so a missing achievement event means
    // that none was sent and not that it is still to come.
    StepSeconds(3);

    EXPECT_EQ(Storage().GetFailLevelCount(2, ELevelType::Strike5), 1);
    EXPECT_THAT(achievements, IsEmpty());
}

TEST(LevelLoadingStateTest, NamesTheSceneByTypeNumberAndGroup) {
    // The type gives the prefix, then follow the number as it is and the group letter. Group A
    // adds no letter, as in level_12.
    const struct {
        ELevelType Type;
        int Number;
        GameLevelGroup Group;
        std::string Scene;
    } cases[] = {
        {ELevelType::Current, 7, GameLevelGroup::C, "level_7C"},
        {ELevelType::Random, 12, GameLevelGroup::A, "level_12"},
        {ELevelType::Strike5, 3, GameLevelGroup::B, "strike_level_3B"},
        {ELevelType::Halloween, 0, GameLevelGroup::E, "halloween_event_level_0E"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(LevelLoadingState::GetSceneName(test.Type, test.Number, test.Group), test.Scene);
    }
}

TEST_F(GameManagerTest, DeveloperCommandsSkipLevelsAndSpeedUp) {
    const auto& changed = Record<GameStateChangedSignal>();
    const int maxLevel = Manager().GetGameSettings().MaxLevel;
    // Level 11 is in the second pack, which has not come; level 12 is the last.
    Storage().SetCurrentLevel(9);
    // The save moves from 9 to 10 although that level cannot be loaded; the game then stays in the
    // menu and logs that Menu is already set.
    Bus().Fire(DevModeCommandSignal{ECommand::NextLevel});
    EXPECT_EQ(Storage().GetCurrentLevel(), 10);
    Storage().SetCurrentLevel(maxLevel - 1);
    Bus().Fire(DevModeCommandSignal{ECommand::NextLevel});
    // The speed command takes a button as its parameter and writes the new factor into the
    // button's Label.
    SceneObject* button = GetContainer().Instantiate(Asset<Template>("dev_mode_tests/speed_button")).Find("SpeedUp");
    std::vector<float> speeds;
    std::vector<std::string> labels;
    // Four presses go once round the factors: 1.25, 1.5, 2 and back to 1.
    for (int press = 0; press < 4; ++press) {
        Bus().Fire(DevModeCommandSignal{ECommand::SpeedUp, {{button}}});
        speeds.push_back(Time::GetScale());
        labels.push_back(button->Find("Label")->RequireComponent<Text>().GetText());
    }
    // The parameter is optional: without a button the speed still goes on to 1.25, and there is no
    // label to write.
    Bus().Fire(DevModeCommandSignal{ECommand::SpeedUp});
    speeds.push_back(Time::GetScale());

    EXPECT_EQ(Storage().GetCurrentLevel(), maxLevel);
    EXPECT_THAT(Switches(changed), IsEmpty());
    EXPECT_TRUE(HasLogged("GameManager: Try to set state: Menu, but it's already set."));
    EXPECT_THAT(speeds, ElementsAre(1.25f, 1.5f, 2.0f, 1.0f, 1.25f));
    EXPECT_THAT(labels, ElementsAre("x1.25", "x1.5", "x2", "x1"));

    // A level of the shipped pack loads.
    Storage().SetCurrentLevel(6);
    Bus().Fire(DevModeCommandSignal{ECommand::NextLevel});
    EXPECT_THAT(Switches(changed), ElementsAre(Switch{GameState::LevelLoading, GameState::Menu}));
    ASSERT_TRUE(
        StepUntil([] { return Get<SceneManager>().IsReady() && Get<SceneManager>().GetCurrentScene() == "level_7"; }));
}

TEST_F(GameManagerTest, ScriptsWaitForAStateAndGiveUpAfterTwoMinutes) {
    // PlayLine returns an empty string when the line succeeded and the reason when it failed.
    EXPECT_EQ(PlayLine("state Menu"), "");
    EXPECT_THAT(PlayLine("state Nowhere"), HasSubstr("no game state Nowhere"));
    // Unscaled time, so that the two minutes do not depend on the game's speed factor.
    const double start = Time::Unscaled();
    EXPECT_THAT(PlayLine("state Gameplay"), HasSubstr("still Menu after 120 s"));
    EXPECT_NEAR(Time::Unscaled() - start, 120, 1);
}

TEST_F(GameManagerTest, AScriptChoosesTheNextLevelCountedFromOne) {
    Storage().SetTypeLevel(ELevelType::Random);
    // A level that is not made yet: the shipped ones would load.
    EXPECT_EQ(PlayLine("level 29"), "");
    // Scripts count from 1 and the save from 0, so 29 becomes 28. The type goes back from Random
    // to Current; with Random left in place the saved random number would be used instead.
    EXPECT_EQ(Storage().GetCurrentLevel(), 28);
    EXPECT_EQ(Storage().GetTypeLevel(), ELevelType::Current);

    Manager().ChangeState(GameState::LevelLoading);
    ASSERT_TRUE(StepUntil(IsSettledInTheMenu));
    EXPECT_TRUE(HasLogged("Can't load scene level_28"));

    // Zero, a word and a fraction are refused with the same message, and the save keeps the 28 of
    // the line that worked.
    for (const char* wrong : {"level 0", "level two", "level 1.5"}) {
        EXPECT_THAT(PlayLine(wrong), HasSubstr("levels count from 1")) << wrong;
    }
    EXPECT_EQ(Storage().GetCurrentLevel(), 28);
}

}  // namespace
}  // namespace Game
