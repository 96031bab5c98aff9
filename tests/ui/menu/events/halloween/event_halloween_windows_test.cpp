/*
 * Plays the seasonal event through the menu, from briefing and level to accusation, story and win
 * window, and checks the coins and the event's state on the way. Enter hands the event manager a
 * configuration and opens the briefing. StartTheLevel and WinTheSeasonalLevel then lead through
 * one level and back, while Accuse and ToTheWinWindow lead through the ending. These helpers tap
 * the window they expect to be showing, so they have to be called in that order. The event manager
 * holds the progress between them, and tests that need no real play push it forward through the
 * manager directly.
 */
#include <gmock/gmock.h>

#include "content/levels/level_settings_lookup.h"
#include "content/network/network_time_manager.h"
#include "engine/assets/assets.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "level/states/game_manager.h"
#include "map/tasks/task.h"
#include "meta/currency/coin_manager.h"
#include "meta/events/event_lifecycle_handler.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_signals.h"
#include "meta/events/i_event.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "tests/level/settings/fake_level_settings_provider.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/comics/comics_bubble_window.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/level/loading/loading_pack_window.h"
#include "ui/level/win/win_window.h"
#include "ui/menu/events/halloween/dialogue_sub_window.h"
#include "ui/menu/events/halloween/event_halloween_briefing_window.h"
#include "ui/menu/events/halloween/event_halloween_choose_character_window.h"
#include "ui/menu/events/halloween/event_halloween_win_window.h"

namespace Game {
namespace {

using namespace testing;
using Engine::DateTime;
using Engine::TimeSpan;

/// The whole game over its own server, with a seasonal event of the four evening levels that the test hands the
/// manager as its file brings it. The reward pays 400 coins once the levels are played through, 50 for less, and the
/// right culprit 250 more.
class EventHalloweenWindowsTest : public Testing::LoopTest {
protected:
    // These accessors resolve their object again at every call, so a test can go on using them
    // after it restarts the game.
    static EventManager& Events() { return Get<EventManager>(); }
    static MenuWindowManager& Menu() { return Get<MenuWindowManager>(); }
    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static int Coins() { return Get<CoinManager>().GetCount(); }

    static EventHalloweenBriefingWindow& Briefing() { return Menu().GetWindow<EventHalloweenBriefingWindow>(); }
    static EventHalloweenChooseCharacterWindow& Accusation() {
        return Menu().GetWindow<EventHalloweenChooseCharacterWindow>();
    }
    static EventHalloweenWinWindow& Win() { return Menu().GetWindow<EventHalloweenWinWindow>(); }
    // The story's window belongs to the general window manager, unlike the three seasonal windows
    // above, which the menu's manager holds. A check on one manager says nothing about the other's
    // windows.
    static DialogueWindow& Dialogue() { return Get<WindowManager>().GetWindow<DialogueWindow>(); }

