/*
 * Runs the home screen against a local live-ops server and checks what the service's documents
 * change there: the booster chest, the background, the economy migration, the update window and
 * the cross-promotion. SetUp puts the documents on the server before the game starts, then waits
 * for the service. The promotion needs a further login, since the events start for a known player.
 * Afterwards the tests act through windows, managers and signals, and read the outcome from the
 * screen, the storage, the profile kept for the service and the list of opened links.
 */
#include <gmock/gmock.h>

#include "ads/mediation/ad_signal.h"
#include "analytics/analytics_enums.h"
#include "analytics/analytics_signals.h"
#include "config/experiments/ab_test_manager.h"
#include "config/experiments/ab_test_menu_migration_manager.h"
#include "config/experiments/ab_test_migration_manager.h"
#include "config/liveops/background_sprite_manager.h"
#include "config/liveops/balancy_manager.h"
#include "config/liveops/promo_game_event_manager.h"
#include "core/context/configs.h"
#include "engine/device/device.h"
#include "engine/math/rect.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "meta/chests/booster_chest_manager.h"
#include "meta/chests/chest_signals.h"
#include "meta/currency/coin_manager.h"
#include "tests/backend/local_backend.h"
#include "tests/ui/menu/home/home_screen_fixture.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/chest/chest_window.h"
#include "ui/menu/migration/migration_window.h"
#include "ui/menu/promo/promo_game_window.h"
#include "ui/menu/promo/update_window.h"
#include "ui/menu/shop/purchase_result_window.h"

namespace Game {
namespace {

using namespace testing;
using MigrationType = ABTestMenuMigrationManager::MigrationType;

/// The home screen with the live-ops service of a local server, which serves the test's files beside the shipped ones.
class LiveOpsHomeTest : public HomeScreenTest {
protected:
    // The order matters: the documents must be on the server before the base SetUp starts the
    // game, and the link listener is added once the game is up.
    void SetUp() override {
        for (const char* file : {"game.json", "ads.json", "events.json", "offers.json", "segments.json",
                                 "ab_tests.json", "images/cog_harbour_button.png", "images/cog_harbour_window.png"}) {
            Server.PutShippedContent(std::string("liveops/") + file);
        }
        // Comes after the loop so that it replaces the shipped game.json with the test's own
        // backgrounds and chest.
        Server.PutContent("liveops/game.json", GameDocuments);
        HomeScreenTest::SetUp();
        WaitForLiveOps();
        Engine::Device::OnLinkOpened().Add(this, [this](const std::string& url) { Opened.push_back(url); });
    }

    /// The player logs in to the service, which then starts its running events: the shipped cross-promotion with
    /// its coins among them.
    void LogInAndWaitForThePromotion() {
        // Creates a player through the server's anonymous login and takes the profile id from its
        // answer; the client then logs in under that id as its name.
        const std::string userId =
            Server
                .Post("authentication/anonymous", "",
                      Json::Object({{"anonymousId", std::string(40, 'p')}, {"mayCreate", true}}))["profileId"]
                .AsString();
        // The answer is ignored here, because the wait below looks for the promotion itself, which
        // needs more than a finished login.
        Get<BalancyManager>().Client().AuthWithName(userId, Configs::Get().BalancyConfigs.Password,
                                                    [](const Services::LiveOpsAuthAnswer&) {});
        ASSERT_TRUE(StepUntil([] { return Get<PromoGameEventManager>().IsShowPromoRequired(); }, 5))
            << "both pictures come from the service";
        Step(2);
    }

    /// The cross-promotion's state as the client keeps it for the service.
    Json StoredPromotionState() {
        Json stored;
        // The callback fills the local variable by reference, so the frames for the answer have to
        // pass before the value is read.
        Get<BalancyManager>().Client().LoadProfile(this, [&](Json& profile) { stored = profile; });
        Step(2);
        return stored["eventsState"]["promoGameEventState"];
    }

    static void FireRewardedAd() {
        Bus().Fire(AdSignal{.AdType = EAdType::RewardedVideo, .AdState = EAdState::Showed});
    }

