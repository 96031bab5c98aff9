/*
 * Runs the collect and strike-five event windows inside the whole game, from the event's file to
 * the coins of its chest. Enter feeds a file to the event manager, activates the event and makes
 * sure its window is open; the strike-five tests then go on through the map, the briefing and
 * play. The event's state, the run's level index and the coin count are read back from the game
 * after the taps. The helpers act on a running game, so Start comes before them, and the
 * strike-five tests fetch the packs before Start.
 */
#include <gmock/gmock.h>

#include "content/network/network_time_manager.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "level/goals/goal_signals.h"
#include "level/states/game_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/events/event_manager.h"
#include "meta/events/i_event.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "tests/meta/events/event_files.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/comics/comics_bubble_window.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/level/loading/loading_pack_window.h"
#include "ui/level/pause/exit_window.h"
#include "ui/level/pause/pause_window.h"
#include "ui/level/win/win_window.h"
#include "ui/menu/chest/chest_window.h"
#include "ui/menu/events/event_collect_window.h"
#include "ui/menu/events/event_strike5_map_window.h"
#include "ui/menu/events/event_strike5_window.h"
#include "ui/menu/events/event_window_signals.h"

namespace Game {
namespace {

using namespace testing;
using Engine::DateTime;
using Engine::TimeSpan;

/// The whole game over its own server, with the events that a test hands the manager as its files bring them.
class EventWindowsTest : public Testing::LoopTest {
protected:
    // Looked up at the call and not kept in the fixture, so a call after RestartAfter asks the
    // game that runs then.
    static EventManager& Events() { return Get<EventManager>(); }
    static MenuWindowManager& Menu() { return Get<MenuWindowManager>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static int Coins() { return Get<CoinManager>().GetCount(); }

    /// The game's trusted local time, that many hours on.
    static DateTime Hours(double hours) {
        return Get<NetworkTimeManager>().GetUTCDateTimeWithTimeZone() + TimeSpan::FromHours(hours);
    }

    /// A file of one event: of ten keys, or of the run of the strike-five levels 0 to 4; it pays 300 coins when won
    /// and 40 for half of it.
    static std::string File(const std::string& id, double startHours, double hours, bool isStrikeFive) {
        const char* entryKey = isStrikeFive ? "pack" : "target";
        const char* entry = isStrikeFive ? "full" : "keys";
        return Testing::EventFile({Testing::FileEvent(id, Hours(startHours), hours, entryKey, entry)}).ToString();
    }

    /// The event comes with its file, is offered and activated (a strike-five run having won that many levels), and
    /// its window opens.
    template <class Window>
    std::shared_ptr<IEvent> Enter(const std::string& id, double hours, EEventType type, int wonLevels = 0) {
        // The start lies an hour back, so the event already runs when it is activated, and that
        // hour is gone from its length: 48 leaves 47 hours, and 1 + 10 / 3600 leaves ten seconds.
        Events().OnConfigurationLoaded(File(id, -1, hours, type == EEventType::StrikeFive), type);
        Events().ActivateEvent(id);
        // Strike5LevelDone takes no id, so the run is activated before its wins are reported. A
        // collect event keeps the default of 0 and skips the loop.
        for (int level = 0; level < wonLevels; ++level) {
            Events().Strike5LevelDone();
        }
        // This is the manager's own event, so later changes show through the pointer. Sharing it
        // also keeps the event readable once the manager has dropped it.
        const std::shared_ptr<IEvent> event = Events().GetEventForType(type);
        // The menu can open the window of an activated event by itself, so it is shown here just
        // when that has not happened yet.
        if (!Menu().IsShowingWindow<Window>()) {
            Menu().Show<Window>({typename Window::WindowParams{{event}}});
        }
        StepSeconds(1);
        return event;
    }

    template <class Window>
    static Engine::SceneObject& At(std::string_view path) {
        return Part(Menu().GetWindow<Window>(), path);
    }
    // A part counts as on when its parents are active too: a button that is switched on under a
    // hidden parent reads as off.
    template <class Window>
    static bool IsOn(std::string_view path) {
        return At<Window>(path).IsActiveInHierarchy();
    }

    /// From the strike window to the map, and from the stop to play to its briefing.
    void StartTheCurrentStop(const char* stop) {
        const auto isMapShowing = [] { return Menu().GetWindow<EventStrike5MapWindow>().IsShowing(); };
        ClickOn(At<EventStrike5Window>("Continue"));
        // The run's pack may come down first: the one press opens the map once it is there.
        ASSERT_TRUE(StepUntil(isMapShowing, 20));
        StepSeconds(1);
        // The stop must be the run's current one, as the others take no tap: "First" for a run
        // without a win, "Second" after one win.
        ClickOn(At<EventStrike5MapWindow>(std::string("Map/Stops/") + stop));
        ASSERT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<BriefingWindow>(); }, 5));
        StepSeconds(1);
    }

