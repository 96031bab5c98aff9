/*
 * Plays the started game against a test backend and follows sales from the served sale files,
 * through the sale manager, the market and the store's sheet, to the player's save. The fixture
 * puts the shipped sale content on the backend in its constructor, so a test that needs other
 * content must replace it before it starts the game. From then on a test steps the game until a
 * state appears, and most checks read the live sale, the save or the log. What has to outlast a
 * restart goes through the save, so tests that prepare a state write it, save and then restart.
 */
#include <gmock/gmock.h>

#include "content/network/network_time_manager.h"
#include "core/context/configs.h"
#include "devtools/mode/dev_mode_manager.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "level/vocabulary/level_enums.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "shop/premium_market.h"
#include "shop/sales/sale_art_cache.h"
#include "shop/sales/sale_manager.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/home/hs_events_scroll.h"
#include "ui/menu/home/hs_sale_button.h"
#include "ui/menu/sale/sale_custom_window.h"
#include "ui/menu/sale/sale_window.h"
#include "ui/menu/shop/store_sheet_window.h"

namespace Game {

namespace {

using namespace testing;

// The path is worked out once, at the first call, and the returned reference stays valid for the
// rest of the program.
const std::filesystem::path& BuiltContent() {
    static const std::filesystem::path content = Engine::Bundles::GetShippedFolder().parent_path() / "content";
    return content;
}

/// A released build over the game's own server, which serves the shipped sale file, its art and the store's
/// catalogue. The sales need a level of 4 or more, so each test raises the level and starts the game again.
class SaleRunTest : public Testing::LoopTest {
protected:
    // Content is chosen by the prefix of its file name, so a new group file or a new picture of
    // the fair is served without a change here. Nothing is started yet, because tests may still
    // replace these files.
    SaleRunTest() {
        for (const auto& file : std::filesystem::directory_iterator(BuiltContent() / "1.0.0.0/common")) {
            const std::string name = file.path().filename().string();
            if (name.starts_with("sale_v2_") || name.starts_with("brass_fair")) {
                Backend.PutShippedContent("1.0.0.0/common/" + name);
            }
        }
        // The store's prices come from the catalogue. The tests wait for IsInitialized before they
        // read a price or press the sale window's button.
        Backend.PutShippedContent("store/catalogue.json");
    }

    /// Starts, reaches that level, and starts again after the given time, as a returning player.
    void StartAtLevel(int level, double closedSeconds = 60) {
        // The first run exists to have a save to write the level into. The save must be written
        // before the restart, or the second run would not start at that level.
        Start();
        Save().SetCurrentLevel(level);
        Get<ISaveManager>().Save(true);
        RestartAfter(closedSeconds);
    }

    // These helpers look their object up at each call instead of keeping a reference, so a test
    // can go on using them after a restart has built a new run.
    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }
    static SaleManager& Sales() { return Get<SaleManager>(); }
    static PremiumMarket& Market() { return Get<PremiumMarket>(); }
    static StoreSheetWindow& Sheet() { return Get<WindowManager>().GetWindow<StoreSheetWindow>(); }

    // Fails on a timeout, and also when a sale of another name is the active one. The null check
    // must come first, since no sale is active in the first frames.
    [[nodiscard]] bool WaitForSale(std::string_view name) {
        return StepUntil([name] { return Sales().GetActiveSale() && Sales().GetActiveSale()->Name == name; }, 20);
    }

    /// What the home screen's sale button does when it first shows the sale.
    static void ShowActiveSale() {
        // Needs an active sale, as the pointer is used unchecked. The sale's time is counted from
        // StartDate, so the tests that move the clock call this first, and SaveSales carries the
        // dates into the next run.
        const std::shared_ptr<SaleV2>& sale = Sales().GetActiveSale();
        sale->IsFirstShow = true;
        sale->StartDate = Get<NetworkTimeManager>().GetUTCDateTimeWithTimeZone();
        sale->LastShowTime = sale->StartDate;
        Sales().SaveSales();
    }