    // Holds one background for the menu (ScreenType 2) and one for another screen (0). Of the
    // chest's five contents one is usable: QuickResources has no count, SuperWorker has no chance,
    // and None and Rocket are not kinds the chest accepts, which leaves FireworksStrike.
    std::string GameDocuments = R"({"Backgrounds": [{"unnyId": "bg_menu", "ScreenType": 2,
        "Image": {"id": "cog_harbour_window"}}, {"unnyId": "bg_other", "ScreenType": 0, "Image": {"id": "cog_harbour_button"}}],
        "BoosterChests": [{"MinAppearanceLevel": 3, "AdViewsRequired": 2, "Contents": [
        {"Booster": "QuickResources", "Count": 0, "Chance": 50}, {"Booster": "None", "Count": 2, "Chance": 50},
        {"Booster": "Rocket", "Count": 2, "Chance": 50}, {"Booster": "SuperWorker", "Count": 3, "Chance": 0},
        {"Booster": "FireworksStrike", "Count": 2, "Chance": 100}]}]})";
    Testing::LocalBackend Server{DataFolder.Path()};
    // The store links that the game has opened, in order; the tests use it to count visits.
    std::vector<std::string> Opened;
};

TEST_F(LiveOpsHomeTest, TheBoosterChestCountsRewardedAdsFromItsLevelAndHoldsWhatTheServiceConfigured) {
    const auto& settings = Get<BoosterChestManager>().GetBoosterChestSettings();
    ASSERT_TRUE(settings.has_value());
    ASSERT_EQ(settings->Boosters.size(), 1U) << "the entries without a count, a chance or a known kind are dropped";
    EXPECT_FALSE(IsOn("BoosterChest"));

    // The chest needs level 3 and the stored level counts from zero: a stored 1 means level 2,
    // still too low, and a stored 2 means level 3.
    Storage().SetCurrentLevel(1);
    FireRewardedAd();
    EXPECT_EQ(Storage().GetBoosterChestScore(), 0) << "below the chest's level an ad does not count";

    Storage().SetCurrentLevel(2);
    ReadProgressAgain();
    EXPECT_TRUE(IsOn("BoosterChest"));
    FireRewardedAd();
    // An interstitial must not count, so the score stays at the one rewarded ad.
    Bus().Fire(AdSignal{.AdType = EAdType::Interstitial, .AdState = EAdState::Showed});
    EXPECT_EQ(Storage().GetBoosterChestScore(), 1);
    EXPECT_EQ(Shown("BoosterChest/Progress/Label"), "1/2");

    FireRewardedAd();
    FireRewardedAd();
    // The label is not capped at the target: three views against the two required read "3/2".
    EXPECT_EQ(Shown("BoosterChest/Progress/Label"), "3/2");
    EXPECT_THAT(Get<BoosterChestManager>().GetBoosterChest(),
                ElementsAre(ChestSetItem{.Count = 2, .ItemType = ChestSetItemType::FireworksStrikeBooster}));
    Click("BoosterChest/Chest");
    EXPECT_TRUE(Get<WindowManager>().IsShowingWindow<ChestWindow>());

    Bus().Fire(ChestOpenSignal{.ChestType = EChestType::BoosterChest});
    // Opening the chest uses up its two views and not the whole score: 3 - 2 leaves 1.
    EXPECT_EQ(Storage().GetBoosterChestScore(), 1) << "the views beyond one chest carry over";
}

TEST_F(LiveOpsHomeTest, OnlyTheBackgroundsOfTheMenuAndTheLoadingScreenAreLoaded) {
    const auto& backgrounds = Get<BackgroundSpriteManager>();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(backgrounds.MenuBackgroundSprite()); }, 5));
    // The test's documents name no background for the loading screen, so this sprite stays empty.
    EXPECT_FALSE(backgrounds.LoadingBackgroundSprite());
    EXPECT_TRUE(HasLogged("LoadSprite, Background: bg_menu, Image: cog_harbour_window, ScreenType: Menu"));
    // The log is searched for the document's id, so even an attempt to load the other screen's
    // background would show up.
    EXPECT_FALSE(HasLogged("bg_other"));

    EXPECT_EQ(Named("Valley").RequireComponent<Engine::Image>().GetSprite(), backgrounds.MenuBackgroundSprite())
        << "the home screen shows the service's picture in place of the valley";
    EXPECT_FALSE(IsOn("Valley/Life")) << "the valley's motions have no place in another picture";
    EXPECT_TRUE(HasLogged("BackgroundSpriteSet: Menu"));
}