    // Waits for the menu to be usable, not just for its state. A story on the home screen lies
    // above the menu's windows and would take the caller's next tap, so it is read first. A failed
    // ASSERT_TRUE leaves this helper alone; the calling test runs on.
    void BackInTheMenu() {
        ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }, 30));
        WaitForTheCover();
        ReadTheStory();
        StepSeconds(1);
    }

    /// From the briefing into play, past the level's opening bubble.
    void PlayTheStrikeLevel() {
        auto& briefing = Get<WindowManager>().GetWindow<BriefingWindow>();
        // The start is pressed after the spinner has gone off. The check reads the spinner's own
        // flag, so a hidden parent would not pass for a finished load.
        ASSERT_TRUE(StepUntil([&] { return !Part(briefing, "Window/Main/Spinner").IsActiveSelf(); }, 10));
        Step(30);
        ClickOn(briefing, "Window/Start");
        ReadTheStory();
        auto& level = Get<GameWindowManager>();
        // The state alone is not enough: the opening bubble can still lie over a level that is
        // already in Gameplay.
        const auto isInPlay = [&level] {
            return Get<GameManager>().GetCurrentState() == GameState::Gameplay &&
                   !level.IsShowingWindow<ComicsBubbleWindow>();
        };
        // A round waits a second and taps at most once: the bubble's Next while it shows,
        // otherwise the timer as long as the state is PreGameplay. In another state it just waits.
        // Twenty rounds bound the loop, and the assertion below tells a level in play from one
        // that used them up.
        for (int taps = 0; taps < 20 && !isInPlay(); ++taps) {
            StepSeconds(1);
            if (level.IsShowingWindow<ComicsBubbleWindow>()) {
                ClickOn(level.GetWindow<ComicsBubbleWindow>(), "Next");
            } else if (Get<GameManager>().GetCurrentState() == GameState::PreGameplay) {
                ClickOn(*Get<UIGameCanvas>().GetGamePlayPanel().PausePanel().Object().Find("Timer/Time"));
            }
        }
        ASSERT_TRUE(isInPlay());
    }

    /// Opens the chest and loads its rewards into the van, which grants them.
    void ClaimTheChest() {
        // One button does both steps. The first press opens the chest, and the second has to wait
        // until the button takes taps again, or it would be lost and the rewards not loaded.
        auto& chest = Get<WindowManager>().GetWindow<ChestWindow>();
        StepSeconds(1);
        ClickOn(chest, "Window/Continue");
        ASSERT_TRUE(StepUntil(
            [&] { return Part(chest, "Window/Continue").RequireComponent<UIButton2022>().Interactable(); }, 10));
        ClickOn(chest, "Window/Continue");
        // Callers compare the coins right after this, so the helper returns once the chest has
        // gone.
        ASSERT_TRUE(StepUntil([] { return !Get<WindowManager>().IsShowingWindow<ChestWindow>(); }, 10));
    }
};