    /// Buys the sale's product through the market, as the sale window does, and pays on the store's sheet by pointer.
    std::optional<BuyRequestFailureReason> Buy(const Sale& product) {
        // The two callbacks write into these locals, and the last wait ends as soon as one of them
        // has run. An empty result means that the product was bought; if no answer came at all,
        // the expectation has already failed the test.
        bool bought = false;
        std::optional<BuyRequestFailureReason> failed;
        Market().PurchaseProduct(
            {}, Sales().GetActiveSale(), product, PurchasePlacement::Window, [&bought] { bought = true; },
            [&failed](BuyRequestFailureReason reason) { failed = reason; });
        EXPECT_TRUE(StepUntil([] { return Sheet().IsSettled(); }, 10)) << "The store showed no sheet";
        // The id is read while the sheet still shows the request, before the click that answers
        // it.
        _sheetProducts.push_back(Sheet().GetShownRequest()->ProductId);
        ClickOn(Sheet(), "Window/Content/Buttons/Buy");
        EXPECT_TRUE(StepUntil([&] { return bought || failed.has_value(); }, 20)) << "The purchase got no answer";
        return failed;
    }

    /// The flights of boosters and lives report that they land on the menu's target, which is the only error that a
    /// purchase may log here. TODO: claim nothing once the home screen names those targets.
    void ClaimFlightErrors() {
        // Each also holds for an empty list, so a purchase that logs no flight error passes too,
        // while an error with another text fails the test.
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("FXDroppableItem: Unknown display element type MainMenu")));
    }

    // The store's product ids in the order in which Buy saw them on the sheet. They differ from
    // the sale's own ids: sale_5 is shown as bv_sale_5.
    std::vector<std::string> _sheetProducts;
};

// Buys both products one after the other, to show that the first purchase leaves the sale running
// and the second ends it, in the live sale as well as in the save.
TEST_F(SaleRunTest, ALaunchSaleStartsAtTheFirstMenuIsBoughtThroughTheStoreAndEndsWhenAllOfItIsBought) {
    StartAtLevel(4);
    ASSERT_TRUE(WaitForSale("tinkers_welcome"));
    ASSERT_TRUE(StepUntil([] { return Sales().GetActiveSale()->IsInitialized(); }, 5)) << "The store named no price";

    // The shared pointer is copied, so the sale can still be examined after the manager has
    // dropped it as the active one.
    const std::shared_ptr<SaleV2> sale = Sales().GetActiveSale();
    const std::string economy = Get<EconomicSystem>().CurrentEconomy().Name;
    ASSERT_THAT(sale->Products, SizeIs(2)) << "only the products of the player's own economy";
    EXPECT_THAT(sale->Products, Each(Field(&Sale::Economy, economy)));
    const Sale& offered = *Sales().GetActiveProduct();
    EXPECT_EQ(offered.Id, "sale_5") << "a player who never paid is offered the cheapest";
    EXPECT_EQ(offered.Price, 400) << "the store's 4.99 with its fraction dropped";
    EXPECT_EQ(offered.PriceTitle, "$4.99");

    // The count is taken before the purchase. The coins may arrive some frames after the market's
    // answer, which is why the new total is waited for and not checked at once.
    const int coins = Get<CoinManager>().GetCount();
    EXPECT_EQ(Buy(offered), std::nullopt);
    EXPECT_THAT(_sheetProducts, ElementsAre("bv_sale_5"));
    ASSERT_TRUE(StepUntil([&] { return Get<CoinManager>().GetCount() == coins + offered.Coins; }, 5));
    EXPECT_EQ(Sales().GetActiveSale(), sale) << "a sale goes on until all of its products are bought";
    EXPECT_TRUE(sale->Products[0].IsPurchased);

    // The second product is passed to the market directly, whichever product the sale offers by
    // now.
    EXPECT_EQ(Buy(sale->Products[1]), std::nullopt);
    ASSERT_TRUE(StepUntil([] { return Sales().GetActiveSale() == nullptr; }, 5));
    EXPECT_TRUE(sale->IsPurchased);
    EXPECT_NEAR(Save().GetLastTimeEndSale(), Get<NetworkTimeManager>().GetTotalSeconds(), 5);
    // The live object was checked above; this reads the list in the save, which must hold the same
    // end.
    const std::vector<SaleV2> saved = Save().GetSalesV2();
    ASSERT_THAT(saved, SizeIs(1));
    EXPECT_TRUE(saved[0].IsPurchased);
    ClaimFlightErrors();
}