TEST_F(LiveOpsHomeTest, AMigrationConfirmedByADoubleTapGrantsOnce) {
    Get<CoinManager>().SetCoins(1000);
    Get<ABTestMenuMigrationManager>().TryMigrate(MigrationType::OldBoostOldPrice);
    ASSERT_TRUE(StepUntil([] { return Get<MenuWindowManager>().IsShowingWindow<MigrationWindow>(); }, 3));
    auto& window = Get<MigrationWindow>();
    EXPECT_EQ(window.Object().Find("Rewards/Coins/Value")->RequireComponent<Engine::Text>().GetText(),
              "+ 9000<sprite name=\"Coin\">");
    EXPECT_FALSE(window.Object().Find("Close")->IsActiveSelf()) << "a migration is confirmed, not declined";

    window.OnOkClick();
    // The second tap comes in the same frame as the first, before the window has had time to
    // close.
    window.OnOkClick();
    Step(30);

    // 1000 coins plus one grant of 9000; a second grant would make it 19000.
    EXPECT_EQ(Get<CoinManager>().GetCount(), 10000);
    EXPECT_TRUE(Storage().Read(ABTestMenuMigrationManager::MigrationHappenedSaveKey));
    EXPECT_EQ(Get<ABTestMigrationManager>().LevelsCountToShowCounter(), 20);
    EXPECT_EQ(Storage().GetEconomyGroup(), EconomyGroup::E5);
    EXPECT_TRUE(Get<WindowManager>().IsShowingWindow<PurchaseResultWindow>());
    EXPECT_FALSE(Get<MenuWindowManager>().IsShowingWindow<MigrationWindow>());
}

TEST_F(LiveOpsHomeTest, TheMigrationIsChosenByThePlatformTheStartVersionAndTheRunningOptions) {
    // The values are the option numbers handed to the "inflation" test, so they are not
    // consecutive. The enum is unscoped so that it converts to a number for the test manager and
    // for the failure message.
    enum Inflation { Control = 0, Inflated = 1, NewEconomy = 4 };
    struct Case {
        std::string_view StartVersion;
        bool IsReworked;
        Inflation Option;
        bool IsDesktop;
        MigrationType Expected;
    };
    // The first and third rows differ only in the start version, which decides whether the result
    // is one without inflation. The second row shows that a missing start version is treated like
    // an old one. In the last two rows the desktop overrides version and option, and only the
    // boosters rework chooses between the results.
    const std::vector<Case> cases = {
        {"2.8.1", false, Control, false, MigrationType::OldBoostOldPrice},
        {"", false, Inflated, false, MigrationType::OldBoostOldPrice},
        {"2.9.0", false, Control, false, MigrationType::OldBoostOldPriceWithoutInflation},
        {"2.9.0", true, Control, false, MigrationType::NewBoostOldPrice},
        {"2.14.0", true, Inflated, false, MigrationType::NewBoostNewPrice},
        {"2.8.1", true, Inflated, false, MigrationType::NewBoostOldPriceWithoutInflation},
        {"2.8.1", false, NewEconomy, false, MigrationType::InflationNewEconomy},
        {"2.14.0", false, Control, true, MigrationType::NonTargetPlatformOldBoost},
        {"2.14.0", true, NewEconomy, true, MigrationType::NonTargetPlatformNewBoost},
    };
    auto& tests = Get<ABTestManager>();
    for (const Case& c : cases) {
        Storage().SetAnalyticsStartVersion(std::string(c.StartVersion));
        tests.ToggleTest("boosters_rework", c.IsReworked);
        tests.ToggleMultipleTest("inflation", c.Option);
        // Both platform flags are written in each round, so nothing is left over from the row
        // before.
        Configs::Edit().IsGoogle = !c.IsDesktop;
        Configs::Edit().IsSteam = c.IsDesktop;
        EXPECT_EQ(Get<ABTestMenuMigrationManager>().GetMigrationType(), c.Expected)
            << c.StartVersion << (c.IsReworked ? " reworked" : " old") << " option " << c.Option
            << (c.IsDesktop ? " on the desktop" : "");
    }
}

