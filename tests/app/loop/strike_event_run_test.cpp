#include <gmock/gmock.h>

#include "backend/records/location_description.h"
#include "content/levels/level_settings_lookup.h"
#include "content/scenes/scene_manager.h"
#include "devtools/bot/bot_system.h"
#include "devtools/mode/dev_mode_signals.h"
#include "engine/assets/assets.h"
#include "engine/container/signal_bus.h"
#include "engine/graphics/screen.h"
#include "engine/input/input_queue.h"
#include "engine/net/http.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "level/states/game_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_strike_five.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "scripting/dialogues/menu_dialogue_system.h"
#include "tests/app/loop/loop_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/comics/comics_bubble_window.h"
#include "ui/level/fail/fail_window.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/level/pause/exit_window.h"
#include "ui/level/pause/pause_window.h"
#include "ui/level/win/win_window.h"
#include "ui/menu/chest/chest_window.h"
#include "ui/menu/events/event_strike5_map_window.h"
#include "ui/menu/events/event_strike5_window.h"
#include "ui/menu/events/level_strike5_button.h"
#include "ui/menu/home/hs_event_button.h"
#include "ui/menu/home/hs_events_scroll.h"

namespace Game {
namespace {

using namespace testing;
using Engine::DateTime;
using Engine::Json;

/// The shipped game over its own server, whose calendar runs a strike-five event this week: its five levels are
/// started from the event's map and played to their end, one of them lost on the way.
class StrikeEventRunTest : public Testing::LoopTest {
protected:
    static constexpr char RunId[] = "run_20270222";

    StrikeEventRunTest() {
        Backend.PutShippedContent("1.0.0.0/common/available_configs.json");
        Backend.PutShippedContent("events/calendar.json");
        // The Monday on which a run of the calendar begins, at noon.
        Backend.Now = DateTime(2027, 2, 22, 12).ToUnixMilliseconds();
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static MenuWindowManager& MenuWindows() { return Get<MenuWindowManager>(); }
    static EventStrike5Window& StrikeWindow() { return MenuWindows().GetWindow<EventStrike5Window>(); }
    static EventStrike5MapWindow& Map() { return MenuWindows().GetWindow<EventStrike5MapWindow>(); }
    static EnergyManager& Lives() { return Get<EnergyManager>(); }

    static std::shared_ptr<EventStrikeFive> Run() {
        for (const auto& event : Get<EventManager>().GetAllEvents()) {
            if (event->GetId() == RunId) {
                return std::dynamic_pointer_cast<EventStrikeFive>(event);
            }
        }
        return nullptr;
    }

    /// The records of the run's levels, as their pack hands them out.
    static void OfferTheRunsLevels() {
        for (int level = 0; level < 5; ++level) {
            const std::string key = LevelSettingsLookup::GetKey("Strike", level, GameLevelGroup::A);
            Get<Fakes::FakeLevelSettings>().StrikeRecords[level] = *Engine::Assets::Load<LevelSettings>(key);
        }
    }

    /// Comes to the home screen at the fifth level, where the run is offered, and waits for the run's news.
    void ArriveAtTheRun() {
        // The run's pack came down on an earlier visit.
        FetchEveryPack();
        Start();
        OfferTheRunsLevels();
        Storage().SetCurrentLevel(4);
        // The story after the first level was told on the way here.
        std::string told;
        ASSERT_TRUE(Get<MenuDialogueSystem>().TryGetDialogue(0, MenuDialogueCondition::AfterLevel,
                                                             Storage().GetLevelGroup(), told, ELevelType::Current));
        Storage().SetIsDialogueDone(told);
        Get<ISaveManager>().Save(true);
        for (int visit = 0; visit < 3 && !MenuWindows().IsShowingWindow<EventStrike5Window>(); ++visit) {
            RestartAfter(60);
            OfferTheRunsLevels();
            StepSeconds(3);
            CloseEverythingBut<EventStrike5Window>();
        }
        ASSERT_TRUE(StepUntil([] { return MenuWindows().IsShowingWindow<EventStrike5Window>(); }, 10))
            << "the run did not tell of itself";
        ASSERT_NE(Run(), nullptr);
        EXPECT_EQ(Run()->GetEventState(), EEventState::Active);
    }

    /// Hides what the menu opened by itself, except a window of that kind.
    template <class Kept>
    void CloseEverythingBut() {
        for (IWindow* window : MenuWindows().GetShowingWindows()) {
            if (dynamic_cast<Kept*>(window) == nullptr) {
                MenuWindows().Hide(*window);
            }
        }
        StepSeconds(1);
    }

    /// The run's button in the side scroll of the home screen.
    void TapTheRunsButton() {
        HSEventButton* runButton = nullptr;
        for (HSEventButton* button : Get<HSEventsScroll>().GetEventButtons()) {
            if (button->CurrentEvent() == Run()) {
                runButton = button;
            }
        }
        ASSERT_NE(runButton, nullptr) << "the side scroll has no button for the run";
        ClickOn(runButton->Object());
        StepSeconds(1);
    }

    /// From the run's window over its map into the briefing of the stop that is due, which must be that one.
    void OpenTheStop(int stop) {
        if (!MenuWindows().IsShowingWindow<EventStrike5MapWindow>() &&
            !MenuWindows().IsShowingWindow<EventStrike5Window>()) {
            TapTheRunsButton();
        }
        // The first continue may fetch the run's pack; the next opens the map.
        for (int taps = 0; taps < 5 && !MenuWindows().IsShowingWindow<EventStrike5MapWindow>(); ++taps) {
            ASSERT_TRUE(StepUntil([] { return MenuWindows().IsShowingWindow<EventStrike5Window>(); }, 10));
            ClickOn(StrikeWindow(), "Continue");
            StepSeconds(2);
        }
        ASSERT_TRUE(MenuWindows().IsShowingWindow<EventStrike5MapWindow>()) << "the run's window did not open its map";
        StepSeconds(1);
        ASSERT_EQ(Map().LevelButtons().size(), 5u);
        LevelStrike5Button& button = *Map().LevelButtons()[stop];
        ASSERT_EQ(button.State(), LevelStrike5Button::ButtonState::Current);
        ClickOn(button.Object());
        ASSERT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<BriefingWindow>(); }, 20))
            << "stop " << stop << " opened no briefing";
        EXPECT_EQ(Storage().GetTypeLevel(), ELevelType::Strike5);
    }