    // Builds the configuration text. The start lies one hour before the network time, so the event
    // is already running and about hours less one remain: 336 hours leave a little under 14 days,
    // which the briefing's timer shows as 13 days.
    static std::string File(const std::string& id, double hours, std::string_view culprit) {
        const DateTime start = Get<NetworkTimeManager>().GetUTCDateTimeWithTimeZone() - TimeSpan::FromHours(1);
        // The text goes through Format, so the braces of the JSON are doubled and the single ones
        // are the arguments: 0 the id, 1 the start, 2 the duration, 3 the culprit. The consolation
        // up to 100 percent names the same chest as the complete reward, so a progress above one
        // half pays 400 as well.
        return Format(R"({{
            "version": "v1",
            "common": {{"player_level": {{"min": 0, "max": 100}}}},
            "packs": [{{"name": "lantern", "skin": "halloween", "levels": [0, 1, 2, 3], "target_character": "{3}"}}],
            "reward_groups": [{{"group": "any", "rewards": [{{"name": "chest", "coins": 400}},
                                                            {{"name": "small", "coins": 50}},
                                                            {{"name": "extra", "coins": 250}}]}}],
            "events": [{{"id": "{0}", "start_date": "{1}", "duration_h": {2}, "pack": "lantern", "coverage": "",
                         "is_custom_reward": "True",
                         "event_rewards": {{"complete_reward": "chest",
                                            "consolation_reward": [{{"progress": 50, "rewards": "small"}},
                                                                   {{"progress": 100, "rewards": "chest"}}]}},
                         "extra_rewards": {{"complete_reward": "extra",
                                            "consolation_reward": [{{"progress": 100, "rewards": "extra"}}]}}}}]
        }})",
                      id, start.ToString("dd-MM-yyyy HH:mm"), hours, culprit);
    }

    /// The event comes with its file and is activated, and the menu opens its window, as the lifecycle does.
    std::shared_ptr<IEventHalloween> Enter(const std::string& id, double hours, std::string_view culprit = "Butler") {
        // The order matters: the configuration makes the id known, activation picks it, and the
        // lookup by type then returns the running event. Loading another file with a new id lets
        // one test run several events in turn.
        Events().OnConfigurationLoaded(File(id, hours, culprit), EEventType::Halloween);
        Events().ActivateEvent(id);
        const auto event = std::dynamic_pointer_cast<IEventHalloween>(Events().GetEventForType(EEventType::Halloween));
        // A fatal assertion in this helper ends the helper alone, so Enter still returns the event
        // after a failure there.
        ShowTheBriefing(event);
        return event;
    }

    void ShowTheBriefing(const std::shared_ptr<IEventHalloween>& event) {
        // The two event interfaces are reached from one another by a dynamic cast, since the tests
        // hold the seasonal one and the lifecycle takes the general one.
        Get<EventLifecycleHandler>().ShowEventWindow(std::dynamic_pointer_cast<IEvent>(event));
        ASSERT_TRUE(StepUntil([] { return Briefing().IsShowing(); }, 3));
        // Gives the window a second after it starts showing, before anything is tapped or read.
        StepSeconds(1);
    }

    /// From the briefing's continue to the level's briefing; the pack comes down first, and then the player presses
    /// again.
    void StartTheLevel() {
        // The game tests' packs hand out the records that a test chooses: the seasonal level's own.
        const int level = Briefing().CurrentEvent()->GetCurrentLevel().value_or(0);
        // The record has to be replaced before the tap, because the level's briefing is built from
        // it. The seasonal level number is the index here too, so the record of the ordinary level
        // with that number is overwritten.
        Get<Fakes::FakeLevelSettings>().Records[level] = *Engine::Assets::Load<LevelSettings>(
            LevelSettingsLookup::GetKey(LevelSettingsLookup::HalloweenPrefix, level, GameLevelGroup::A));
        const auto isLevelBriefing = [] { return Get<WindowManager>().IsShowingWindow<BriefingWindow>(); };
        ClickOn(Briefing(), "Continue");
        // With the pack already there, the first tap opens the level's briefing within two
        // seconds. Otherwise the loading window has come up instead: wait for it to go, then tap
        // the continue that is showing again.
        if (!StepUntil(isLevelBriefing, 2)) {
            ASSERT_TRUE(StepUntil([] { return !Menu().IsShowingWindow<LoadingPackWindow>(); }, 20));
            StepSeconds(1);
            ClickOn(Briefing(), "Continue");
        }
        ASSERT_TRUE(StepUntil(isLevelBriefing, 5));
        EXPECT_TRUE(StepUntil([] { return !Briefing().IsShowing(); }, 1)) << "the level briefing shows alone";
    }

    /// Every clue found and every level played through, as after the last evening.
    static void PlayThrough() {
        // Three rounds are enough for four levels: the count starts at level 0 and the last level,
        // index 3, stays current. There are three clues, so each round brings one.
        for (int level = 0; level < 3; ++level) {
            Events().HalloweenEvidenceFound();
            Events().HalloweenLevelDone();
        }
    }

    /// From the level briefing into play, past the evening's opening bubble.
    void PlayTheLevel() {
        auto& briefing = Get<WindowManager>().GetWindow<BriefingWindow>();
        // The start button is tapped once the spinner has gone and 30 more frames have passed.
        ASSERT_TRUE(StepUntil([&] { return !Part(briefing, "Window/Main/Spinner").IsActiveSelf(); }, 10));
        Step(30);
        ClickOn(briefing, "Window/Start");
        // The level's window manager can be resolved only once the level has been set up, so
        // TryResolve is polled until it gives something. Taking the reference before that would
        // fail.
        ASSERT_TRUE(StepUntil([] { return GetContainer().TryResolve<GameWindowManager>() != nullptr; }, 20));
        auto& level = Get<GameWindowManager>();
        // The state alone is not enough: a comics bubble may still cover the level while the state
        // is already Gameplay.
        const auto isInPlay = [&level] {
            return State() == GameState::Gameplay && !level.IsShowingWindow<ComicsBubbleWindow>();
        };
        // One tap a second, by what is on the screen: a bubble is read on with its Next, and the
        // wait before play is cut short by a tap on the timer. The bound of 20 turns a level that
        // never starts into a failed assertion instead of an endless loop.
        for (int taps = 0; taps < 20 && !isInPlay(); ++taps) {
            StepSeconds(1);
            if (level.IsShowingWindow<ComicsBubbleWindow>()) {
                ClickOn(level.GetWindow<ComicsBubbleWindow>(), "Next");
            } else if (State() == GameState::PreGameplay) {
                ClickOn(*Get<UIGameCanvas>().GetGamePlayPanel().PausePanel().Object().Find("Timer/Time"));
            }
        }
        ASSERT_TRUE(isInPlay());
        Follow();
    }

    /// The level that the briefing's continue started, won by the right taps, and back in the menu.
    void WinTheSeasonalLevel() {
        PlayTheLevel();
        // The same eleven orders win each of the four evening levels. A name comes again where its
        // object has to be worked on more than once, as the woodpile does four times, so the order
        // of the list matters.
        for (const char* name : {"berry_bush", "woodpile", "lost_cog_3", "berry_bush", "woodpile", "fence", "woodpile",
                                 "woodpile", "lost_cog", "stump", "lost_cog_2"}) {
            bool isOrdered = false;
            for (int tries = 0; tries < 30 && !isOrdered && State() == GameState::Gameplay; ++tries) {
                // Order gives null while the object cannot take a task yet, for example while an
                // earlier one has to be paid for or cleared first. The name is then tried again a
                // second later, up to 30 times.
                if (const std::shared_ptr<Task> task = Order(name)) {
                    // The last one may end the level before its task leaves the queue.
                    (void)Finish(task);
                    isOrdered = true;
                } else {
                    StepSeconds(1);
                }
            }
            // A name without an order is no failure once the state has left Gameplay, because the
            // goals can be met before the list is through.
            EXPECT_TRUE(isOrdered || State() != GameState::Gameplay) << name << " took no order";
        }
        ASSERT_TRUE(StepUntil([] { return State() == GameState::Victory; }, 60))
            << "The level was not won: " << EnumName(State()) << ", goals "
            << ::testing::PrintToString(CompletedGoals());
        auto& win = Get<GameWindowManager>().GetWindow<WinWindow>();
        // The continue button appears some time after the victory, so the tap waits until it is
        // active together with all its parents.
        ASSERT_TRUE(StepUntil([&] { return Part(win, "Window/Continue").IsActiveInHierarchy(); }, 20));
        StepSeconds(1);
        ClickOn(win, "Window/Continue");
        ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }, 30));
        WaitForTheCover();
        ReadTheStory();
        StepSeconds(1);
        // Hiding one window may let the next in the queue come up, so the loop asks again after
        // each and ends when none is left. The next ShowTheBriefing then starts from an empty
        // menu.
        while (Menu().IsShowingAny()) {
            Menu().Hide(*Menu().GetShowingWindows().back());
            StepSeconds(1);
        }
    }

    /// From the briefing's continue, the suspect chosen (or no one) and the accusation confirmed; the story's first
    /// line.
    std::string Accuse(const char* suspect) {
        ClickOn(Briefing(), "Continue");
        // This helper returns a string, and a fatal assertion can stand only in a function that
        // returns nothing, so its waits use the non-fatal kind. A window that fails to open shows
        // up here first and then in the steps after it.
        EXPECT_TRUE(StepUntil([] { return Accusation().IsShowing(); }, 3));
        StepSeconds(1);
        // With a null suspect nothing is picked, and the same continue accuses no one.
        if (suspect) {
            ClickOn(Accusation(), std::string("Content/Suspects/") + suspect);
            StepSeconds(1);
        }
        ClickOn(Accusation(), "Continue");
        StepSeconds(1);
        ClickOn(Accusation(), "Confirm/Card/Yes");
        EXPECT_TRUE(StepUntil([] { return Dialogue().IsShowing(); }, 3));
        // The line is read after 1.1 seconds, the same pause that ToTheWinWindow leaves between
        // its taps.
        StepSeconds(1.1);
        return TextOf(Part(Dialogue(), "Window/Speech/Line"));
    }

    /// Reads the story to its end, which opens the win window; no tap lands on the window that follows it.
    void ToTheWinWindow() {
        // The window is asked before every tap, so the tapping stops as soon as the story has
        // closed. Twenty taps are the limit for a story that does not end.
        for (int taps = 0; taps < 20 && Dialogue().IsShowing(); ++taps) {
            ClickOn(Part(Dialogue(), "Window/Speech"));
            StepSeconds(1.1);
        }
        ASSERT_TRUE(StepUntil([] { return Win().IsShowing(); }, 3));
        EXPECT_FALSE(Accusation().IsShowing());
        StepSeconds(1);
    }

    // Takes any window that lays its clue cards out under this path, and returns the sprite the
    // card shows, to be compared with an asset made from the expected path.
    static Asset<Sprite> ClueOf(IWindow& window, const char* card) {
        return Part(window, std::string("Content/Side/Clues/Cards/") + card)
            .RequireComponent<Engine::Image>()
            .GetSprite();
    }
};

