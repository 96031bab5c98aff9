#include "devtools/bot/bot_system.h"

#include <algorithm>
#include <fstream>

#include <gmock/gmock.h>

#include "content/levels/level_settings_lookup.h"
#include "devtools/bot/behaviours/gameplay_bot_behaviour.h"
#include "devtools/bot/behaviours/go_to_menu_bot_behavior.h"
#include "devtools/bot/bot_actions.h"
#include "devtools/bot/bot_signals.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/assets/assets.h"
#include "engine/base/console.h"
#include "engine/data/json.h"
#include "engine/device/device.h"
#include "engine/input/input_queue.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/backend/local_backend.h"
#include "tests/devtools/bot/bot_targets.h"
#include "tests/level/authoring/level_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "ui/level/briefing/briefing_booster_slot.h"
#include "ui/level/briefing/briefing_window.h"

namespace Game {
namespace {

using namespace testing;

class BotSystemTest : public Testing::LevelTest {
protected:
    static size_t CountLogHooks(const BotSystem& bot) {
        return std::ranges::count(Engine::Console::OnMessage().GetOwners(), static_cast<const Engine::Owner*>(&bot));
    }

    static std::vector<std::string> Considered() { return Testing::ConsideredByTheBot(Get<GameplayBotBehaviour>()); }

