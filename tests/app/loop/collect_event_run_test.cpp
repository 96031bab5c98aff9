/*
 * Drives the whole game inside the test, over a test server that publishes timed events. The
 * fixture puts the event files on the server before a test calls Start, and dates them by the
 * server's own clock. One test follows a single key from the cleared stump through the tap and the
 * win to the save and a restart. The other gathers a sale, two events and the no-ads offer on the
 * home screen and measures whether they leave room for its other parts.
 */
#include <gmock/gmock.h>

#include "content/network/network_time_manager.h"
#include "engine/math/rect.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "interactables/kinds/taps/pickups/event_item_tap.h"
#include "level/states/game_manager.h"
#include "map/interactables/i_interactable_manager.h"
#include "map/tasks/task.h"
#include "meta/event_items/event_level_handler.h"
#include "meta/events/event_collect_item_on_level.h"
#include "meta/events/event_lifecycle_handler.h"
#include "meta/events/event_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "tests/app/loop/loop_test.h"
#include "tests/meta/events/event_files.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/win/win_window.h"
#include "ui/menu/events/event_collect_window.h"
#include "ui/menu/home/hs_events_scroll.h"

namespace Game {
namespace {

using namespace testing;
using Engine::DateTime;
using Engine::TimeSpan;

/// The whole game over its own server, which publishes a collect event that runs now.
class CollectEventRunTest : public Testing::LoopTest {
protected:
    // Runs ahead of Start, so the game finds the event on its first request. The list also names
    // events_strike5 and noads, whose files are put on the server here only by the home screen
    // test.
    CollectEventRunTest() {
        Backend.PutContent("1.0.0.0/common/available_configs.json",
                           R"({"available_configs": ["events_collect", "events_strike5", "noads"]})");
        Backend.PutContent(std::string("1.0.0.0/common/") + EventManager::CollectConfigFile, EventFile("target"));
    }

    /// Closes whatever the menu opened by itself.
    void CloseMenuWindows() {
        // Closing one window can let the next one open, so each round looks again after a second.
        // Five rounds are the limit, which ends the loop even if something keeps showing.
        for (int closed = 0; closed < 5 && IsAnyWindowShowing(); ++closed) {
            for (IWindow* window : Get<MenuWindowManager>().GetShowingWindows()) {
                Get<MenuWindowManager>().Hide(*window);
            }
            StepSeconds(1);
        }
    }

    static ISaveStorage& Storage() { return Get<ISaveManager>().GetActiveStorage(); }
    static WinWindow& Win() { return Get<GameWindowManager>().GetWindow<WinWindow>(); }

    // Looked up anew on each call, so that no test holds an event across a restart. The id is the
    // one EventFile builds from "valley_" and "target". Null means that no event has this id, or
    // that the one which has it is of another type.
    std::shared_ptr<EventCollectItemOnLevel> KeysEvent() const {
        for (const auto& event : Get<EventManager>().GetAllEvents()) {
            if (event->GetId() == "valley_target") {
                return std::dynamic_pointer_cast<EventCollectItemOnLevel>(event);
            }
        }
        return nullptr;
    }

    /// The keys that lie on the map now.
    static std::vector<EventItemTap*> Keys() {
        std::vector<EventItemTap*> keys;
        for (IInteractableTarget* target : Get<IInteractableManager>().GetInteractableTargets()) {
            auto* key = dynamic_cast<EventItemTap*>(target);
            // A key already picked up may still stand among the targets, so destroyed ones are
            // left out.
            if (key && !key->IsDestroyed()) {
                keys.push_back(key);
            }
        }
        return keys;
    }