TEST_F(EventHalloweenWindowsTest, TheSeasonalEventIsPlayedThroughOnTheMenuAndItsRewardPaidOnce) {
    // The packs are fetched before the game starts, so the levels below can be played.
    FetchEveryPack();
    Start();
    const std::shared_ptr<IEventHalloween> event = Enter("lantern_played", 336);
    // A view of the same object through its general interface. The shared pointer above keeps it
    // alive, so it can still be read after the manager has let the closed event go.
    const auto& generic = dynamic_cast<const IEvent&>(*event);

    // The greeting: no clues yet. Its cross hides it through the menu's manager, so the queue goes on.
    EXPECT_FALSE(Briefing().IsEvidenceShown());
    EXPECT_TRUE(event->IsGreetingsShown());
    EXPECT_EQ(TextOf(Part(Briefing(), "Continue/Label")), "Continue");
    ClickOn(Briefing(), "Close");
    ASSERT_TRUE(StepUntil([] { return !Briefing().IsShowing(); }, 3));
    EXPECT_FALSE(Menu().IsShowingAny());

    // Each later briefing shows the clues and starts the evening's level; a clue comes on each but the first.
    ShowTheBriefing(event);
    EXPECT_TRUE(Briefing().IsEvidenceShown());
    EXPECT_THAT(TextOf(Part(Briefing(), "Content/Side/Timer/Value")), StartsWith("13 days"));
    EXPECT_EQ(ClueOf(Briefing(), "First"), Asset<Sprite>("ui/windows/halloween/clues/unknown"));
    for (int level = 0; level < 4; ++level) {
        // The briefing for level 0 is already open from the checks above, so it is shown again
        // only from the second level on.
        if (level > 0) {
            ShowTheBriefing(event);
        }
        StartTheLevel();
        EXPECT_EQ(Storage().GetTypeLevel(), ELevelType::Halloween);
        EXPECT_EQ(Storage().GetHalloweenLevel(), level);
        WinTheSeasonalLevel();
        // The first evening brings no clue, so the number of clues equals the level's index: 0
        // after level 0 and 3 after level 3.
        EXPECT_EQ(std::ranges::count(event->GetEvidenceProgress(), true), level) << "after level " << level;
    }
    EXPECT_EQ(event->GetCurrentLevelIndex(), 3) << "the last level stays current";
    EXPECT_EQ(generic.GetEventState(), EEventState::Active);

    // Every clue found: the clues against the butler, and the continue leads to the accusation.
    ShowTheBriefing(event);
    EXPECT_EQ(ClueOf(Briefing(), "Third"), Asset<Sprite>("ui/windows/halloween/clues/butler_monocle"));
    EXPECT_EQ(TextOf(Part(Briefing(), "Continue/Label")), "Name the culprit");
    ClickOn(Briefing(), "Continue");
    ASSERT_TRUE(StepUntil([] { return Accusation().IsShowing(); }, 3));
    StepSeconds(1);
    // With all clues found there is no cross: the accusation has to be answered.
    EXPECT_FALSE(Part(Accusation(), "Close").IsActiveInHierarchy());
    EXPECT_EQ(TextOf(Part(Accusation(), "Continue/Label")), "Accuse no one");

    // A second tap on the chosen suspect lets them go; the question's no asks nothing more.
    ClickOn(Accusation(), "Content/Suspects/Gardener");
    StepSeconds(1);
    EXPECT_EQ(TextOf(Part(Accusation(), "Continue/Label")), "Accuse the gardener");
    ClickOn(Accusation(), "Content/Suspects/Gardener");
    StepSeconds(1);
    EXPECT_EQ(Accusation().SelectedCharacter(), nullptr);
    EXPECT_EQ(TextOf(Part(Accusation(), "Continue/Label")), "Accuse no one");
    // Letting the suspect go has to reach the cards as well as the selection, so none may still be
    // marked as chosen.
    EXPECT_THAT(Accusation().CharacterViews(), Each(Property(&CharacterView::IsIn, false)));
    ClickOn(Accusation(), "Content/Suspects/Butler");
    StepSeconds(1);
    EXPECT_EQ(TextOf(Part(Accusation(), "Continue/Label")), "Accuse the butler");
    ClickOn(Accusation(), "Continue");
    StepSeconds(1);
    ASSERT_TRUE(Accusation().SubDialogue().IsOpen());
    ClickOn(Accusation(), "Confirm/Card/No");
    StepSeconds(1);
    EXPECT_FALSE(Accusation().SubDialogue().IsOpen());
    // The question's no leaves the event undecided, which is what allows the continue below to ask
    // again.
    EXPECT_EQ(event->GetChooseCharacterState(), EEventChooseCharacterState::None);

    // Named rightly: the butler confesses, and the win window pays the reward and the extra once.
    ClickOn(Accusation(), "Continue");
    StepSeconds(1);
    ClickOn(Accusation(), "Confirm/Card/Yes");
    ASSERT_TRUE(StepUntil([] { return Dialogue().IsShowing(); }, 3));
    StepSeconds(1.1);
    EXPECT_THAT(TextOf(Part(Dialogue(), "Window/Speech/Line")), StartsWith("Mr Crane: a white glove"));
    EXPECT_EQ(event->GetChooseCharacterState(), EEventChooseCharacterState::Correct);
    ToTheWinWindow();
    EXPECT_FALSE(Part(Win(), "Close").IsActiveInHierarchy());
    EXPECT_EQ(TextOf(Part(Win(), "Content/Text")), "Open the reward!");
    // Read before the chest is opened, so the difference is the payment alone. It is a plain
    // number and still serves after the restart below.
    const int coins = Coins();
    // Two quick taps must pay once: 400 for the event and 250 for the right culprit make 650, and
    // a second payment would show as 1300.
    DoubleClickOn(Part(Win(), "Continue"));
    StepSeconds(1);
    EXPECT_EQ(Coins(), coins + 650);
    EXPECT_THAT(Win().GrantedItems(), ElementsAre(Field(&ChestSetItem::Count, 400), Field(&ChestSetItem::Count, 250)));
    EXPECT_EQ(generic.GetEventState(), EEventState::Closed);
    EXPECT_THAT(Events().GetEndedIds(), Contains("lantern_played"));
    // The second of the two taps may already have closed the window, so the collecting step is
    // taken only if it is still there.
    if (Win().IsShowing()) {
        EXPECT_EQ(TextOf(Part(Win(), "Content/Text")), "Collect");
        ClickOn(Win(), "Continue");
    }
    ASSERT_TRUE(StepUntil([] { return !Win().IsShowing(); }, 3));

    // A kill brings neither the event nor its reward back.
    RestartAfter(30);
    StepSeconds(3);
    EXPECT_EQ(Coins(), coins + 650);
    EXPECT_EQ(Events().GetEventForType(EEventType::Halloween), nullptr);
    EXPECT_FALSE(Menu().IsShowingAny());
}