TEST_F(LiveOpsHomeTest, TheMenuAsksOnlyWhileTheEconomyMigrationRunsAndMarksThosePlayersItIsNotFor) {
    auto& tests = Get<ABTestManager>();
    auto& migration = Get<ABTestMenuMigrationManager>();
    const auto isAsking = [] { return Get<MenuWindowManager>().IsShowingWindow<MigrationWindow>(); };
    ASSERT_FALSE(isAsking());

    tests.ToggleTest("economy_migration", false);
    migration.Initialize();
    Step(30);
    EXPECT_FALSE(isAsking());
    // Asks whether the key exists at all, since reading it could not tell a missing value from a
    // stored false. While the test is off, the player must stay unmarked, or a later start of the
    // migration would pass them by.
    EXPECT_FALSE(Storage().Has(ABTestMenuMigrationManager::MigrationNotRequiredSaveKey.Name));

    tests.ToggleTest("economy_migration", true);
    Configs::Edit().IsGoogle = false;
    Configs::Edit().IsSteam = true;
    // Initialize is called again after each change because it is where the manager decides whether
    // to ask.
    migration.Initialize();
    Step(30);
    EXPECT_FALSE(isAsking()) << "the desktop keeps its boosters and prices";
    EXPECT_TRUE(Storage().Read(ABTestMenuMigrationManager::MigrationNotRequiredSaveKey));
    // The two marks are separate: this player is excluded from the migration and has not gone
    // through it.
    EXPECT_FALSE(Storage().Read(ABTestMenuMigrationManager::MigrationHappenedSaveKey));

    // The platform would now allow the migration, so the mark saved in the previous step is what
    // keeps the window away.
    Configs::Edit().IsGoogle = true;
    Configs::Edit().IsSteam = false;
    migration.Initialize();
    Step(30);
    EXPECT_FALSE(isAsking()) << "a player marked once is never asked";
}

TEST_F(LiveOpsHomeTest, TheUpdateWindowSendsThePlayerToTheStoreAndStaysForAForcedUpdate) {
    Get<MenuWindowManager>().Show<UpdateWindow>();
    ASSERT_TRUE(StepUntil([] { return Get<MenuWindowManager>().IsShowingWindow<UpdateWindow>(); }, 3));

    Get<UpdateWindow>().OnUpdateClick();
    // Gives the window enough frames to close, so that still seeing it afterwards means that it
    // stays.
    Step(30);

    EXPECT_THAT(Opened, ElementsAre("https://play.example/store/apps/details?id=com.tinkerworks.brassvale"));
    EXPECT_TRUE(Get<UpdateWindow>().IsShowing()) << "the game still needs the update when the player comes back";
}