// ShowActiveSale is not called here, because the home screen itself must show the sale and open
// its window. IsFirstShow being true is the sign that it did.
TEST_F(SaleRunTest, ALaunchSaleOpensOnTheHomeScreenIsBoughtInItsWindowByPointerAndEndsOnTime) {
    StartAtLevel(4);
    ASSERT_TRUE(WaitForSale("tinkers_welcome"));
    ASSERT_TRUE(StepUntil([] { return Sales().GetActiveSale()->IsInitialized(); }, 5));
    const std::shared_ptr<SaleV2> sale = Sales().GetActiveSale();
    ASSERT_TRUE(StepUntil([] { return Get<MenuWindowManager>().IsShowingWindow<SaleWindow>(); }, 5))
        << "a launch sale opens by itself the first time that the side scroll shows it";
    ASSERT_THAT(Get<HSEventsScroll>().GetSaleButtons(), SizeIs(1));
    const HSSaleButton& button = *Get<HSEventsScroll>().GetSaleButtons().front();
    EXPECT_EQ(button.CurrentSale(), sale);
    EXPECT_TRUE(button.Object().IsActiveInHierarchy());
    EXPECT_TRUE(sale->IsFirstShow);
    StepSeconds(1);

    // A copy, so that the coins to expect stay those of the product that was offered before the
    // purchase.
    const Sale offered = *Sales().GetActiveProduct();
    const int coins = Get<CoinManager>().GetCount();
    // This path goes through the window's own button, so it also covers the step from the window
    // to the market that Buy skips.
    ClickOn(Get<MenuWindowManager>().GetWindow<SaleWindow>(), "Content/Buy");
    ASSERT_TRUE(StepUntil([] { return Sheet().IsSettled(); }, 10)) << "The store showed no sheet";
    EXPECT_EQ(Sheet().GetShownRequest()->ProductId, "bv_sale_5");
    ClickOn(Sheet(), "Window/Content/Buttons/Buy");
    ASSERT_TRUE(StepUntil([&] { return Get<CoinManager>().GetCount() == coins + offered.Coins; }, 20));
    EXPECT_TRUE(sale->Products[0].IsPurchased);
    EXPECT_EQ(Sales().GetActiveSale(), sale);

    // The offset is given in hours and is used with dev mode on. A sale of 24 hours gets an offset
    // of 25, which puts the clock an hour past its end.
    const int hours = static_cast<int>(sale->Duration.TotalHours());
    Get<DevModeManager>().DevModeFlag = true;
    Save().SetDevTimeOffset(hours + 1);
    ASSERT_TRUE(StepUntil([] { return Sales().GetActiveSale() == nullptr; }, 3)) << "the sale did not end on time";
    // One of the sale's products was not bought in this test, yet the flag is set: IsPurchased on
    // a sale means that it is over, by purchase or by time. On a product it means that the product
    // was bought.
    EXPECT_TRUE(sale->IsPurchased);
    ClaimFlightErrors();
}