TEST_F(EventWindowsTest, ACollectEventShowsItsKeysAndPaysItsChestOnceThroughADoubleTapAndAKill) {
    Start();
    // Recording begins before the window opens, so a close at any later point is counted. The
    // reference follows the list as it grows, which lets the size be read after the taps.
    const auto& closed = Record<EventWindowClosedSignal>();
    const std::shared_ptr<IEvent> event = Enter<EventCollectWindow>("keys_once", 48, EEventType::CollectItemOnLevel);
    ASSERT_TRUE(Menu().IsShowingWindow<EventCollectWindow>());
    EXPECT_EQ(TextOf(At<EventCollectWindow>("Content/Side/Items/Value")), "0/10");
    EXPECT_TRUE(IsOn<EventCollectWindow>("Close"));
    EXPECT_FALSE(IsOn<EventCollectWindow>("Continue")) << "nothing to open while the event runs";
    EXPECT_THAT(TextOf(At<EventCollectWindow>("Content/Side/Timer/Value")), StartsWith("1"))
        << "a day and 23 hours left";
    EXPECT_TRUE(event->FirstOpenWindow());

    // The last keys come while the window shows: within a frame it switches to the finished look.
    Events().CollectItems("keys_once", 10);
    Step();
    EXPECT_TRUE(IsOn<EventCollectWindow>("Continue"));
    EXPECT_FALSE(IsOn<EventCollectWindow>("Close"));

    // Taken before the taps, so a payment made too early would show as well. If both taps counted,
    // the sum would end 600 higher instead of 300.
    const int coins = Coins();
    DoubleClickOn(At<EventCollectWindow>("Continue"));
    StepSeconds(1);
    EXPECT_FALSE(Menu().IsShowingWindow<EventCollectWindow>());
    ASSERT_TRUE(Get<WindowManager>().IsShowingWindow<ChestWindow>());
    EXPECT_THAT(Get<WindowManager>().GetWindow<ChestWindow>().Rewards(), ElementsAre(Field(&ChestSetItem::Count, 300)))
        << "the reward, drawn anew for the chest";
    // The event is closed and listed as ended while its chest is still waiting; the coins follow
    // in ClaimTheChest.
    EXPECT_EQ(event->GetEventState(), EEventState::Closed);
    EXPECT_THAT(Events().GetEndedIds(), Contains("keys_once"));
    EXPECT_EQ(closed.size(), 1u);
    ClaimTheChest();
    EXPECT_EQ(Coins(), coins + 300);

    // A kill after the grant brings neither the event nor its chest back.
    RestartAfter(30);
    // The menu opens event windows by itself some time after a start, so it gets three seconds to
    // do so before their absence is checked.
    StepSeconds(3);
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_EQ(Events().GetEventForType(EEventType::CollectItemOnLevel), nullptr);
    EXPECT_FALSE(Get<WindowManager>().IsShowingWindow<ChestWindow>());
    EXPECT_FALSE(Menu().IsShowingWindow<EventCollectWindow>());
}

TEST_F(EventWindowsTest, ACollectEventOutOfTimeAtHalfItsKeysOpensTheConsolation) {
    Start();
    // It ends ten seconds from now.
    const std::shared_ptr<IEvent> event =
        Enter<EventCollectWindow>("keys_late", 1 + 10.0 / 3600, EEventType::CollectItemOnLevel);
    // Five of ten keys is exactly half, which earns the 40 coins and not the 300. They are
    // collected while the event still runs.
    Events().CollectItems("keys_late", 5);
    // Enter has already used one of the ten seconds, so twelve more lead past the end. The window
    // stays open and has to switch to its finished look by itself.
    StepSeconds(12);
    ASSERT_TRUE(Menu().IsShowingWindow<EventCollectWindow>());
    EXPECT_TRUE(IsOn<EventCollectWindow>("Continue"));

    const int coins = Coins();
    ClickOn(At<EventCollectWindow>("Continue"));
    StepSeconds(1);
    ASSERT_TRUE(Get<WindowManager>().IsShowingWindow<ChestWindow>());
    EXPECT_THAT(Get<WindowManager>().GetWindow<ChestWindow>().Rewards(), ElementsAre(Field(&ChestSetItem::Count, 40)));
    ClaimTheChest();
    EXPECT_EQ(Coins(), coins + 40);
    EXPECT_EQ(event->GetEventState(), EEventState::Closed);
}