TEST_F(LiveOpsHomeTest, ACrossPromotionWithCoinsSendsThePlayerToTheStoreOnceAndPaysThroughTheChest) {
    LogInAndWaitForThePromotion();
    auto& promo = Get<PromoGameEventManager>();
    EXPECT_TRUE(IsOn("Promo/Button"));
    EXPECT_EQ(Shown("Promo/Button/Label/Value"), "+300");

    Click("Promo/Button");
    ASSERT_TRUE(StepUntil([] { return Get<MenuWindowManager>().IsShowingWindow<PromoGameWindow>(); }, 3));
    auto& window = Get<PromoGameWindow>();
    EXPECT_EQ(window.Object().Find("Play/Label")->RequireComponent<Engine::Text>().GetText(), "Visit");

    // The first click opens the store and records that a reward is owed. The window stays open,
    // and its button changes from "Visit" to "Get coins".
    window.OnButtonClick();
    Step();
    EXPECT_THAT(Opened, ElementsAre("https://play.example/store/apps/details?id=com.tinkerworks.cogharbour"));
    EXPECT_TRUE(promo.IsNeedGiveReward);
    EXPECT_EQ(window.Object().Find("Play/Label")->RequireComponent<Engine::Text>().GetText(), "Get coins");
    ForEachShapeAndLanguage("promo_game_window", [](int width, int /*height*/) {
        // This name belongs to the button's rectangle; the lambda captures nothing, so the manager
        // of the same name outside is not involved.
        const Rect promo = Engine::RectTransform::Of(Named("Promo")).GetScreenRect();
        const Rect daily = Engine::RectTransform::Of(Named("DailyRewards")).GetScreenRect();
        EXPECT_FALSE(promo.Overlaps(daily)) << "the promotion's button covers the daily rewards at " << width;
    });

    // The same button now pays out: the chest opens, and the list of links still has its single
    // entry.
    window.OnButtonClick();
    Step(30);
    EXPECT_TRUE(Get<WindowManager>().IsShowingWindow<ChestWindow>());
    EXPECT_THAT(Opened, SizeIs(1));
}

TEST_F(LiveOpsHomeTest, APromotionThatHasPaidBeforeEndsAtTheFirstVisitOfTheStore) {
    LogInAndWaitForThePromotion();
    auto& promo = Get<PromoGameEventManager>();
    // Set by hand to stand for a promotion that has already paid. The signal after it makes the
    // button drop the coins and show the game's name.
    promo.IsRewardRequired = false;
    Bus().Fire(PromoGameEventUpdateSignal{});
    Step();
    EXPECT_EQ(Shown("Promo/Button/Label/Value"), "Cog Harbour");

    Click("Promo/Button");
    ASSERT_TRUE(StepUntil([] { return Get<MenuWindowManager>().IsShowingWindow<PromoGameWindow>(); }, 3));
    // With no reward due, this one click does both steps: it opens the store and ends the event,
    // so the window and the button go.
    Get<PromoGameWindow>().OnButtonClick();
    Step(30);

    EXPECT_THAT(Opened, SizeIs(1));
    EXPECT_FALSE(Get<MenuWindowManager>().IsShowingWindow<PromoGameWindow>());
    EXPECT_FALSE(Get<WindowManager>().IsShowingWindow<ChestWindow>()) << "nothing is paid";
    EXPECT_FALSE(IsOn("Promo/Button"));
    const Json state = StoredPromotionState();
    // Zero means that no event is active.
    EXPECT_EQ(state["activeEventId"].AsInt(), 0);
    // Nothing was paid in this run, so no game is recorded; the next test ends a promotion with
    // its reward owed and finds one entry.
    EXPECT_EQ(state["openedGames"].Size(), 0U);
}

TEST_F(LiveOpsHomeTest, AProfileLoadAskedForBeforeAChangeOfThePromotionKeepsTheChange) {
    LogInAndWaitForThePromotion();
    auto& promo = Get<PromoGameEventManager>();

    // Each time a refresh of the player's profile is under way when the player acts.
    Bus().Fire(AppsFlyerConversionDataUpdated{});
    // No frame passes between the signal and this call, so the change is made while the profile
    // load is still open. The load's answer arrives during the steps below and must not put the
    // older state back.
    promo.OpenLink();
    Step(3);
    // Works the flag out again from the kept state, as after a restart; it is true only if the
    // change survived the load.
    promo.UpdateIsNeedGiveReward();
    EXPECT_TRUE(promo.IsNeedGiveReward) << "the reward stays owed after a restart";
    EXPECT_EQ(StoredPromotionState()["eventActivityState"].AsString(), "RewardRequired");

    Bus().Fire(AppsFlyerConversionDataUpdated{});
    // The same race for the end of the event: an older profile coming in late would bring the
    // finished promotion back.
    promo.EndEvent();
    Step(3);
    const Json state = StoredPromotionState();
    EXPECT_EQ(state["activeEventId"].AsInt(), 0);
    // Stops the test if the list has another size, because the next line reads its first element.
    ASSERT_EQ(state["openedGames"].Size(), 1U) << "a paid promotion never pays again";
    EXPECT_EQ(state["openedGames"][0].AsString(), "cog_harbour");
}