    /// From the briefing into the level, which may open with a lesson's bubble.
    void StartTheLevel() {
        BriefingWindow& briefing = Get<WindowManager>().GetWindow<BriefingWindow>();
        ASSERT_TRUE(StepUntil([&briefing] { return !Part(briefing, "Window/Main/Spinner").IsActiveSelf(); }, 10));
        Step(30);
        ClickOn(briefing, "Window/Start");
        ReadTheStory();
        ASSERT_TRUE(StepUntil(
            [] {
                const GameState state = State();
                return (state == GameState::PreGameplay || state == GameState::Gameplay) &&
                       Get<SceneManager>().IsReady();
            },
            30))
            << "the level did not come to its start, in state " << static_cast<int>(State());
        WaitForTheCover();
    }

    /// The bot plays the level from its start to its win; the tap on the win's continue takes the game back.
    void WinWithTheBot() {
        StartTheLevel();
        Get<SignalBus>().Fire(DevModeCommandSignal{ECommand::Autoplay, std::nullopt});
        ASSERT_TRUE(StepUntil([] { return State() == GameState::Victory; }, 600)) << "the bot did not win the level";
        LeaveTheWin();
    }

    void LeaveTheWin() {
        WinWindow& win = Get<GameWindowManager>().GetWindow<WinWindow>();
        ASSERT_TRUE(StepUntil([&win] { return win.IsShowing(); }, 30));
        for (int taps = 0; taps < 30 && State() != GameState::Menu; ++taps) {
            auto* levelWindows = GetContainer().TryResolve<GameWindowManager>();
            if (levelWindows != nullptr && levelWindows->IsShowingWindow<WinWindow>()) {
                ClickOn(*win.Object().Find("Window/Continue"));
            }
            StepSeconds(0.5);
        }
        ASSERT_TRUE(StepUntil([] { return State() == GameState::Menu; }, 20));
        EXPECT_FALSE(Get<BotSystem>().IsEnabled()) << "the tap on the win did not stop the bot";
        WaitForTheCover();
        StepSeconds(2);
    }

