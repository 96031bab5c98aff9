/*
 * Follows purchases through the phone stores' front and through the fake store, from request to
 * answer, including those that outlive the run that made them. The fixture can start a new run at
 * will, which plays the part of a game killed before it confirmed a purchase. Answers to waiting
 * buyers go to Heard and Bought, while purchases that come back with no buyer waiting go to Stuck.
 * A purchase keeps coming back until it is confirmed, so the tests use restarts to see what the
 * store still remembers.
 */
#include "shop/store/store_purchase_manager.h"

#include <gmock/gmock.h>

#include "content/network/network_manager.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "shop/store/fake_purchase_manager.h"
#include "tests/services/store/store_on_server.h"

namespace Game {
namespace {

using Services::StoreSheetChoice;
using testing::ElementsAre;

PremiumProduct Product(std::string id, double priceUsd) {
    return {.Id = std::move(id), .PriceUSD = priceUsd};
}

// The tests pick products by index. The last one, bv_gold, is in this list but is refused as
// unavailable, so being handed to InitializeStore is not enough to be sold.
const std::vector<PremiumProduct> Catalogue = {Product("bv_coins_1", 1.99), Product("bv_no_ads", 5.99),
                                               Product("bv_gold", 3)};

/// The phone stores' front on the test store of a local server: what each buyer hears.
class StorePurchaseManagerTest : public Testing::StoreOnServerTest {
protected:
    StorePurchaseManagerTest() { StartRun(); }

    void StartRun() {
        // The old front is dropped before the new run starts, because it was built on the store
        // that StartStoreRun sets up.
        Manager.reset();
        StartStoreRun();
        Manager.emplace(Network, GameVersion{.Version = "1.0.0.0", .VersionType = GameVersionType::Prod}, *Store);
        Manager->InitializeStore(Catalogue, [this](const BuyResultArgs& result) { Stuck.push_back(result); });
        // Waits for at most 60 steps, so a front that never gets ready fails a check instead of
        // hanging the test.
        for (int frame = 0; frame < 60 && !Manager->IsInitialized(); ++frame) {
            Step();
        }
        // Three more steps give purchases left over from an earlier run the time to arrive in
        // Stuck.
        Step(3);
    }

    void Buy(const PremiumProduct& product) {
        Manager->BuyProductID(
            product,
            [this](const BuyResultArgs& result) {
                Heard.push_back("bought " + result.Id);
                Bought.push_back(result);
            },
            [this, id = product.Id](BuyRequestFailureReason reason) {
                Heard.push_back("failed " + id + " " + std::string(Engine::EnumName(reason)));
            });
    }