TEST_F(EventWindowsTest, AStrikeFiveLevelStartsFromItsStopAndItsWinCountsOnTheRun) {
    // The strike levels, their map and its art come in packs; with them fetched beforehand, the
    // test does not hang on a download.
    FetchEveryPack();
    Start();
    const std::shared_ptr<IEvent> event = Enter<EventStrike5Window>("strike_won", 48, EEventType::StrikeFive);
    // A second handle on the same event, not a copy: the index read at the end is the one that the
    // win has moved.
    const auto strike = std::dynamic_pointer_cast<IEventStrikeFive>(event);
    ASSERT_TRUE(Menu().IsShowingWindow<EventStrike5Window>());
    EXPECT_TRUE(IsOn<EventStrike5Window>("Continue")) << "it leads to the map while the run goes on";
    EXPECT_TRUE(IsOn<EventStrike5Window>("Close"));
    EXPECT_EQ(At<EventStrike5Window>(".").RequireComponent<Engine::Image>().GetSprite(),
              Asset<Sprite>("ui/windows/events/panel_strike"));

    StartTheCurrentStop("First");
    EXPECT_EQ(Storage().GetTypeLevel(), ELevelType::Strike5);
    // The run's levels are 0 to 4, so the saved strike level equals the stop's place in the row: 0
    // for the first, 1 for the second.
    EXPECT_EQ(Storage().GetStrikeLevel(), 0);
    PlayTheStrikeLevel();
    // Stands in for playing the level out. PlayTheStrikeLevel has brought the game into Gameplay
    // by now.
    Bus().Fire(AllGoalsCompletedSignal{});
    ASSERT_TRUE(StepUntil([] { return Get<GameWindowManager>().IsShowingWindow<WinWindow>(); }, 30));
    auto& win = Get<GameWindowManager>().GetWindow<WinWindow>();
    // The window shows before its button does, so the button is waited for separately.
    ASSERT_TRUE(StepUntil([&] { return Part(win, "Window/Continue").IsActiveInHierarchy(); }, 10));
    StepSeconds(1);
    ClickOn(win, "Window/Continue");
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }, 30));
    EXPECT_EQ(strike->GetCurrentLevelIndex(), 1) << "the win window counts the won level once";
}