    /// Reads the level's lessons as they come and starts the play with a tap, but taps nothing else, until `done`.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, double seconds) {
        GameWindowManager& levelWindows = Get<GameWindowManager>();
        return StepUntil(
            [&] {
                if (levelWindows.IsShowingWindow<ComicsBubbleWindow>()) {
                    ClickOn(levelWindows.GetWindow<ComicsBubbleWindow>(), "Next");
                } else if (State() == GameState::PreGameplay) {
                    // The first tap on the level starts the play.
                    InputQueue::Click({Screen::Width() * 0.5f, Screen::Height() * 0.45f});
                    Step(2);
                }
                return done();
            },
            seconds);
    }

    /// Plays on without a tap until the clock has run out, and gives up on the fail window.
    void LoseToTheClock() {
        StartTheLevel();
        FailWindow& fail = Get<GameWindowManager>().GetWindow<FailWindow>();
        ASSERT_TRUE(PlayUntil([&fail] { return fail.IsShowing(); }, 600)) << "the time did not run out";
        StepSeconds(1);
        // The first close warns what the run loses; the second gives the level up.
        ClickOn(fail, "Window/Close");
        StepSeconds(1);
        EXPECT_EQ(State(), GameState::Gameplay) << "the run was lost without its warning";
        ClickOn(fail, "Window/Close");
        ASSERT_TRUE(StepUntil([] { return State() == GameState::Menu; }, 20)) << "the lost level did not lead home";
        WaitForTheCover();
        StepSeconds(2);
    }

    /// Starts the play with a tap, then leaves through the pause and the exit window, whose yes first shows what the
    /// run loses.
    void LeaveForHome() {
        GameWindowManager& levelWindows = Get<GameWindowManager>();
        const bool plays = PlayUntil(
            [&] { return State() == GameState::Gameplay && !levelWindows.IsShowingWindow<ComicsBubbleWindow>(); }, 60);
        ASSERT_TRUE(plays) << "the level did not come into play";
        ClickOn(*Get<UIGameCanvas>().GetGamePlayPanel().PausePanel().Object().Find("Button"));
        ASSERT_TRUE(StepUntil([&] { return levelWindows.IsShowingWindow<PauseWindow>(); }, 5));
        StepSeconds(1);
        ClickOn(levelWindows.GetWindow<PauseWindow>(), "Bottom/Exit");
        ASSERT_TRUE(StepUntil([&] { return levelWindows.IsShowingWindow<ExitWindow>(); }, 5));
        StepSeconds(1);
        ExitWindow& exit = levelWindows.GetWindow<ExitWindow>();
        for (int taps = 0; taps < 5 && State() != GameState::Menu; ++taps) {
            ClickOn(exit, "Window/Buttons/Yes");
            StepSeconds(1);
        }
        ASSERT_TRUE(StepUntil([] { return State() == GameState::Menu; }, 20)) << "the exit did not lead home";
        WaitForTheCover();
    }

    /// The events of that name that the maker's own receiver kept, as its operators read them.
    std::vector<Json> ReceivedAs(const std::string& name) {
        Engine::HttpRequest request{.Url = "http://brassvale.local/collect/custom/received"};
        request.Headers.TrySet("Authorization", "Bearer " + std::string(Testing::LocalBackend::OperatorKey));
        std::optional<Engine::HttpResponse> response;
        Engine::Http::Send(std::move(request)).OnDone(this, [&](const Engine::HttpResponse& done) { response = done; });
        EXPECT_TRUE(StepUntil([&] { return response.has_value(); }, 10));
        const Json received = Json::Parse(response->Body);
        std::vector<Json> named;
        for (const Json& record : received["records"].Items()) {
            if (record["EventName"].AsString() == name) {
                named.push_back(record);
            }
        }
        return named;
    }
};

