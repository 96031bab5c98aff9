#include "ui/menu/events/event_strike5_map_window.h"

#include <gmock/gmock.h>

#include "engine/graphics/sprite.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "meta/currency/coin_manager.h"
#include "meta/events/event_skin.h"
#include "meta/events/event_strike_five.h"
#include "save/storage/save_storage.h"
#include "tests/ui/menu/home/home_screen_fixture.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/level/loading/loading_pack_signal.h"
#include "ui/menu/events/event_strike5_window.h"
#include "ui/menu/events/level_strike5_button.h"
#include "ui/menu/shop/premium_market_window.h"

namespace Game {
namespace {

using namespace testing;
using State = LevelStrike5Button::ButtonState;

/// A running strike-five event of these levels, at that step, in the look whose map background is named "map".
std::shared_ptr<EventStrikeFive> StrikeRun(std::string id, std::vector<int> levels, int current, int count = 5) {
    auto event = std::make_shared<EventStrikeFive>();
    event->Id = std::move(id);
    event->SkinName = "strike5";
    event->EventType = EEventType::StrikeFive;
    event->EventState = EEventState::Active;
    event->StartDate = Engine::Time::UtcNow().AddHours(-1);
    event->TimeDuration = Engine::TimeSpan::FromHours(48);
    event->LevelList = std::move(levels);
    event->LevelCount = count;
    event->CurrentLevel = current;
    auto skin = std::make_shared<EventSkin>();
    skin->NameSkin = "strike5";
    skin->WindowBackground = Asset<Sprite>("strike5/back0/map");
    event->SetSkin(skin);
    return event;
}

class EventStrike5MapWindowTest : public HomeScreenTest {
protected:
    void SetUp() override {
        // The run's art comes down with its pack, which this player has.
        FetchEveryPack();
        HomeScreenTest::SetUp();
        // The strike levels' records, as their pack would hand them out.
        const std::string key = LevelSettingsLookup::GetKey("", 0, GameLevelGroup::A);
        for (const int level : {0, 12}) {
            LevelSettings record = *Engine::Assets::Load<LevelSettings>(key);
            record.Level = level;
            Get<Fakes::FakeLevelSettings>().StrikeRecords[level] = record;
        }
    }

    static EventStrike5MapWindow& Map() { return Get<MenuWindowManager>().GetWindow<EventStrike5MapWindow>(); }

    static std::vector<State> States() {
        std::vector<State> states;
        for (const LevelStrike5Button* button : Map().LevelButtons()) {
            states.push_back(button->State());
        }
        return states;
    }
    static std::vector<bool> Interactable() {
        std::vector<bool> flags;
        for (const LevelStrike5Button* button : Map().LevelButtons()) {
            flags.push_back(button->Interactable());
        }
        return flags;
    }
    void Prepare(const std::shared_ptr<EventStrikeFive>& event) {
        Map().SetParams({.Strike5Event = event});
        Step(2);
    }
    void ShowMap() {
        Map().Show({});
        StepSeconds(1);
    }
};

TEST_F(EventStrike5MapWindowTest, TheStepsOfTheRunAreDoneCurrentAndWaitingAndOnlyTheCurrentStarts) {
    Prepare(StrikeRun("strike_a", {10, 11, 12, 13, 14}, 2));
    EXPECT_THAT(States(), ElementsAre(State::Done, State::Done, State::Current, State::Disabled, State::Disabled));
    EXPECT_THAT(Interactable(), ElementsAre(false, false, true, false, false));
    EXPECT_EQ(EventStrike5MapWindow::AtlasName(*StrikeRun("x", {10, 11, 12, 13, 14}, 0)), "Strike5Back2.spriteatlas");
    EXPECT_TRUE(HasLogged("EventStrike5MapWindow: AtlasPath Strike5Back2.spriteatlas"));
    EXPECT_EQ(Map().Background(), Asset<Sprite>("ui/windows/event_map/default")) << "that pack has no art";

    // The same event again is ready at once and keeps what it set up.
    Map().SetParams({.Strike5Event = StrikeRun("strike_a", {0, 1, 2, 3, 4}, 0)});
    EXPECT_TRUE(Map().IsStrikeLoaded());
    EXPECT_EQ(Map().LevelButtons()[2]->LevelGlobal(), 12);

    // The current stop starts its level: the save says which, and the briefing numbers it in the run.
    Map().LevelButtons()[2]->TryShowBriefingWindow();
    ASSERT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<BriefingWindow>(); }, 5));
    EXPECT_EQ(Storage().GetTypeLevel(), ELevelType::Strike5);
    EXPECT_EQ(Storage().GetStrikeLevel(), 12);
    SceneObject& briefing = Get<WindowManager>().GetWindow<BriefingWindow>().Object();
    EXPECT_EQ(briefing.Find("Window/Ribbon/Number")->RequireComponent<Engine::Text>().GetText(), "3");
}