// Follows a payment that is completed between two runs. The callbacks of the first run are gone by
// then, so the product has to find its way back to the sale from what was saved.
TEST_F(SaleRunTest, ASaleProductPaidLaterInAKilledRunIsBoughtForTheSaleAtTheNextStart) {
    StartAtLevel(4);
    ASSERT_TRUE(WaitForSale("tinkers_welcome"));
    ASSERT_TRUE(StepUntil([] { return Sales().GetActiveSale()->IsInitialized(); }, 5));
    ShowActiveSale();
    std::optional<BuyRequestFailureReason> failed;
    // Buy is not used, because it presses the sheet's Buy button and this purchase needs the
    // answer to pay later. A grant at this point would hand out goods that are not paid for, so
    // the success callback fails the test.
    Market().PurchaseProduct(
        {}, Sales().GetActiveSale(), *Sales().GetActiveProduct(), PurchasePlacement::Window,
        [] { FAIL() << "granted at once"; }, [&failed](BuyRequestFailureReason reason) { failed = reason; });
    ASSERT_TRUE(StepUntil([] { return Sheet().IsSettled(); }, 10));
    ClickOn(Sheet(), "Window/Content/TestAnswers/PayLater");
    ASSERT_TRUE(StepUntil([&] { return failed.has_value(); }, 10));
    // A deferred payment reaches the caller as a failure with its own reason, although the payment
    // is still open.
    EXPECT_EQ(failed, BuyRequestFailureReason::PurchaseDeferred);
    EXPECT_FALSE(Sales().GetActiveSale()->Products[0].IsPurchased);

    // Killed before the payment completes, which it does while the game is closed.
    Restart();
    // The backend's clock moves between the two runs, so the payment is already complete when the
    // second run asks the store.
    Backend.Now += 60'000;
    Start();
    // No purchase is requested in this run. The product can be marked only by the delivery that
    // the store makes after the start.
    ASSERT_TRUE(
        StepUntil([] { return Sales().GetActiveSale() && Sales().GetActiveSale()->Products[0].IsPurchased; }, 20))
        << "The paid product was not bought for its sale";
    EXPECT_EQ(Sales().GetActiveSale()->Name, "tinkers_welcome") << "its other product is still on sale";
    // The mark has to be in the save as well, or the next start would offer a paid product again.
    EXPECT_TRUE(Save().GetSalesV2()[0].Products[0].IsPurchased);
    ClaimFlightErrors();
}

TEST_F(SaleRunTest, AShownSaleEndsOnTimeAndNoOtherStartsForFourHours) {
    StartAtLevel(4);
    ASSERT_TRUE(WaitForSale("tinkers_welcome"));
    ShowActiveSale();
    // Recording starts before the clock is moved, so the signals raised when the sale ends are
    // caught.
    const auto& updates = Record<SaleManagerUpdatedSignal>();

    // The length is read from the sale and not written down here, so the steps below follow the
    // served file. The bound also keeps the first offset, hours - 1, well above zero.
    const int hours = static_cast<int>(Sales().GetActiveSale()->Duration.TotalHours());
    EXPECT_GE(hours, 24) << "the sales groups' welcomes last a day or more";
    Get<DevModeManager>().DevModeFlag = true;
    // Checks both sides of the end. For a sale of 24 hours the clock first stands at 23 hours,
    // with the sale still active, and then at 25, where it must be gone within a few steps.
    Save().SetDevTimeOffset(hours - 1);
    StepSeconds(2);
    EXPECT_NE(Sales().GetActiveSale(), nullptr) << "an hour is left";
    Save().SetDevTimeOffset(hours + 1);
    ASSERT_TRUE(StepUntil([] { return Sales().GetActiveSale() == nullptr; }, 3));
    EXPECT_THAT(updates, Not(IsEmpty()));
    // A finished sale is not removed from the manager's list; it stays there marked as purchased.
    EXPECT_TRUE(Sales().GetSales().front()->IsPurchased);

    // The sale's own loop and the wait after it hold back the next start, also after a restart.
    Save().SetDevTimeOffset(0);
    // The shift is taken back and replaced by a real pause of the same length. For 24 hours that
    // is 25 * 3600 = 90,000 seconds, so the next run starts at about the time when the sale was
    // ended.
    Get<DevModeManager>().DevModeFlag = false;
    Get<ISaveManager>().Save(true);
    RestartAfter((hours + 1) * 3600.0);
    StepSeconds(3);
    EXPECT_EQ(Sales().GetActiveSale(), nullptr);
    // No active sale could also mean that none was considered. The log line proves that this one
    // was looked at and refused by the time check.
    EXPECT_TRUE(HasLogged("Skip sale [tinkers_welcome]. Availability by time: False"));
}