TEST_F(StrikeEventRunTest, ARunLostOnItsWayStartsAgainAndItsFiveWinsPayItsChestOnce) {
    ArriveAtTheRun();
    const int full = Lives().GetMaximumEnergy();

    OpenTheStop(0);
    WinWithTheBot();
    EXPECT_EQ(Run()->GetCurrentLevelIndex(), 1);
    // Under way, the run goes on from its map, which its button opens at once.
    CloseEverythingBut<EventStrike5Window>();
    MenuWindows().Hide<EventStrike5Window>();
    StepSeconds(1);
    TapTheRunsButton();
    EXPECT_TRUE(MenuWindows().IsShowingWindow<EventStrike5MapWindow>()) << "the button did not open the run's map";

    // The second level lost: a life, a new attempt, and the run from its first stop again.
    OpenTheStop(1);
    LoseToTheClock();
    EXPECT_EQ(Lives().GetCurrentEnergy(), full - 1) << "one life for the lost level";
    EXPECT_EQ(Run()->GetCurrentLevelIndex(), 0) << "a lost level starts the run again";
    EXPECT_EQ(Run()->GetEventAttempt(), 2) << "the run is tried a second time";
    EXPECT_EQ(Run()->GetMaxReachedLevel(), 2);

    RestartAfter(60);
    OfferTheRunsLevels();
    StepSeconds(3);
    ASSERT_NE(Run(), nullptr);
    EXPECT_EQ(Run()->GetCurrentLevelIndex(), 0) << "the start again was saved";
    CloseEverythingBut<EventStrike5Window>();

    for (int stop = 0; stop < 5; ++stop) {
        OpenTheStop(stop);
        WinWithTheBot();
        ASSERT_EQ(Run()->GetCurrentLevelIndex(), stop + 1);
    }
    EXPECT_EQ(Run()->GetEventState(), EEventState::Ended) << "five wins in a row end the run";

    // Closed before its chest was taken, the run waits with its win; its window's continue opens the chest, which pays.
    RestartAfter(60);
    StepSeconds(3);
    ASSERT_NE(Run(), nullptr);
    EXPECT_EQ(Run()->GetEventState(), EEventState::Ended);
    CloseEverythingBut<EventStrike5Window>();
    if (!MenuWindows().IsShowingWindow<EventStrike5Window>()) {
        TapTheRunsButton();
    }
    ASSERT_TRUE(StepUntil([] { return MenuWindows().IsShowingWindow<EventStrike5Window>(); }, 20));
    const int coins = Get<CoinManager>().GetCount();
    DoubleClickOn(Part(StrikeWindow(), "Continue"));
    ASSERT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<ChestWindow>(); }, 10));
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + 500) << "the run's chest pays its coins";

    // Killed while the chest opens: the save holds the payment with the closed run.
    KillAndStartAfter(60);
    StepSeconds(3);
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + 500) << "the kill lost the chest's coins";
    EXPECT_EQ(Run(), nullptr) << "the paid run is closed";
    EXPECT_THAT(Get<EventManager>().GetEndedIds(), Contains(RunId));

    RestartAfter(60);
    StepSeconds(5);
    EXPECT_EQ(Run(), nullptr) << "a closed run never comes back";
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + 500) << "nothing is paid twice";
}

TEST_F(StrikeEventRunTest, AStopLeftOrLostIsReportedAsThePlayerPlayedItBeforeTheRunStartsAgain) {
    ArriveAtTheRun();
    // A player of the first tier, whose every event passes.
    LocationDescription location;
    location.tier = 1;
    location.country = "US";
    Storage().SetLocationInfo(location);
    Storage().SetLocationForAnalytics(location);

    OpenTheStop(0);
    StartTheLevel();
    LeaveForHome();
    EXPECT_EQ(Run()->GetEventAttempt(), 2) << "leaving the run's level starts the run again";
    OpenTheStop(0);
    LoseToTheClock();
    EXPECT_EQ(Run()->GetEventAttempt(), 3) << "losing the run's level starts the run again";
    StepSeconds(40);

    // The attempt that was played, not the next.
    struct Expected {
        std::string Event;
        std::string Reason;
        std::string Attempt;
    };
    for (const auto& [event, reason, attempt] :
         {Expected{"event_level_quit", "QuitToMenu", "1"}, Expected{"event_level_losed", "", "2"}}) {
        const std::vector<Json> sent = ReceivedAs(event);
        ASSERT_THAT(sent, SizeIs(1)) << event;
        const Json& properties = sent.front()["EventProperties"];
        EXPECT_EQ(properties["reason"].AsString(), reason) << event;
        EXPECT_EQ(properties["event_id"].AsString(), RunId) << event;
        EXPECT_EQ(properties["level_number"].AsString(), "1") << event;
        EXPECT_EQ(properties["event_attempt"].AsString(), attempt) << event;
    }
}

}  // namespace
}  // namespace Game