TEST_F(EventHalloweenWindowsTest, AWrongAccusationOrNoneTellsTheirStoryAndPaysOnlyTheEventsReward) {
    struct Case {
        const char* Culprit;
        const char* Accused;  ///< Null for no one.
        const char* FirstLine;
    };
    // The first pair has one suspect accused in place of another, the second has no one accused.
    // Both count as wrong, but they open with different lines.
    const Case cases[] = {{"Gardener", "Butler", "Mr Crane, one more question"},
                          {"Housemaid", nullptr, "Mabel, one more question"}};
    Start();
    for (const auto& [culprit, accused, firstLine] : cases) {
        SCOPED_TRACE(culprit);
        // Each case has an id of its own. The first event is closed by the time the second comes,
        // and its id is then among the ended ones.
        const std::string id = std::string("lantern_wrong_") + culprit;
        const std::shared_ptr<IEventHalloween> event = Enter(id, 336, culprit);
        PlayThrough();
        // The greeting was opened before the progress was made. Hiding and showing it again gives
        // a briefing that starts from the finished event.
        Menu().Hide(Briefing());
        StepSeconds(1);
        ShowTheBriefing(event);
        EXPECT_THAT(Accuse(accused), StartsWith(firstLine));
        EXPECT_EQ(event->GetChooseCharacterState(), EEventChooseCharacterState::Wrong);
        ToTheWinWindow();
        const int coins = Coins();
        ClickOn(Win(), "Continue");
        StepSeconds(1);
        // Full progress pays the 400 chest. The extra's 250 would make it 650.
        EXPECT_EQ(Coins(), coins + 400) << "no extra for a wrong culprit";
        // The first continue opened the chest, and this one closes the window.
        ClickOn(Win(), "Continue");
        ASSERT_TRUE(StepUntil([] { return !Win().IsShowing(); }, 3));
    }
}