TEST_F(LiveOpsHomeTest, ACoinTextThatCannotTakeTheCoinsIsShownAsTheOperatorWroteIt) {
    // Replaces the shipped events before the login, which is what starts them. Neither text can
    // take the coins: the button's placeholder has a name in place of a number, and the window's
    // asks for argument 1 while the coins are the only value, at 0.
    Server.PutContent("liveops/events.json", R"({"Events": [{"intId": 1001, "name": "promo_cog_harbour",
        "kind": "PromoGame", "start": "2026-01-01T00:00:00Z", "end": "2030-01-01T00:00:00Z", "data": {
        "PromoId": "cog_harbour", "CoinsReward": 300,
        "StoreLinks": {"GoogleLink": "https://play.example/store/apps/details?id=com.tinkerworks.cogharbour"},
        "ButtonView": {"ButtonSprite": {"id": "cog_harbour_button"}, "ButtonTextWithCoin": {"en": "+{coins}"}},
        "WindowView": {"Background": {"id": "cog_harbour_window"}, "WindowTextWithCoin": {"en": "Get {1} coins"}}}}]})");
    LogInAndWaitForThePromotion();

    EXPECT_EQ(Shown("Promo/Button/Label/Value"), "+{coins}");
    EXPECT_EQ(Get<PromoGameEventManager>().WindowText(), "Get {1} coins");
    // Each taken error has to be about the coins, so an unrelated one fails the test as well.
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("cannot show the coins"))) << "the operator learns of the slip";
}

/// A player whose device speaks Russian, so that the game starts in Russian.
class LiveOpsHomeInRussianTest : public LiveOpsHomeTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, since the game picks its language from the device
        // while it starts.
        Engine::Device::Facts().Language = Engine::SystemLanguage::Russian;
        LiveOpsHomeTest::SetUp();
    }
};

TEST_F(LiveOpsHomeInRussianTest, TheServicesTextsAreReadInTheLanguageThatTheGameStartedIn) {
    LogInAndWaitForThePromotion();
    EXPECT_EQ(Get<PromoGameEventManager>().WindowPlayButton(), "В гости");
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

TEST_F(LiveOpsHomeTest, TheNewWindowsAndButtonsInEachShapeAndLanguage) {
    // A stored 2 means level 3, the first level at which the configured chest appears.
    Storage().SetCurrentLevel(2);
    ReadProgressAgain();
    ForEachShapeAndLanguage("home_booster_chest", [](int, int) { EXPECT_TRUE(IsOn("BoosterChest")); });

    // Opened directly with its parameters and not through TryMigrate, so the window is drawn
    // without depending on the player's state. The 9000 coins match the amount that this migration
    // type offers.
    Get<MenuWindowManager>().Show<MigrationWindow>(
        {MigrationWindow::WindowParams{.WindowType = MigrationType::OldBoostOldPrice, .MoneyCount = 9000}});
    ForEachShapeAndLanguage("migration_window");
    Get<MenuWindowManager>().Hide<MigrationWindow>();
    // The same window is shown again next with other parameters, so it gets these frames to finish
    // closing first.
    Step(30);

    // Only the reopen flag is given and the other parameters keep their defaults; this is the
    // variant with the help button.
    Get<MenuWindowManager>().Show<MigrationWindow>({MigrationWindow::WindowParams{.IsReopen = true}});
    ForEachShapeAndLanguage("migration_window_reopen");
    EXPECT_TRUE(Get<MigrationWindow>().Object().Find("Help")->IsActiveSelf())
        << "the support service opens the help pages from the reopened window";
    Get<MenuWindowManager>().Hide<MigrationWindow>();
    Step(30);

    Get<MenuWindowManager>().Show<UpdateWindow>();
    ForEachShapeAndLanguage("update_window");
}

}  // namespace
}  // namespace Game