    NetworkManager Network;
    std::optional<StorePurchaseManager> Manager;
    std::vector<std::string> Heard;
    std::vector<BuyResultArgs> Bought;
    std::vector<BuyResultArgs> Stuck;
};

TEST_F(StorePurchaseManagerTest, TwoPurchasesInFlightAreEachAnsweredWithTheirOwnProductAndPrice) {
    ASSERT_TRUE(Manager->IsInitialized());
    EXPECT_FALSE(Manager->IsFakeStore());
    EXPECT_EQ(Manager->GetPriceString("bv_no_ads"), "6,49\u00a0€");
    // Both requests go out with no step between them, so they are in flight together and an answer
    // matched to the wrong one would show in the price.
    Buy(Catalogue[0]);
    Buy(Catalogue[1]);
    EXPECT_TRUE(Manager->IsDuplicated("bv_coins_1"));
    // The reference price is known while the purchase is in flight, 5.99, and reads 0 once it has
    // been answered.
    EXPECT_EQ(Manager->GetReferencePrice("bv_no_ads"), 5.99);
    Step(8);
    EXPECT_THAT(Heard, ElementsAre("bought bv_coins_1", "bought bv_no_ads"));
    EXPECT_EQ(Bought[0].Price, 1.99);
    EXPECT_EQ(Bought[1].Price, 5.99);
    EXPECT_EQ(Bought[1].Store, "BrassvaleTestStore");
    EXPECT_FALSE(Manager->IsDuplicated("bv_coins_1"));
    EXPECT_EQ(Manager->GetReferencePrice("bv_no_ads"), 0);

    // Killed before either grant was confirmed: both come again, with no request waiting and so with no price.
    StartRun();
    ASSERT_EQ(Stuck.size(), 2u);
    EXPECT_EQ(Stuck[0].Price, 0);
    // Confirming is what stops a purchase from coming back. The steps that follow let it reach the
    // store, and Stuck is cleared so that the last restart shows only new arrivals.
    Manager->ConfirmPurchase(Stuck[0]);
    Manager->ConfirmPurchase(Stuck[1]);
    Step(3);
    Stuck.clear();
    StartRun();
    EXPECT_TRUE(Stuck.empty());
}

TEST_F(StorePurchaseManagerTest, EveryRefusedOrFailedPurchaseAnswersItsBuyerAndLeavesNothingInFlight) {
    // A product without an id is logged and still answered. The id in the text is empty, hence the
    // two spaces in "failed  ProductNotAvailable".
    Buy(Product("", 1));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("A product without an id cannot be bought")));
    Buy(Catalogue[2]);
    EXPECT_FALSE(Manager->IsDuplicated("bv_gold"));
    const StoreSheetChoice choices[] = {StoreSheetChoice::Decline, StoreSheetChoice::Cancel,
                                        StoreSheetChoice::PayLater};
    // The same product is tried three times, so each refusal has to release it for the next. The
    // deferred one is last because it is still to be paid, which the end of the test relies on.
    for (const StoreSheetChoice choice : choices) {
        Sheet.Choice = choice;
        Buy(Catalogue[1]);
        Step(4);
    }
    EXPECT_THAT(Heard, ElementsAre("failed  ProductNotAvailable", "failed bv_gold ProductUnavailable",
                                   "failed bv_no_ads PaymentDeclined", "failed bv_no_ads UserCancelled",
                                   "failed bv_no_ads PurchaseDeferred"));
    // The clock is moved on and the deferred check interval passes. The buyer has already been
    // told PurchaseDeferred, so the completed purchase arrives in Stuck.
    Now += 20'000;
    StepSeconds(Services::ServerStoreService::DeferredCheckSeconds + 0.5);
    ASSERT_EQ(Stuck.size(), 1u);
    EXPECT_EQ(Stuck[0].Id, "bv_no_ads");
}

TEST_F(StorePurchaseManagerTest, ASaleIsBoughtUnderTheStoresPrefixedName) {
    Buy(Product("sale_5", 4.99));
    // While it is in flight, the sale is found under both names. PurchaseNameOf leaves a name that
    // has the prefix as it is, so it is never doubled.
    EXPECT_TRUE(Manager->IsDuplicated("sale_5"));
    EXPECT_TRUE(Manager->IsDuplicated("bv_sale_5"));
    EXPECT_EQ(StorePurchaseManager::PurchaseNameOf("bv_sale_5"), "bv_sale_5");
    Step(6);
    EXPECT_THAT(Heard, ElementsAre("bought bv_sale_5"));
    EXPECT_EQ(Bought[0].Price, 4.99);
}

TEST_F(StorePurchaseManagerTest, TheFakeStoreSellsAfterHalfASecondAndTurnsASecondBuyerAway) {
    FakePurchaseManager fake;
    fake.InitializeStore(Catalogue, {});
    std::vector<std::string> heard;
    const auto buy = [&](const PremiumProduct& product) {
        fake.BuyProductID(
            product,
            [&](const BuyResultArgs& result) {
                heard.push_back(result.Store + " " + Engine::Format("{0}", result.Price));
            },
            [&](BuyRequestFailureReason reason) { heard.push_back(std::string(Engine::EnumName(reason))); });
    };
    buy(Catalogue[0]);
    buy(Catalogue[1]);
    // The second buyer is turned away inside the call, while the first sale waits out its delay.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Transaction is already pending")));
    // Stops 0.1 s short of the delay, when the refusal is all that has been heard. The next 0.2 s
    // end 0.1 s past it, and the sale is there.
    StepSeconds(FakePurchaseManager::PurchaseDelay - 0.1);
    EXPECT_THAT(heard, ElementsAre("ExistingPurchasePending"));
    StepSeconds(0.2);
    EXPECT_THAT(heard, ElementsAre("ExistingPurchasePending", "FakeStore 1.99"));
}

}  // namespace
}  // namespace Game
