/*
 * Runs the premium market in the loaded project together with the save, the economies and the coin
 * counter. The purchase tests start a purchase, step the loop until a callback answers, and then
 * compare the save, the balance and the recorded signals. Recording has to begin before the action
 * that fires a signal. The last test buys nothing: it holds the economy presets and the store
 * patch against the server's catalogue, so that product data kept in several places cannot drift
 * apart unnoticed.
 */
#include "shop/premium_market.h"

#include <gmock/gmock.h>

#include "config/experiments/ab_test_manager.h"
#include "config/remote/remote_store_settings.h"
#include "config/version/groups.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "engine/container/signal_bus.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/graphics/sprite.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/currency/coin_signals.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "shop/store/store_purchase_manager.h"
#include "tests/app/game_test.h"
#include "tests/support/child_process.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;

/// The market over the fake store of the QA builds, in the real project.
class PremiumMarketTest : public Testing::GameTest {
protected:
    // The version type is set before the project loads, since it decides which store the market is
    // built over. Waiting for initialization matters as well: a purchase made earlier is refused.
    void SetUp() override {
        Configs::Edit().Version.VersionType = GameVersionType::QA;
        LoadProject();
        SettleInTheMenu();
        ASSERT_TRUE(StepUntil([] { return Market().IsInitialized(); }, 5));
    }

    static PremiumMarket& Market() { return Get<PremiumMarket>(); }
    static ISaveStorage& Save() { return Get<ISaveManager>().GetActiveStorage(); }

    /// Buys as the shop does and steps until the answer.
    bool Buy(const PremiumProduct& product) {
        bool bought = false;
        // Success only sets the flag that the loop below waits for, while a refusal fails the test
        // on the spot with its reason.
        Market().PurchaseProduct(
            {640, 360, 0}, product, [&bought] { bought = true; },
            [](BuyRequestFailureReason reason) { FAIL() << EnumName(reason); });
        EXPECT_TRUE(StepUntil([&] { return bought; }, 10));
        return bought;
    }
};

TEST_F(PremiumMarketTest, TheStorePricesAreWrittenIntoTheListAndSavedForTheNextStart) {
    const PremiumProduct& pouch = *Market().GetProduct("bv_coins_2");
    EXPECT_EQ(pouch.Price, 400) << "4.99 with its fraction dropped, times 100";
    EXPECT_EQ(pouch.PriceTitle, "$4.99");
    const std::vector<PremiumActualPrice> saved = Save().GetActualPrices();
    // There is one saved price for each listed product, in the order of the list, which is why the
    // second product is found at index 1.
    ASSERT_EQ(saved.size(), Market().GetProducts().size());
    EXPECT_EQ(saved[1].Id, "bv_coins_2");
    EXPECT_EQ(saved[1].Price, 400);
    // The dollar price keeps its cents; only the whole-number price loses them, 4.99 becoming 4
    // and then 400.
    EXPECT_DOUBLE_EQ(saved[1].PriceUSD, 4.99);
    // Sale products are not part of the list, and an unknown id gives a null pointer, so a caller
    // that is not sure of the id must check before dereferencing.
    EXPECT_EQ(Market().GetProduct("bv_sale_5"), nullptr);
}

TEST_F(PremiumMarketTest, UnderTheBoostersReworkTheListIsConvertedFromTheCurrentEconomyAtEveryRebuild) {
    ASSERT_TRUE(Get<ABTestManager>().IsBoostersRework()) << "every new player has the reworked boosters";
    const auto& updates = Record<PremiumMarketUpdatedSignal>();
    // The order matters: the group is saved, the economy changes to it, and only then does the
    // level group signal have the list rebuilt from that economy.
    Save().SetEconomyGroup(EconomyGroup::E3);
    Get<EconomicSystem>().ChangeEconomy();
    Bus().Fire(LevelGroupChangedSignal{});
    // Exactly one update is expected over all three steps, so a second rebuild on the way would
    // show here.
    ASSERT_THAT(updates, SizeIs(1));

    const Economy& increased = Get<EconomicSystem>().GetEconomyByGroup(EconomyGroup::E3);
    // The checks below need a product with a discount and at least one booster; the entry at index
    // 5 must keep both if the preset is edited.
    const PremiumProduct& preset = increased.PremiumMarketSettings.Products[5];
    const PremiumProduct& listed = *Market().GetProduct(preset.Id);
    EXPECT_EQ(listed.Coins, preset.Coins);
    // Without a discount in the preset, the 0 expected in the list would prove nothing.
    EXPECT_GT(preset.Discount, 0);
    EXPECT_EQ(listed.Discount, 0) << "a converted product shows no discount";
    // Conversion changes the type of a booster and not its count.
    EXPECT_EQ(listed.Boosters[0].BoosterType,
              Get<BoosterManager>().ConvertToABTestItem(preset.Boosters[0].BoosterType));
    EXPECT_EQ(listed.Boosters[0].Count, preset.Boosters[0].Count);
    EXPECT_EQ(listed.Price, 0) << "a copy starts from the preset's values, and the store is not asked again";
    EXPECT_EQ(Market().GetHardProducts().size(), increased.PremiumMarketSettings.HardProducts.size());
}