TEST_F(EventStrike5MapWindowTest, TheRunsArtBecomesTheBackgroundAndTheMapBlocksUnderABriefing) {
    Get<CoinManager>().SetCoins(1234567);
    Prepare(StrikeRun("strike_b", {0, 1, 2, 3, 4}, 0));
    ASSERT_TRUE(Map().IsStrikeLoaded());
    EXPECT_EQ(Map().Background(), Asset<Sprite>("strike5/back0/map"));

    ShowMap();
    EXPECT_EQ(Map().Object().Find("Top/Coins/Value")->RequireComponent<Engine::Text>().GetText(), "1 234 567");
    EXPECT_FALSE(Map().IsBlocked());
    Map().LevelButtons()[0]->TryShowBriefingWindow();
    ASSERT_TRUE(StepUntil([] { return Get<WindowManager>().IsShowingWindow<BriefingWindow>(); }, 5));
    EXPECT_TRUE(Map().IsBlocked()) << "the shade lies over the map under the briefing";
    Get<WindowManager>().Hide<BriefingWindow>();
    StepSeconds(1);
    EXPECT_FALSE(Map().IsBlocked());

    // The coins lead to the shop, away from the map.
    Press(*Map().Object().Find("Top/Coins"));
    StepSeconds(1);
    EXPECT_TRUE(Get<WindowManager>().IsShowingWindow<PremiumMarketWindow>());
    EXPECT_FALSE(Get<MenuWindowManager>().IsShowingWindow<EventStrike5MapWindow>());
}

// A downloaded run may be shorter than the row of stops, or count no levels at all: the stops without a level wait
// and take no tap, nothing is divided by a count of 0, and the map keeps its default background.
TEST_F(EventStrike5MapWindowTest, AShortOrEmptyRunLeavesTheStopsWithoutALevelShut) {
    struct Case {
        std::vector<int> Levels;
        int Current;
        int Count;
        std::vector<State> States;
        std::vector<bool> Interactable;
    };
    const std::vector<Case> cases{
        {{5, 6, 7},
         1,
         3,
         {State::Done, State::Current, State::Disabled, State::Disabled, State::Disabled},
         {false, true, false, false, false}},
        {{5, 6, 7},
         0,
         0,
         {State::Current, State::Disabled, State::Disabled, State::Disabled, State::Disabled},
         {true, false, false, false, false}},
        {{},
         0,
         5,
         {State::Disabled, State::Disabled, State::Disabled, State::Disabled, State::Disabled},
         {false, false, false, false, false}},
        // Every level won: each stop is done, and none starts a level past the run.
        {{0, 1, 2, 3, 4},
         5,
         5,
         {State::Done, State::Done, State::Done, State::Done, State::Done},
         {false, false, false, false, false}},
    };
    int number = 0;
    for (const Case& run : cases) {
        SCOPED_TRACE(number);
        Prepare(StrikeRun("short_" + std::to_string(number++), run.Levels, run.Current, run.Count));
        EXPECT_EQ(States(), run.States);
        EXPECT_EQ(Interactable(), run.Interactable);
        if (run.Count == 0 || run.Levels.empty()) {
            EXPECT_TRUE(Map().IsStrikeLoaded()) << "there is no art to wait for";
            EXPECT_EQ(Map().Background(), Asset<Sprite>("ui/windows/event_map/default"));
        }
    }
    EXPECT_EQ(EventStrike5MapWindow::AtlasName(*StrikeRun("none", {}, 0)), std::nullopt);
    EXPECT_EQ(EventStrike5MapWindow::AtlasName(*StrikeRun("zero", {5}, 0, 0)), std::nullopt);
}

TEST_F(EventStrike5MapWindowTest, ARunThatEndsWhileTheMapShowsShutsEveryStop) {
    const auto event = StrikeRun("strike_c", {0, 1, 2, 3, 4}, 1);
    Prepare(event);
    ShowMap();
    EXPECT_TRUE(Map().LevelButtons()[1]->Interactable());
    // Half an hour over by the device's clock, which this home screen has without a server: that ends no run.
    event->TimeDuration = Engine::TimeSpan::FromMinutes(30);
    Step(2);
    EXPECT_TRUE(Map().LevelButtons()[1]->Interactable());
    event->SetEventState(EEventState::Ended);  // as the lifecycle ends it on the server's clock
    Step(2);
    EXPECT_THAT(Interactable(), Each(false));
}

// A run in the lantern season's look, offline and without its map's art: the pack cannot come, its arrival wakes the
// continue, and the map opens with its default background once it has been waited for long enough.
TEST_F(EventStrike5MapWindowTest, TheStrikeWindowWaitsForItsPackAndItsMapInTheLookOfItsKind) {
    const auto run = StrikeRun("halloween_lanterns", {5, 6, 7, 8, 9}, 0);
    Get<MenuWindowManager>().Show<EventStrike5Window>({EventStrike5Window::WindowParams{{run}}});
    StepSeconds(1);
    auto& window = Get<MenuWindowManager>().GetWindow<EventStrike5Window>();
    EXPECT_EQ(window.Object().RequireComponent<Engine::Image>().GetSprite(),
              Asset<Sprite>("ui/windows/events/panel_night"));
    UIButton2022& next = window.Object().Find("Continue")->RequireComponent<UIButton2022>();

    Press(*window.Object().Find("Continue"));
    EXPECT_TRUE(Get<WindowManager>().IsShowingWindow<GenericDialogWindow>()) << "no network for the pack";
    EXPECT_FALSE(next.Interactable());
    Get<WindowManager>().Hide<GenericDialogWindow>();

    window.TryOpenMap();
    StepSeconds(3.5);
    EXPECT_TRUE(Map().IsShowing());
    EXPECT_FALSE(window.IsShowing());
    EXPECT_EQ(Map().Background(), Asset<Sprite>("ui/windows/event_map/default"));
    EXPECT_TRUE(HasLogged("EventStrike5Window: EventStrike5MapWindow wait strike map."));
    Bus().Fire(LoadingPackSignal{.State = LevelPackState::End});
    EXPECT_TRUE(next.Interactable()) << "a pack that came down wakes the continue";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can't load strike map, break wait.")));
}

}  // namespace
}  // namespace Game