TEST_F(EventHalloweenWindowsTest, AnEventOverByTimeIsAccusedForNothingAndThenClosed) {
    Start();
    // Ten seconds left; the lifecycle ends it and brings its briefing back at each pass until it is closed.
    const std::shared_ptr<IEventHalloween> event = Enter("lantern_late", 1 + 10.0 / 3600);
    Events().HalloweenLevelDone();
    Menu().Hide(Briefing());
    StepSeconds(12);
    // The signal sets off a pass of the lifecycle, which finds the event over and shows its
    // briefing without the test asking for it.
    Bus().Fire(EventUpdatedSignal{});
    ASSERT_TRUE(StepUntil([] { return Briefing().IsShowing(); }, 5));
    // Ended is not yet Closed: the event stays in this state until the accusation is made and the
    // win window is left.
    EXPECT_EQ(dynamic_cast<const IEvent&>(*event).GetEventState(), EEventState::Ended);
    StepSeconds(1);
    EXPECT_EQ(TextOf(Part(Briefing(), "Content/Side/Timer/Value")), "Open the reward!");
    EXPECT_EQ(TextOf(Part(Briefing(), "Continue/Label")), "Name the culprit");
    const int coins = Coins();
    (void)Accuse("Butler");
    ToTheWinWindow();
    EXPECT_EQ(TextOf(Part(Win(), "Content/Text")), "Continue");
    // One continue is enough to leave, as there is no chest to open first.
    ClickOn(Win(), "Continue");
    ASSERT_TRUE(StepUntil([] { return !Win().IsShowing(); }, 3));
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(dynamic_cast<const IEvent&>(*event).GetEventState(), EEventState::Closed);
    // The same signal that brought the briefing back above must do nothing now that the event is
    // closed.
    Bus().Fire(EventUpdatedSignal{});
    StepSeconds(2);
    EXPECT_FALSE(Briefing().IsShowing()) << "a closed event is not brought back";
}