TEST_F(PremiumMarketTest, APackBoughtInTheMenuIsBookedAndFliesItsCoinsIntoTheCounter) {
    const auto& coinSignals = Record<CoinsUpdatedSignal>();
    const auto& purchases = Record<PremiumMarketIAPPurchaseSignal>();
    const int coins = Get<CoinManager>().GetCount();
    const PremiumProduct& chest = *Market().GetProduct("bv_coins_3");
    ASSERT_TRUE(Buy(chest));

    // The balance holds the whole pack as soon as the purchase is answered; the counter catches up
    // later, as the signals below show.
    EXPECT_EQ(Get<CoinManager>().GetCount(), coins + chest.Coins);
    ASSERT_THAT(purchases, SizeIs(1));
    EXPECT_EQ(purchases[0].ProductId, "bv_coins_3");
    EXPECT_EQ(purchases[0].SaleId, "");
    // The counter climbs as the coins land, and shows the balance once all have landed.
    StepSeconds(4);
    ASSERT_THAT(coinSignals, SizeIs(31)) << "thirty coins and the balance";
    EXPECT_FALSE(coinSignals.front().UpdateAnalytics);
    // The first landing shows a thirtieth of the pack. Whole-number division drops the remainder,
    // so a pack of 1000 would add 33 here; the closing signal carries the exact balance.
    EXPECT_EQ(coinSignals.front().Count, coins + chest.Coins / 30);
    EXPECT_EQ(coinSignals.back().Count, coins + chest.Coins);
    EXPECT_TRUE(coinSignals.back().UpdateAnalytics);

    // The fake store's purchases are booked too, and the third pack of the list is the highest bought.
    EXPECT_TRUE(Save().GetIsPayUser());
    EXPECT_EQ(Save().GetNumberOfPurchase(), 1);
    EXPECT_FLOAT_EQ(Save().GetTotalRevenue(), 9.99f);
    EXPECT_FLOAT_EQ(Save().GetMaximumPayUser(), 9.99f);
    // Packs are counted from 0, so the third one is stored as 2. A save without any bundle bought
    // reads 0 too, so 0 alone does not tell "none" from "the first".
    EXPECT_EQ(Save().GetMaxHardPack(), 2);
    EXPECT_EQ(Save().GetMaxBundle(), 0);
    EXPECT_FALSE(Save().GetLastPurchase().empty());
}

TEST_F(PremiumMarketTest, ASaleIsRememberedAsItsPurchaseStartsAndForgottenOnceGranted) {
    auto sale = std::make_shared<SaleV2>(SaleV2{.Name = "spring_fair"});
    Sale product;
    product.Id = product.SaleId = "sale_5";
    product.Coins = 700;
    product.PriceUSD = 4.99;
    sale->Products = {product};
    const auto& purchases = Record<PremiumMarketIAPPurchaseSignal>();
    bool bought = false;
    // No frame is stepped between this call and the next check, so the pair must be saved inside
    // the call itself and not when the store answers.
    Market().PurchaseProduct(
        {}, sale, product, PurchasePlacement::Window, [&bought] { bought = true; },
        [](BuyRequestFailureReason reason) { FAIL() << EnumName(reason); });
    ASSERT_THAT(Save().GetSaleProductPairs(), SizeIs(1)) << "saved at once, in case the run is killed";
    EXPECT_EQ(Save().GetSaleProductPairs()[0].Sale->Name, "spring_fair");
    EXPECT_EQ(Save().GetSaleProductPairs()[0].Product.SaleId, "sale_5");

    ASSERT_TRUE(StepUntil([&] { return bought; }, 10));
    ASSERT_THAT(purchases, SizeIs(1));
    // The signal's SaleId carries the name of the sale, "spring_fair", and not the product's own
    // SaleId, "sale_5".
    EXPECT_EQ(purchases[0].SaleId, "spring_fair");
    // The pair is kept both in the save and in the market, and the grant has to clear the two
    // together.
    EXPECT_THAT(Save().GetSaleProductPairs(), IsEmpty());
    EXPECT_THAT(Market().GetSaleProductPairs(), IsEmpty());
    EXPECT_EQ(Save().GetMaxHardPack(), 0) << "a sale's product is not one of the list's";
}

TEST_F(PremiumMarketTest, BeforeTheStoreHasStartedEveryPurchaseIsRefusedAndNothingIsAsked) {
    // A euro title is something the store in these tests does not name, as its prices are in
    // dollars. Finding it after the restart shows that it came from the save.
    Save().SetActualPrices({{.Id = "bv_coins_1", .PriceTitle = "1,99 €", .Price = 199}});
    Restart();
    // SetUp runs once per test and not on a restart, so the version type is set again by hand,
    // once more before the project loads.
    Configs::Edit().Version.VersionType = GameVersionType::QA;
    LoadProject();
    // The store front answers its start only on a later frame.
    EXPECT_FALSE(Market().IsInitialized());
    EXPECT_EQ(Market().GetProduct("bv_coins_1")->PriceTitle, "1,99 €") << "the last known price";
    std::optional<BuyRequestFailureReason> refused;
    Market().PurchaseProduct(
        {}, *Market().GetProduct("bv_coins_1"), [] { FAIL() << "bought"; },
        [&refused](BuyRequestFailureReason reason) { refused = reason; });
    // The refusal arrives during the call, as no frame has been stepped since.
    EXPECT_EQ(refused, BuyRequestFailureReason::NotInitialized);
}