    /// The bot starts on the second level, and its watchdog, run out at once, gives the level up and moves on.
    void ExpectTheWatchdogToGiveUpLevelTwo() {
        // At once, in place of ten minutes.
        Get<GoToMenuBotBehavior>().TimerEnd = std::chrono::milliseconds(1);
        const auto& givenUp = Record<BotLevelFailedSignal>();
        Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
        ASSERT_TRUE(StepUntil([&givenUp] { return !givenUp.empty(); }, 60));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Autoplay: Level 2 Scene 1 Failed")));
        EXPECT_EQ(Get<ISaveManager>().GetActiveStorage().GetCurrentLevel(), 2);
        // Out through the pause and exit windows, to the menu that leads on to the next level.
        EXPECT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }, 30));
        EXPECT_THAT(givenUp, SizeIs(1));
    }

    /// From now on, every line of the engine's log.
    void HearTheLog() {
        Engine::Console::OnMessage().Add(
            this, [this](const Engine::ConsoleMessage& message) { _heard.push_back(message.Text); });
    }
    /// How many lines heard so far hold the text.
    long CountHeard(std::string_view text) const {
        return std::ranges::count_if(_heard,
                                     [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    void TearDown() override {
        Engine::Console::OnMessage().Remove(this);
        LevelTest::TearDown();
    }

private:
    std::vector<std::string> _heard;
};

TEST_F(BotSystemTest, AStartedAgainBotHearsTheLogOnceAndDisposedNotAtAll) {
    LoadProject();
    SettleInTheMenu();
    auto& bot = Get<BotSystem>();
    for (int start = 0; start < 2; ++start) {
        Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
    }
    EXPECT_TRUE(bot.IsEnabled());
    EXPECT_EQ(CountLogHooks(bot), 1U);
    bot.Dispose();
    EXPECT_EQ(CountLogHooks(bot), 0U);
}

TEST_F(BotSystemTest, EachStartOpensANewSessionAndATouchStopsTheBot) {
    LoadProject();
    SettleInTheMenu();
    auto& bot = Get<BotSystem>();
    Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
    const std::string first = bot.GetSessionGuid();
    Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
    EXPECT_THAT(bot.GetSessionGuid(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_NE(bot.GetSessionGuid(), first);

    // While it plays, the screen stays awake; a touch gives it back to the system.
    EXPECT_TRUE(StepUntil([] { return Engine::Device::IsScreenKeptAwake(); }, 5));
    Engine::InputQueue::PressMouse({10, 10});
    Step(2);
    EXPECT_FALSE(bot.IsEnabled());
    EXPECT_EQ(CountLogHooks(bot), 0U);
    EXPECT_EQ(Time::GetScale(), 1);
    EXPECT_FALSE(Engine::Device::IsScreenKeptAwake());
}

TEST_F(BotSystemTest, ARunThatRepeatsTheChanceOfTheRunBeforeStillOpensASessionOfItsOwn) {
    std::vector<std::string> sessions;
    std::int64_t lastRunEnded = 0;
    for (int run = 0; run < 2; ++run) {
        if (run > 0) {
            Restart();
            // The wall clock of a headless run goes on where the data folder's last run left it.
            Engine::Runtime::Get<Engine::Clock>().SetWallClock(lastRunEnded);
        }
        LoadProject();
        SettleInTheMenu();
        Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
        sessions.push_back(Get<BotSystem>().GetSessionGuid());
        StepSeconds(1);
        lastRunEnded = Time::UnixMilliseconds();
    }
    EXPECT_NE(sessions[0], sessions[1]);
}

TEST_F(BotSystemTest, StartedPastTheLastLevelWithAutoRestartTheBotGoesBackToTheLastLevelOnce) {
    LoadProject();
    SettleInTheMenu();
    const int maxLevel = Get<GameManager>().GetGameSettings().MaxLevel;
    ISaveStorage& storage = Get<ISaveManager>().GetActiveStorage();
    storage.SetCurrentLevel(maxLevel);
    HearTheLog();
    Bus().Fire(DevModeCommandSignal{ECommand::AutoplayRestart, std::vector<std::any>{true}});
    Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
    StepSeconds(10);
    EXPECT_EQ(CountHeard("Autoplay: Is auto restart from " + std::to_string(maxLevel - 1)), 1);
    EXPECT_EQ(CountHeard("Autoplay: Is auto restart from"), 1);
    EXPECT_TRUE(Get<BotSystem>().IsEnabled());
    // The last level lies in the second pack, which a game test has no server to bring; the log-in to that missing
    // server may fail within these seconds too, as a loaded machine's answers come late.
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Could not resolve host")));
}

TEST_F(BotSystemTest, OnceTheLastLevelIsDoneTheBotWithAutoRestartPlaysTheStartLevelAgain) {
    LoadProject();
    SettleInTheMenu();
    FetchEveryPack();
    Get<Fakes::FakeLevelSettings>().Records[0] =
        *Engine::Assets::Load<LevelSettings>(LevelSettingsLookup::GetKey("", 0, GameLevelGroup::A));
    Bus().Fire(DevModeCommandSignal{ECommand::AutoplayRestart, std::vector<std::any>{true}});
    Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
    // The last level won: the home screen shows that every level is done.
    const int maxLevel = Get<GameManager>().GetGameSettings().MaxLevel;
    Get<ISaveManager>().GetActiveStorage().SetCurrentLevel(maxLevel);
    Bus().Fire(LevelSettingsUpdatedSignal{maxLevel});

    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() != GameState::Menu; }, 30));
    EXPECT_EQ(Get<ISaveManager>().GetActiveStorage().GetCurrentLevel(), 0);
}

TEST_F(BotSystemTest, WithoutAReportServerTheBotSaysSoOnceAndPlaysOnUnreported) {
    // A game test links no server, as "--server none" does.
    LoadProject();
    SettleInTheMenu();
    HearTheLog();
    for (int start = 0; start < 2; ++start) {
        Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
        // Each of these would be a post of its own, and each failed post a warning that is posted again.
        for (int line = 0; line < 20; ++line) {
            Engine::Console::Warning("Something the testers would like to know " + std::to_string(line));
        }
        StepSeconds(5);
        EXPECT_TRUE(Get<BotSystem>().IsEnabled());
        EXPECT_EQ(CountHeard("The report server cannot be reached, so this run goes unreported"), start + 1);
    }
    EXPECT_EQ(CountHeard("Unhandled promise rejection"), 0);
}

TEST_F(BotSystemTest, AReportServerThatComesBackHearsTheNextLevelResultAndWhatFollows) {
    const Testing::LocalBackend server(DataFolder.Path());
    Testing::LocalBackend::Disconnect();
    LoadProject();
    SettleInTheMenu();
    HearTheLog();
    Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
    ASSERT_TRUE(StepUntil([this] { return CountHeard("The report server cannot be reached") == 1; }, 10));

    server.Connect();
    Bus().Fire(BotLevelFailedSignal{});
    StepSeconds(2);
    Engine::Console::Warning("Something the testers would like to know");
    StepSeconds(2);
    std::vector<std::string> kept;
    std::ifstream lines(DataFolder.Path() / "server" / "reports" / (Get<BotSystem>().GetSessionGuid() + ".jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const Engine::Json record = Engine::Json::Parse(line);
        kept.push_back(record["record"].AsString() + " " + record["message"].AsString());
    }
    EXPECT_THAT(kept,
                AllOf(Contains("level_complete "), Contains(HasSubstr("Something the testers would like to know"))));
}

TEST_F(BotSystemTest, APlayStepLooksOnlyAtTheBonusSlotsThatTheLevelHas) {
    // The fourth level offers the bonuses of the levels before it, not those that come later.
    PlayLevel(3);
    HearTheLog();
    Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
    StepSeconds(3);
    EXPECT_GT(CountHeard("Autoplay: Click on: "), 0);
    EXPECT_EQ(CountHeard("BonusPanel: Requested Bonus"), 0);
}

TEST_F(BotSystemTest, KeepsTheWoodThatTheFirstLevelCollectsFromTheCottage) {
    PlayLevel(0);
    // The cottage's roof would take the wood of the goal; the stump is the goal's own and may spend food.
    EXPECT_THAT(Considered(), AllOf(Contains("woodpile"), Contains("stump"), Not(Contains("cottage"))));
}

TEST_F(BotSystemTest, KeepsTheFoodThatTheSecondLevelsStumpNeedsFromTheFence) {
    PlayLevel(1);
    EXPECT_THAT(Considered(), AllOf(Contains("woodpile"), Not(Contains("fence"))));
}

TEST_F(BotSystemTest, OnALevelItCannotWinTheBotTakesTheFreeTimeOnceAndThenLosesIt) {
    PlayLevel(0);
    // Without the woodpile the storehouse's wood falls short of the goal's.
    Object("woodpile").DestroyNow();
    std::vector<float> extraTimes;
    Bus().Subscribe<BotExtraTimeSignal>(
        this, [&extraTimes](const BotExtraTimeSignal& signal) { extraTimes.push_back(signal.Seconds); });
    Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
    EXPECT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::GameOver; }, 120));
    Bus().Unsubscribe<BotExtraTimeSignal>(this);
    EXPECT_THAT(extraTimes, ElementsAre(Gt(0)));
}