TEST_F(EventHalloweenWindowsTest, TheBriefingBringsTheSeasonalPackDownAndChecksItAgainstTheSeasonalPacks) {
    // The pack lies in the device's download cache, and the collector brings it in as it would from the server.
    FetchEveryPack();
    Start();
    (void)Enter("lantern_download", 336);
    // Tapped directly instead of through StartTheLevel, which would wait the loading window out
    // before its pack type could be checked.
    ClickOn(Briefing(), "Continue");
    ASSERT_TRUE(StepUntil([] { return Menu().IsShowingWindow<LoadingPackWindow>(); }, 3));
    EXPECT_EQ(Menu().GetWindow<LoadingPackWindow>().GetPackType(), EPackType::Halloween);
    ASSERT_TRUE(StepUntil([] { return !Menu().IsShowingWindow<LoadingPackWindow>(); }, 30));
    StepSeconds(1);
    // An error dialog would stand in the general window manager, so that is the one asked, not the
    // menu's.
    EXPECT_FALSE(Get<WindowManager>().IsShowingAny()) << "no false error once the seasonal pack is down";
    // The loading window does not go on to the level by itself, so the continue is pressed again.
    StartTheLevel();
    EXPECT_EQ(Storage().GetHalloweenLevel(), 0);
}

TEST_F(EventHalloweenWindowsTest, EverySeasonalWindowInEachShapeAndLanguage) {
    FetchEveryPack();
    Start();
    const std::shared_ptr<IEventHalloween> event = Enter("lantern_look", 200);
    ForEachShapeAndLanguage("halloween_greeting");
    Events().HalloweenEvidenceFound();
    Events().HalloweenLevelDone();
    // The first showing is the greeting. It has to be hidden and shown again to get the briefing
    // with the clues.
    Menu().Hide(Briefing());
    StepSeconds(1);
    ShowTheBriefing(event);
    ForEachShapeAndLanguage("halloween_briefing");
    // These two make three clues with only one level done, and the open briefing is not shown
    // again. Its continue has to go by the clues at the moment of the tap, not by those it opened
    // with.
    Events().HalloweenEvidenceFound();
    Events().HalloweenEvidenceFound();
    ClickOn(Briefing(), "Continue");
    ASSERT_TRUE(StepUntil([] { return Accusation().IsShowing(); }, 3));
    StepSeconds(1);
    // The culprit is the butler by default, so this choice leads to the outcome of a wrong
    // accusation.
    ClickOn(Accusation(), "Content/Suspects/Housemaid");
    StepSeconds(1);
    ForEachShapeAndLanguage("halloween_accusation");
    ClickOn(Accusation(), "Continue");
    StepSeconds(1);
    ForEachShapeAndLanguage("halloween_confirm");
    ClickOn(Accusation(), "Confirm/Card/Yes");
    ASSERT_TRUE(StepUntil([] { return Dialogue().IsShowing(); }, 3));
    StepSeconds(1.1);
    ForEachShapeAndLanguage("halloween_outcome");
    ToTheWinWindow();
    // Opens the chest first, so the win window is looked at with its reward out.
    ClickOn(Win(), "Continue");
    StepSeconds(1);
    ForEachShapeAndLanguage("halloween_win");
}

}  // namespace
}  // namespace Game