// Here nothing ends the sale while the game runs. The next start itself must see that the time is
// over and must not start the same sale again.
TEST_F(SaleRunTest, ASaleWhoseTimeRanOutWhileTheGameWasClosedIsOverAndItsLoopHoldsItBack) {
    StartAtLevel(4);
    ASSERT_TRUE(WaitForSale("tinkers_welcome"));
    ShowActiveSale();
    Get<ISaveManager>().Save(true);
    // 73 hours are 262,800 seconds. The pause has to be longer than the sale's duration, or the
    // sale would simply go on.
    RestartAfter(73 * 3600);
    StepSeconds(3);
    EXPECT_EQ(Sales().GetActiveSale(), nullptr);
    // The finished sale is still listed, and no second entry has been added beside it.
    EXPECT_THAT(Sales().GetSales(), SizeIs(1));
    // In the test above the time check refuses the sale. Here that check passes and the previous
    // sales are what holds it back, so the log line must show both answers.
    EXPECT_TRUE(HasLogged("Skip sale [tinkers_welcome]. Availability by time: True, by previous sales: False"));
}

/// A sale with one product of each economy preset; `fields` adds its conditions.
std::string ServedSale(const std::string& name, const std::string& fields, int discount,
                       const std::string& placement = "launch", int minLevel = 1) {
    // One product is written for each preset, so the sale has something to offer whichever economy
    // the player is given.
    std::string products;
    for (const char* economy :
         {"current", "inflation", "inflation_increased", "inflation_decreased", "inflation_new"}) {
        // A doubled brace stands for one brace in the result, and single braces with a number are
        // the arguments.
        products += Format(R"({{"product_id": "sale_5", "price": 5, "price_usd": 4.99, "hard": 100, "discount": {0},
                                "economy": "{1}"}},)",
                           discount, economy);
    }
    // Drops the comma after the last product, which JSON does not allow.
    products.pop_back();
    // The extra fields land directly before the product list, so a text that is not empty must end
    // with its own comma.
    return Format(R"({{"name": "{0}", "placement": "{1}", "min_level": {2}, "duration": "24", "trigger_date": "-", {3}
                       "sale_products": [{4}]}})",
                  name, placement, minLevel, fields, products);
}

// Serves ten sales of which the last seven must each be refused, and checks the choice among the
// three that remain.
TEST_F(SaleRunTest, TheFirstMenuStartsTheMostSpecificLaunchSaleWithTheLargestDiscountThatThePlayerMaySee) {
    // A new player meets both conditions. The triggers work as upper limits on what the player
    // owns, which is why a limit of 0 coins below makes a sale unavailable.
    const std::string both = R"("trigger_coins": "100000", "trigger_boosts": "1000",)";
    // The refused sales have a discount of 90, so if one of their filters stopped working, that
    // sale could win over the expected one and the wait would fail. Among the others, two
    // conditions with 40 beat the same two with 20, and also one condition with 30.
    const std::string sales[] = {
        ServedSale("one_condition", R"("trigger_coins": "100000",)", 30),
        ServedSale("two_conditions", both, 20),
        ServedSale("two_conditions_dearer", both, 40),
        ServedSale("after_a_level", both, 90, "after_level"),
        ServedSale("payers_only", both + R"("non_payers_only": 1,)", 90),
        ServedSale("nobody", both + R"("non_payers_only": 3,)", 90),
        ServedSale("elsewhere", both + R"("countries": ["XX"],)", 90),
        ServedSale("other_currencies", both + R"("currencies": ["XYZ"],)", 90),
        ServedSale("later_levels", both, 90, "launch", 50),
        ServedSale("too_rich", R"("trigger_coins": "0", "trigger_boosts": "1000",)", 90),
    };
    std::string file = "{\"sales\": [";
    for (const std::string& sale : sales) {
        file += sale + ",";
    }
    // The comma after the last sale is overwritten by the bracket that closes the list. The
    // closing brace is added where the file is served.
    file.back() = ']';
    // The same file is served for the five groups, so the result does not depend on the group the
    // player falls into.
    for (const char* group : {"s1", "s2", "s3", "s4", "s5"}) {
        Backend.PutContent(Format("1.0.0.0/common/sale_v2_{0}.json", group), file + "}");
    }
    // Level 1 is enough, because the served sales ask for level 1, apart from the one that asks
    // for 50.
    StartAtLevel(1);
    ASSERT_TRUE(WaitForSale("two_conditions_dearer"));
    ASSERT_THAT(Sales().GetActiveSale()->Products, SizeIs(1)) << "the product of the player's own economy";
    // All ten sales were read, so the other nine lost in the choice and were not dropped while
    // loading.
    EXPECT_EQ(Sales().GetLoadedConfig()->sales.size(), 10u);
}