TEST_F(BotSystemTest, ALevelStillInPlayWhenTheWatchdogRunsOutIsGivenUpReportedAndSkipped) {
    // The bot takes the level over where it waits for play to begin.
    LoadLevel(1);
    ASSERT_EQ(Get<GameManager>().GetCurrentState(), GameState::PreGameplay);
    ExpectTheWatchdogToGiveUpLevelTwo();
}

TEST_F(BotSystemTest, ALevelTakenOverInPlayIsWatchedFromThenOn) {
    // The player has begun the level and ordered a job; the bot plays on from there.
    LoadLevel(1);
    Get<GameManager>().ChangeState(GameState::Gameplay);
    Tap("woodpile");
    StepSeconds(2);
    ExpectTheWatchdogToGiveUpLevelTwo();
}

TEST_F(BotSystemTest, InOneLevelModeTheMenuPlaysTheStartLevelAgainWithEveryBoosterOnceItWasLost) {
    constexpr int StartLevel = 6;
    LoadProject();
    SettleInTheMenu();
    FetchEveryPack();
    Get<Fakes::FakeLevelSettings>().Records[StartLevel] =
        *Engine::Assets::Load<LevelSettings>(LevelSettingsLookup::GetKey("", StartLevel, GameLevelGroup::A));
    ISaveStorage& storage = Get<ISaveManager>().GetActiveStorage();
    storage.SetCurrentLevel(StartLevel);
    storage.SetFailLevelCount(StartLevel, 1, ELevelType::Current);
    for (const std::shared_ptr<IBooster>& booster : Get<BoosterManager>().GetBonuses()) {
        Get<BoosterManager>().IncreaseBoosterCount(booster->Type(), 1);
    }
    HearTheLog();
    Bus().Fire(DevModeCommandSignal{ECommand::AutoplayLoopLevel, std::vector<std::any>{true}});
    Bus().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
    // As if the bot had played on since.
    storage.SetCurrentLevel(2);

    ASSERT_TRUE(StepUntil([] { return Get<BriefingWindow>().IsShowing(); }, 60));
    EXPECT_EQ(storage.GetCurrentLevel(), StartLevel);
    const std::vector<BriefingBoosterSlot*>& slots = Get<BriefingWindow>().BoosterSlots();
    const auto offered = std::ranges::count_if(
        slots, [](const BriefingBoosterSlot* slot) { return slot->State() == EBriefingBoosterSlotState::NotSelected; });
    EXPECT_GT(offered, 0);
    // One click for each booster, one a step, and then the start.
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() != GameState::Menu; }, 60));
    EXPECT_EQ(CountHeard("Click on: /"), offered);
}

TEST_F(BotSystemTest, PicturesAreCutToTheirLongerSideInProportion) {
    const struct {
        int Width, Height, TrimmedWidth, TrimmedHeight;
    } cases[] = {{1080, 1920, 288, 512},
                 {400, 300, 400, 300},
                 {1920, 1080, 512, 288},
                 {512, 512, 512, 512},
                 {1024, 1024, 512, 512}};
    for (const auto& shape : cases) {
        const Bitmap trimmed = BotSystem::TrimTextureSize(Bitmap(shape.Width, shape.Height), 512);
        EXPECT_EQ(std::pair(trimmed.Width, trimmed.Height), std::pair(shape.TrimmedWidth, shape.TrimmedHeight))
            << shape.Width << "x" << shape.Height;
    }
    Bitmap picture(2, 3);
    picture.At(1, 0) = {255, 0, 0, 255};
    BotSystem::FlipTextureVertically(picture);
    EXPECT_EQ(picture.At(1, 2).R, 255);
    EXPECT_EQ(picture.At(1, 0).R, 0);
}

}  // namespace
}  // namespace Game