TEST_F(EventWindowsTest, ALostStrikeFiveLevelStartsTheRunAgainAndTheRunWonThroughPaysItsChestOnce) {
    FetchEveryPack();
    Start();
    // One win counted in advance makes the second stop the current one and gives the loss
    // something to take: the index can fall from 1 to 0.
    const std::shared_ptr<IEvent> event = Enter<EventStrike5Window>("strike_lost", 48, EEventType::StrikeFive, 1);
    const auto strike = std::dynamic_pointer_cast<IEventStrikeFive>(event);

    // The second stop is left from the pause: the run starts again, one attempt on.
    StartTheCurrentStop("Second");
    EXPECT_EQ(Storage().GetStrikeLevel(), 1);
    PlayTheStrikeLevel();
    StepSeconds(2);
    PressBack();
    ASSERT_TRUE(StepUntil([] { return Get<GameWindowManager>().IsShowingWindow<PauseWindow>(); }, 5));
    StepSeconds(1);
    ClickOn(Get<GameWindowManager>().GetWindow<PauseWindow>(), "Bottom/Exit");
    ASSERT_TRUE(StepUntil([] { return Get<GameWindowManager>().IsShowingWindow<ExitWindow>(); }, 5));
    StepSeconds(1);
    auto& exit = Get<GameWindowManager>().GetWindow<ExitWindow>();
    ClickOn(exit, "Window/Buttons/Yes");  // the bubble says what leaving costs
    StepSeconds(1);
    EXPECT_EQ(strike->GetCurrentLevelIndex(), 1) << "nothing is lost before the second yes";
    ClickOn(exit, "Window/Buttons/Yes");
    BackInTheMenu();
    // The offer may or may not be up at this point, and both are accepted, as the loss is already
    // settled by then.
    if (Get<WindowManager>().IsShowingWindow<BriefingWindow>()) {
        PressBack();  // the player leaves the offer to try again
        StepSeconds(1);
    }
    EXPECT_EQ(strike->GetCurrentLevelIndex(), 0);
    EXPECT_EQ(event->GetEventAttempt(), 2);

    // Won through: the lifecycle ends it and opens its window, whose continue now opens the chest.
    for (int level = 0; level < 5; ++level) {
        // The run is back at 0, so it takes all five wins to finish it; the win from before the
        // loss no longer helps.
        Events().Strike5LevelDone();
    }
    ASSERT_TRUE(StepUntil([] { return Menu().IsShowingWindow<EventStrike5Window>(); }, 5));
    StepSeconds(1);
    // Ended means won but not yet paid: the event turns to Closed when the continue has led to the
    // chest.
    EXPECT_EQ(event->GetEventState(), EEventState::Ended);
    EXPECT_FALSE(IsOn<EventStrike5Window>("Close"));
    const int coins = Coins();
    DoubleClickOn(At<EventStrike5Window>("Continue"));
    ASSERT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<ChestWindow>(); }, 5));
    ClaimTheChest();
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_EQ(event->GetEventState(), EEventState::Closed);

    RestartAfter(30);
    StepSeconds(3);
    EXPECT_EQ(Coins(), coins + 300);
    EXPECT_EQ(Events().GetEventForType(EEventType::StrikeFive), nullptr);
    EXPECT_FALSE(Menu().IsShowingWindow<EventStrike5Window>());
}

TEST_F(EventWindowsTest, EveryEventWindowInEachShapeAndLanguage) {
    FetchEveryPack();
    Start();
    const std::shared_ptr<IEvent> keys = Enter<EventCollectWindow>("keys_look", 30, EEventType::CollectItemOnLevel);
    // Seven of ten keys keep the event unfinished, so the pictures show the running look with
    // partial progress.
    Events().CollectItems("keys_look", 7);
    // Hidden and shown again, so the window opens with the seven keys already counted instead of
    // receiving them while it is up.
    Menu().Hide<EventCollectWindow>();
    StepSeconds(1);
    Menu().Show<EventCollectWindow>({EventCollectWindow::WindowParams{{keys}}});
    StepSeconds(1);
    ClickOn(At<EventCollectWindow>("Content/Side/RewardsButton"));
    ForEachShapeAndLanguage("event_collect");
    Menu().Hide<EventCollectWindow>();
    StepSeconds(1);

    // Two wins put the run in its middle: the map pictured below has two stops done, the third
    // current and two waiting.
    const std::shared_ptr<IEvent> run = Enter<EventStrike5Window>("strike_look", 30, EEventType::StrikeFive, 2);
    ForEachShapeAndLanguage("event_strike5");
    ClickOn(At<EventStrike5Window>("Continue"));
    ASSERT_TRUE(StepUntil([] { return !Menu().IsShowingWindow<LoadingPackWindow>(); }, 20));
    StepSeconds(1);
    ClickOn(At<EventStrike5Window>("Continue"));
    ASSERT_TRUE(StepUntil([] { return Menu().GetWindow<EventStrike5MapWindow>().IsShowing(); }, 5));
    StepSeconds(1);
    ForEachShapeAndLanguage("event_strike5_map");
}

}  // namespace
}  // namespace Game