/// A custom sale saved as active and shown, as a run that started it leaves it.
SaleV2 SavedCustomSale(DateTime now, std::vector<std::string> ids) {
    // The ids are taken by position: window, close, shop, buy, pack. The list must hold five, as
    // the index is not checked. The art starts without a path or a picture, so the game has to
    // fetch it.
    const auto art = [&](size_t index) {
        return std::make_shared<SaleCustomArt>(SaleCustomArt{.CustomArtId = ids[index]});
    };
    Sale product;
    product.Id = product.SaleId = "sale_10";
    product.Economy = "current";
    product.CustomPackSettings =
        CustomPackSettings{.PremiumMarketImage = art(2), .BuyImage = art(3), .PackImage = art(4)};
    // With 72 hours from now, the sale is still active after the short restarts of the tests.
    // IsCustomCloseArt makes the close picture count as needed.
    return {.Name = "brass_fair",
            .IsCustomSale = true,
            .Duration = TimeSpan::FromHours(72),
            .StartDate = now,
            .CustomSaleSettings =
                CustomSaleSettings{.IsCustomCloseArt = true, .WindowImage = art(0), .CustomCloseImage = art(1)},
            .LastShowTime = now,
            .Products = {product}};
}

// Starts the saved sale twice: first without copies of its art, then with copies and one path that
// was changed in the save.
TEST_F(SaleRunTest, CustomArtIsDownloadedCachedInItsOwnFolderAndReadFromThereOnly) {
    // No level is raised, since the sale comes from the save as an active one and does not have to
    // qualify for a start.
    Start();
    const DateTime now = Get<NetworkTimeManager>().GetUTCDateTimeWithTimeZone();
    const std::vector<std::string> ids = {"brass_fair_window.png", "brass_fair_close.png", "brass_fair_shop_big.png",
                                          "brass_fair_buy.png", "brass_fair_pack_big.png"};
    Save().SetSalesV2({SavedCustomSale(now, ids)});
    Get<ISaveManager>().Save(true);
    RestartAfter(60);
    ASSERT_TRUE(
        StepUntil([] { return Sales().GetActiveSale() && Sales().GetActiveSale()->IsAllCustomArtLoaded(); }, 10));
    for (const std::shared_ptr<SaleCustomArt>& art : Sales().GetActiveSale()->GetSaleCustomArts()) {
        // In spite of its name, this field holds the path of the cached file, not the encoded
        // picture.
        EXPECT_EQ(art->CustomArtBase64, SaleArtCache::GetPath(art->CustomArtId).string());
        EXPECT_TRUE(std::filesystem::is_regular_file(art->CustomArtBase64)) << art->CustomArtId;
    }
    EXPECT_EQ(std::filesystem::path(Sales().GetActiveSale()->GetSaleCustomArts()[0]->CustomArtBase64).parent_path(),
              DataFolder.Path() / "sale_art");

    // The next start reads the copies; a saved path that leads elsewhere is not read, and the picture comes anew.
    std::vector<SaleV2> saved = Save().GetSalesV2();
    // The file outside the cache is a true copy of the picture, so if it is refused, the reason is
    // its place and not its content.
    const std::filesystem::path elsewhere = DataFolder.Path() / "elsewhere.png";
    std::filesystem::copy_file(SaleArtCache::GetPath("brass_fair_close.png"), elsewhere);
    saved[0].CustomSaleSettings->CustomCloseImage->CustomArtBase64 = elsewhere.string();
    // The changed list must be set and saved before the restart, since the next run takes its
    // sales from there.
    Save().SetSalesV2(saved);
    Get<ISaveManager>().Save(true);
    RestartAfter(60);
    ASSERT_TRUE(
        StepUntil([] { return Sales().GetActiveSale() && Sales().GetActiveSale()->IsAllCustomArtLoaded(); }, 10));
    // Both runs end with the art loaded, so the log is needed to tell a picture read from the
    // device from one whose saved path was refused.
    EXPECT_TRUE(HasLogged("Loaded brass_fair_window.png custom art from device"));
    EXPECT_TRUE(HasLogged("Fail load custom art from device The saved path"));
    EXPECT_EQ(Sales().GetActiveSale()->CustomSaleSettings->CustomCloseImage->CustomArtBase64,
              SaleArtCache::GetPath("brass_fair_close.png").string());
}