/// The shipped store catalogue, which the server sells from.
std::filesystem::path ShippedContent() {
    // The content folder is looked up beside the built server program, so this test needs that
    // program's build output.
    return std::filesystem::path(Testing::BuiltProgram("brassvale-server")).parent_path() / "content";
}

Json ShippedCatalogue() {
    return Json::Parse(Engine::ReadFile(ShippedContent() / "store/catalogue.json"));
}

TEST_F(PremiumMarketTest, EveryPresetAndTheStorePatchSellWhatTheServersCatalogueSellsWithItsPictureAndName) {
    const Json catalogue = ShippedCatalogue();
    // Returns a pointer into `catalogue`, which must outlive its use, or null for an id that is
    // not sold. The return type is spelled out because a pointer and nullptr would not deduce to
    // one type.
    const auto kindOf = [&catalogue](const std::string& id) -> const Json* {
        for (const Json& product : catalogue["products"].Items()) {
            if (product["id"].AsString() == id) {
                return &product;
            }
        }
        return nullptr;
    };
    /// By product type.
    const char* kinds[] = {"bundle", "coins", "no_ads"};
    const LocalizationSystem& texts = Get<LocalizationSystem>();
    const auto expectSold = [&](const PremiumProduct& product, const std::string& where) {
        const Json* sold = kindOf(product.Id);
        // A fatal check inside the lambda leaves only the lambda, so the remaining products are
        // still examined.
        ASSERT_NE(sold, nullptr) << where << ": " << product.Id << " is not sold by the server";
        EXPECT_EQ((*sold)["kind"].AsString(), kinds[static_cast<int>(product.Type)]) << where << " " << product.Id;
        // Compared as text: the catalogue must write a price exactly as Format prints the number,
        // digit for digit.
        EXPECT_EQ((*sold)["prices"]["USD"].AsString(), Format("{0}", product.PriceUSD)) << where << " " << product.Id;
        EXPECT_EQ(product.Id.find("sale"), std::string::npos) << "the store front would prefix it";
        EXPECT_NE(Asset<Sprite>(product.Sprite).Get(), nullptr) << where << " " << product.Sprite;
        // A pack shows its name under its id, and the store's sheet names it the same.
        if (product.IsPack()) {
            EXPECT_EQ(texts._("ui.shop.name." + product.Id), (*sold)["title"]["en"].AsString()) << where;
        }
    };
    for (const EconomyGroup group :
         {EconomyGroup::E1, EconomyGroup::E2, EconomyGroup::E3, EconomyGroup::E4, EconomyGroup::E5}) {
        const Economy& economy = Get<EconomicSystem>().GetEconomyByGroup(group);
        const std::vector<PremiumProduct>& products = economy.PremiumMarketSettings.Products;
        // Counts by the Type member of each product. The numbers hold for all five groups, so
        // adding a product to one preset alone fails here.
        EXPECT_EQ(std::ranges::count(products, PremiumProductType::pack, &PremiumProduct::Type), 4) << economy.Name;
        EXPECT_EQ(std::ranges::count(products, PremiumProductType::bundle, &PremiumProduct::Type), 4) << economy.Name;
        EXPECT_EQ(std::ranges::count(products, PremiumProductType::noAdsBundle, &PremiumProduct::Type), 1);
        for (const PremiumProduct& product : products) {
            expectSold(product, economy.Name);
            EXPECT_TRUE(texts.KeyExists(product.Label)) << product.Label;
        }
    }
    // The store patch replaces the whole list, so what it names must be sold too.
    const std::filesystem::path patch = ShippedContent() / Configs::Get().Version.Version / "common/patch_storeA.json";
    const RemoteStoreSettings patched = RemoteStoreSettings::FromJSON(Json::Parse(Engine::ReadFile(patch)));
    ASSERT_THAT(patched.Products, Not(IsEmpty()));
    for (const PremiumProduct& product : patched.Products) {
        expectSold(product, "patch_storeA");
    }
    for (const char* sale : {"sale_1", "sale_2", "sale_3", "sale_5", "sale_7", "sale_10", "sale_15", "sale_20",
                             "sale_25", "sale_40", "sale_50", "sale_100"}) {
        // The catalogue lists sales under the store's names, so "sale_5" has to be turned into
        // "bv_sale_5" before the search.
        const Json* sold = kindOf(StorePurchaseManager::PurchaseNameOf(sale));
        ASSERT_NE(sold, nullptr) << sale;
        EXPECT_EQ((*sold)["kind"].AsString(), "sale");
    }
}

}  // namespace
}  // namespace Game
