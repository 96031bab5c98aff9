#include <gmock/gmock.h>

#include "config/remote/remote_settings_manager.h"
#include "config/version/groups.h"
#include "core/context/configs.h"
#include "engine/device/device.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/premium_market.h"
#include "shop/store/in_app_manager.h"
#include "tests/app/loop/loop_test.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/shop/store_sheet_window.h"

namespace Game {
namespace {

using namespace testing;

/// A released build, which buys from the store of the game's own server with the shipped catalogue.
class PremiumMarketRunTest : public Testing::LoopTest {
protected:
    PremiumMarketRunTest() { Backend.PutShippedContent("store/catalogue.json"); }

    /// The game starts as a released build does, and waits until the store has named its prices.
    void StartReleased() {
        ASSERT_EQ(InAppManager::ChooseFront(), InAppManager::Front::Mobile);
        Start();
        ASSERT_TRUE(StepUntil([] { return Market().IsInitialized(); }, 20)) << "The store did not start";
    }

    /// Buys through the market as the shop does and pays on the sheet by the pointer; the failure, if any.
    std::optional<BuyRequestFailureReason> Buy(const std::string& id, bool& bought) {
        std::optional<BuyRequestFailureReason> failed;
        Market().PurchaseProduct(
            {}, *Market().GetProduct(id), [&bought] { bought = true; },
            [&failed](BuyRequestFailureReason reason) { failed = reason; });
        Answer("Window/Content/Buttons/Buy");
        EXPECT_TRUE(StepUntil([&] { return bought || failed.has_value(); }, 20)) << "The purchase got no answer";
        return failed;
    }

    /// Clicks a button of the payment sheet once the sheet has come into view.
    void Answer(std::string_view button) {
        ASSERT_TRUE(StepUntil([] { return Sheet().IsSettled(); }, 10)) << "No payment sheet showed";
        ClickOn(Sheet(), button);
    }

    static StoreSheetWindow& Sheet() { return Get<WindowManager>().GetWindow<StoreSheetWindow>(); }
    static PremiumMarket& Market() { return Get<PremiumMarket>(); }
    static int Coins() { return Get<CoinManager>().GetCount(); }
};

TEST_F(PremiumMarketRunTest, ACoinPackPaidOnTheServerIsGrantedOnceAndItsDeliveryAfterAKillGrantsNothing) {
    StartReleased();
    const PremiumProduct& pack = *Market().GetProduct("bv_coins_1");
    EXPECT_EQ(pack.Price, 100) << "1.99 with its fraction dropped";
    EXPECT_EQ(pack.PriceTitle, "$1.99");

    const int before = Coins();
    bool bought = false;
    EXPECT_EQ(Buy("bv_coins_1", bought), std::nullopt);
    EXPECT_TRUE(bought);
    StepSeconds(3);
    EXPECT_EQ(Coins(), before + 1000);

    // The second pack is granted and saved, and the game is killed before the store has consumed it.
    Bus().Subscribe<PremiumMarketIAPPurchaseSignal>(this, [](const PremiumMarketIAPPurchaseSignal&) {
        Testing::LocalBackend::Disconnect();
        Device::OverrideReachability(Reachability::NotReachable);
    });
    bought = false;
    EXPECT_EQ(Buy("bv_coins_1", bought), std::nullopt);
    EXPECT_EQ(Coins(), before + 2000);
    Restart();

    // The server delivers it again at the start; the saved transaction tells that it was granted.
    StartReleased();
    StepSeconds(3);
    EXPECT_TRUE(HasLogged("was granted before, nothing granted"));
    EXPECT_EQ(Coins(), before + 2000);
    EXPECT_FALSE(Sheet().IsShowing()) << "nothing was bought anew";
}

TEST_F(PremiumMarketRunTest, APlayerOfTheFirstLevelGroupIsSoldTheShippedStorePatchAtTheStoresPrices) {
    const std::string common = Configs::Get().Version.Version + "/common/";
    for (const char* file : {"available_configs.json", "patch_storeA.json"}) {
        Backend.PutShippedContent(common + file);
    }
    StartReleased();
    Get<ISaveManager>().GetActiveStorage().SetLevelGroup(GameLevelGroup::A);
    Bus().Fire(LevelGroupChangedSignal{});
    const auto isPatched = [] {
        const RemoteSettingsManager& remote = Get<RemoteSettingsManager>();
        return remote.IsStoreExists() && Market().IsInitialized() &&
               Market().GetProducts().size() == remote.GetRemoteStoreSettings()->Products.size();
    };
    ASSERT_TRUE(StepUntil(isPatched, 20)) << "the group's store patch was not applied";

    const std::vector<PremiumProduct>& products = Market().GetProducts();
    for (const PremiumProduct& product : products) {
        EXPECT_GT(product.Price, 0) << product.Id << " has no price in the store";
        EXPECT_THAT(product.PriceTitle, StartsWith("$")) << product.Id;
    }
    const int before = Coins();
    bool bought = false;
    EXPECT_EQ(Buy(products.front().Id, bought), std::nullopt);
    ASSERT_TRUE(StepUntil([&] { return Coins() == before + products.front().Coins; }, 10));
}

TEST_F(PremiumMarketRunTest, ASalePaidLaterInAKilledRunIsGrantedAsTheSaleAtTheNextStartOnce) {
    StartReleased();
    auto sale = std::make_shared<SaleV2>(SaleV2{.Name = "spring_fair"});
    Sale product;
    product.Id = product.SaleId = "sale_5";
    product.Coins = 700;
    sale->Products = {product};
    std::optional<BuyRequestFailureReason> failed;
    Market().PurchaseProduct(
        {}, sale, product, PurchasePlacement::Window, [] { FAIL() << "granted at once"; },
        [&failed](BuyRequestFailureReason reason) { failed = reason; });
    Answer("Window/Content/TestAnswers/PayLater");
    ASSERT_TRUE(StepUntil([&] { return failed.has_value(); }, 10));
    EXPECT_EQ(failed, BuyRequestFailureReason::PurchaseDeferred);
    EXPECT_THAT(Get<ISaveManager>().GetActiveStorage().GetSaleProductPairs(), SizeIs(1)) << "kept for the payment";
    const int coins = Coins();

    // Killed before the payment completes; it is paid while the game is closed.
    Restart();
    Backend.Now += 60'000;
    StartReleased();
    ASSERT_TRUE(StepUntil([&] { return Coins() == coins + 700; }, 20)) << "The paid sale was not granted";
    EXPECT_TRUE(HasLogged("Deferred Purchase bv_sale_5 is sale!"));
    EXPECT_TRUE(HasLogged("ShowWindow: PurchaseResultWindow")) << "the player hears of it";
    StepSeconds(3);
    EXPECT_EQ(Coins(), coins + 700);
    EXPECT_THAT(Get<ISaveManager>().GetActiveStorage().GetSaleProductPairs(), IsEmpty());
    EXPECT_THAT(Market().GetSaleProductPairs(), IsEmpty());

    Restart();
    StartReleased();
    StepSeconds(3);
    EXPECT_EQ(Coins(), coins + 700) << "consumed, and never delivered again";
}

}  // namespace
}  // namespace Game