TEST_F(SaleRunTest, TheBrassFairShowsItsServedArtInItsWindowAtEveryShapeAndInBothLanguages) {
    // The shipped fair, started at the first menu so that no level need be played for it.
    Json file = Json::Parse(ReadFile(BuiltContent() / "1.0.0.0/common/sale_v2_s1.json"));
    // EditItems gives access to the items themselves, so the new placement is written into the
    // file that is served below.
    for (Json& sale : file["sales"].EditItems()) {
        if (sale["name"].AsString() == "brass_fair") {
            sale.Set("placement", "launch");
        }
    }
    for (const char* group : {"s1", "s2", "s3", "s4", "s5"}) {
        Backend.PutContent(Format("1.0.0.0/common/sale_v2_{0}.json", group), file.ToString());
    }
    StartAtLevel(6);
    ASSERT_TRUE(WaitForSale("brass_fair"));
    // The art comes from the content server and the prices from the store, so either may be last
    // and both are waited for.
    ASSERT_TRUE(StepUntil(
        [] { return Sales().GetActiveSale()->IsAllCustomArtLoaded() && Sales().GetActiveSale()->IsInitialized(); },
        10));
    // A custom sale opens a window type of its own, not the SaleWindow of the ordinary sales.
    ASSERT_TRUE(StepUntil([] { return Get<MenuWindowManager>().IsShowingWindow<SaleCustomWindow>(); }, 5));
    StepSeconds(1);
    ForEachShapeAndLanguage("sale_brass_fair");
}

TEST_F(SaleRunTest, AnArtIdThatIsNoPlainFileNameIsNeitherFetchedNorWritten) {
    Start();
    const DateTime now = Get<NetworkTimeManager>().GetUTCDateTimeWithTimeZone();
    // A real picture is served under the nested path, so a fetch of that id would succeed. If it
    // stays unloaded, the id was refused and not merely missing on the server.
    Backend.PutContent("1.0.0.0/common/sub/brass_fair_buy.png",
                       ReadFile(BuiltContent() / "1.0.0.0/common/brass_fair_buy.png"));
    // By position these are the window, close, shop, buy and pack pictures. Only the last is a
    // plain file name, and it shows that the refused ones do not stop the rest.
    const std::vector<std::string> ids = {"../../settings.png", "sub/brass_fair_buy.png", "..", "C:evil.png",
                                          "brass_fair_pack_big.png"};
    SaleV2 sale = SavedCustomSale(now, ids);
    // The saved path is tested along with the id: it points into the data folder but outside the
    // folder of the art cache.
    sale.CustomSaleSettings->WindowImage->CustomArtBase64 = (DataFolder.Path() / "prefs.json").string();
    Save().SetSalesV2({sale});
    Get<ISaveManager>().Save(true);
    RestartAfter(60);
    // A fixed time is stepped, because a refused picture gives no state to wait for.
    StepSeconds(3);
    const std::shared_ptr<SaleV2> active = Sales().GetActiveSale();
    ASSERT_NE(active, nullptr);
    // The sale stays active, but it does not count as loaded while a needed picture is missing.
    EXPECT_FALSE(active->IsAllCustomArtLoaded());
    EXPECT_TRUE(active->Products[0].CustomPackSettings->PackImage->IsLoaded()) << "a plain name still comes";
    for (const std::shared_ptr<SaleCustomArt>& art : active->GetSaleCustomArts()) {
        if (art->CustomArtId != "brass_fair_pack_big.png") {
            EXPECT_FALSE(art->IsLoaded()) << art->CustomArtId;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(DataFolder.Path() / "settings.png"));
    EXPECT_FALSE(std::filesystem::exists(DataFolder.Path() / "sale_art/sub"));
    // The refusals must not be logged as errors.
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Game