    /// From an hour ago for two days: ten keys to find, two and a half a level while the player has a life and fewer
    /// than five keys; or a run of the five event levels 0 to 4.
    std::string EventFile(const char* entry) const {
        // Counted from the server's clock, not the machine's. If the server says 12:00, the event
        // began at 11:00 and has 47 of its 48 hours left, so the restarts after 60 seconds stay
        // well inside it.
        const DateTime start = DateTime::FromUnixMilliseconds(Backend.Now.load()).AddHours(-1);
        // The view makes this a comparison of text; two plain char pointers would be compared by
        // address. "target" gives the event valley_target with "keys", and "pack" gives
        // valley_pack with "full".
        const char* name = std::string_view(entry) == "target" ? "keys" : "full";
        return Testing::EventFile({Testing::FileEvent(std::string("valley_") + entry, start, 48, entry, name)})
            .ToString();
    }
};

TEST_F(CollectEventRunTest, TheServersEventHidesAKeyOnTheFirstLevelAndTheKeyPickedUpThereIsKeptAfterTheWin) {
    Start();
    ASSERT_TRUE(StepUntil([] { return Get<EventLifecycleHandler>().HasActivated(); }, 30)) << "no event was offered";
    ASSERT_NE(KeysEvent(), nullptr);
    EXPECT_EQ(KeysEvent()->GetEventState(), EEventState::Active);
    ASSERT_TRUE(StepUntil([] { return Get<MenuWindowManager>().IsShowingWindow<EventCollectWindow>(); }, 5))
        << "the activated event tells of itself";
    // Put away so that the home screen is free for the look at its event button and for the start
    // of the level.
    Get<MenuWindowManager>().Hide<EventCollectWindow>();
    StepSeconds(1);
    ASSERT_THAT(Get<HSEventsScroll>().GetEventButtons(), SizeIs(1));
    EXPECT_EQ(Get<HSEventsScroll>().GetEventButtons().front()->CurrentEvent(), KeysEvent());

    PlayFromHome();
    ASSERT_TRUE(Get<EventLevelHandler>().IsInitialized());
    ASSERT_EQ(Get<EventLevelHandler>().GetEventTargets().size(), 1u) << "the stump is the level's one obstacle";
    // Without an order for the stump nothing is cleared here, and the wait for a key below then
    // fails with its own message.
    if (const std::shared_ptr<Task> task = Order("stump")) {
        ASSERT_TRUE(Finish(task));
    }
    ASSERT_TRUE(StepUntil([] { return !Keys().empty(); }, 5)) << "the cleared stump released no key";
    StepSeconds(1);
    Tap(Keys().front()->Object());
    ASSERT_TRUE(StepUntil([] { return Get<EventLevelHandler>().GetCount() == 1; }, 5)) << "the tap took no key";
    // Two counters are at work: the level handler holds what was found in this level, now 1, while
    // the event's own count stays at 0 until the win.
    EXPECT_EQ(KeysEvent()->GetCurrentCount(), 0) << "the key counts for the event only once the level is won";

    // The rest of the first level's goals, as its right taps meet them.
    for (const char* object : {"woodpile", "woodpile", "woodpile", "storehouse", "storehouse"}) {
        // The goals can be met before the list is through; the level has then left Gameplay and
        // takes no more orders.
        if (State() != GameState::Gameplay) {
            break;
        }
        // Each name in the list stands for one order, so an object named three times is ordered
        // three times. An order that cannot be given or finished is passed over, since the wait
        // for the victory below decides.
        if (const std::shared_ptr<Task> task = Order(object)) {
            (void)Finish(task);
        }
    }
    ASSERT_TRUE(StepUntil([] { return State() == GameState::Victory; }, 60)) << "the first level was not won";
    ASSERT_TRUE(StepUntil([] { return Win().IsShowing(); }, 20));
    // The window shows before its continue button can be used, so the panel is read and the
    // pictures are taken only once the button answers.
    ASSERT_TRUE(StepUntil(
        [] { return Win().Object().Find("Window/Continue")->RequireComponent<UIButton2022>().Interactable(); }, 30));
    SceneObject& panel = *Win().Object().Find("Window/Middle/EventItem");
    EXPECT_TRUE(panel.IsActiveInHierarchy());
    EXPECT_EQ(TextOf(*panel.Find("Count")), "+1");
    ForEachShapeAndLanguage("win_event_keys");
    // The continue goes on through the win's steps to the menu.
    for (int taps = 0; taps < 30 && Get<GameManager>().GetCurrentState() != GameState::Menu; ++taps) {
        // The loop runs on while the level is left for the menu, and the level's window manager
        // may be gone by then. TryResolve gives null in that case, where the Win helper counts on
        // the manager being there. Thirty rounds of half a second allow 15 seconds in all.
        auto* levelWindows = GetContainer().TryResolve<GameWindowManager>();
        if (levelWindows != nullptr && levelWindows->IsShowingWindow<WinWindow>()) {
            DoubleClickOn(*Win().Object().Find("Window/Continue"));
        }
        StepSeconds(0.5);
    }
    ASSERT_TRUE(StepUntil([] { return Get<GameManager>().GetCurrentState() == GameState::Menu; }, 10));
    WaitForTheCover();
    // The win has moved the level's one key over: the event's count went from 0 to 1, and the save
    // holds the same number.
    EXPECT_EQ(KeysEvent()->GetCurrentCount(), 1);
    EXPECT_EQ(Storage().GetCollectEventItem(), 1);

    RestartAfter(60);
    ASSERT_NE(KeysEvent(), nullptr);
    // Read from the event as the restarted game has loaded it. A lost key would show as 0, one
    // added again on loading as 2.
    EXPECT_EQ(KeysEvent()->GetCurrentCount(), 1) << "the key was not saved with the event, or counted twice";
    EXPECT_EQ(KeysEvent()->GetEventState(), EEventState::Active);
}

// Everything is published before Start; the level and the seen no-ads window are then written to
// the save, and the restarts let the offers come up one after another.
TEST_F(CollectEventRunTest, TheHomeScreenReadsWellWithASaleTwoEventsAndTheNoAdsOffer) {
    for (const char* file : {"sale_v2_s1.json", "sale_v2_s2.json", "sale_v2_s3.json", "sale_v2_s4.json",
                             "sale_v2_s5.json", "noads.json"}) {
        Backend.PutShippedContent(std::string("1.0.0.0/common/") + file);
    }
    Backend.PutShippedContent("store/catalogue.json");
    // The second event, valley_pack, runs over the same hours as the valley_target that the
    // constructor published.
    Backend.PutContent(std::string("1.0.0.0/common/") + EventManager::StrikeFiveConfigFile, EventFile("pack"));
    Start();
    // A player of the fifth level who has seen the no-ads window: one event is activated at each visit.
    Storage().SetCurrentLevel(4);
    Storage().SetNoAdsWindowLastShowTime(1);
    // Written out before the first restart, which would otherwise load a save without the two
    // values just set.
    Get<ISaveManager>().Save(true);
    // With one event activated at a visit, three visits are enough for both. The windows that open
    // by themselves are closed each time, so the last visit ends on the bare home screen.
    for (int visit = 0; visit < 3; ++visit) {
        RestartAfter(60);
        StepSeconds(3);
        CloseMenuWindows();
    }
    // These stop the test if an entry is absent, because a shorter scroll would prove nothing
    // about the overlaps measured below.
    ASSERT_THAT(Get<HSEventsScroll>().GetEventButtons(), SizeIs(2));
    ASSERT_THAT(Get<HSEventsScroll>().GetSaleButtons(), SizeIs(1));
    ASSERT_NE(Get<HSEventsScroll>().GetNoAdsButton(), nullptr);
    // The rectangles are taken inside the callback, so each call measures the layout as it stands
    // at that moment. The width and height passed in are not needed for that.
    ForEachShapeAndLanguage("home_events", [](int /*width*/, int /*height*/) {
        const Rect view = Engine::RectTransform::Of(Home("Events/View")).GetScreenRect();
        const Rect coins = Engine::RectTransform::Of(Home("Coins")).GetScreenRect();
        const Rect chest = Engine::RectTransform::Of(Home("LevelChest")).GetScreenRect();
        EXPECT_FALSE(view.Overlaps(coins)) << "the scroll runs into the coins";
        EXPECT_FALSE(view.Overlaps(chest)) << "the scroll runs into the chests";
    });
}

}  // namespace
}  // namespace Game
