/*
 * Buys from ServerStoreService against a local server, with a scripted payment sheet for the
 * player and HeardStore for the game. The listener writes events down as text, in order, and
 * leaves purchases pending until a test confirms them. StartRun makes a new client and store on
 * the same server, which shows what outlives a run. Verify sends a delivered receipt back to the
 * server for its verdict.
 */
#include "services/store/server_store_service.h"

#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "tests/services/store/store_on_server.h"

namespace Services {
namespace {

using Engine::Json;
using testing::ElementsAre;

/// Hears the store as the game's purchase wrapper does, leaving each purchase pending until the test confirms it.
class HeardStore final : public IStoreListener {
public:
    void OnInitialized() override { Heard.push_back("initialized"); }
    void OnInitializeFailed(StoreStartFailure, std::string_view) override { Heard.push_back("initialize failed"); }
    PurchaseProcessing ProcessPurchase(const StoreProduct& product) override {
        Heard.push_back("purchase " + product.Id);
        Delivered.push_back(product);
        return PurchaseProcessing::Pending;
    }
    void OnPurchaseFailed(const StoreProduct& product, StorePurchaseFailure reason) override {
        Heard.push_back("failed " + product.Id + " " + std::to_string(static_cast<int>(reason)));
    }
    void OnPurchaseDeferred(const StoreProduct& product) override { Heard.push_back("deferred " + product.Id); }

    std::vector<std::string> Heard;
    std::vector<StoreProduct> Delivered;
};

class ServerStoreServiceTest : public Testing::StoreOnServerTest {
protected:
    ServerStoreServiceTest() { StartRun(); }

    /// A new run of the game on the same server and the same player.
    void StartRun() {
        StartStoreRun();
        // Emptied after StartStoreRun has destroyed the old store, so the expectations list just
        // the new run's events.
        Listener = HeardStore();
        Store->Initialize(Listener, {"bv_coins_1", "bv_no_ads", "bv_not_sold"});
        Step(3);
    }

    ReceiptVerdict Verify(const StoreProduct& product) {
        // The receipt's Payload is a string that itself holds JSON, hence the two parses.
        const Json payload = Json::Parse(Json::Parse(product.Receipt)["Payload"].AsString());
        // Stays Unreachable if no answer comes within the two steps.
        ReceiptVerdict verdict = ReceiptVerdict::Unreachable;
        ServerReceiptVerifier(*Backend).Verify(this, payload["json"].AsString(), payload["signature"].AsString(),
                                               [&](const VerifiedReceipt& receipt) { verdict = receipt.Verdict; });
        Step(2);
        return verdict;
    }

    HeardStore Listener;
};

TEST_F(ServerStoreServiceTest, APurchaseIsPricedForThePlayerVerifiedOnceAndConsumedOnlyWhenConfirmed) {
    ASSERT_THAT(Listener.Heard, ElementsAre("initialized"));
    ASSERT_EQ(Store->GetProducts().size(), 2u);
    EXPECT_EQ(Store->FindProduct("bv_coins_1")->LocalizedPriceString, "1,99\u00a0€");
    EXPECT_EQ(Store->FindProduct("bv_not_sold"), nullptr);

    Store->InitiatePurchase("bv_coins_1");
    // Refused with reason 1 because the first purchase is still under way, so this failure is
    // heard before that purchase arrives, and the sheet is shown once.
    Store->InitiatePurchase("bv_coins_1");
    Step(4);
    EXPECT_THAT(Listener.Heard, ElementsAre("initialized", "failed bv_coins_1 1", "purchase bv_coins_1"));
    ASSERT_EQ(Sheet.Shown.size(), 1u);
    EXPECT_EQ(Sheet.Shown[0].PriceString, "1,99\u00a0€");
    // A copy, because StartRun clears Delivered and this receipt is verified again after the
    // purchase is consumed.
    const StoreProduct bought = Listener.Delivered.at(0);
    EXPECT_EQ(Verify(bought), ReceiptVerdict::Valid);
    StoreProduct forged = bought;
    // Swaps the ten characters of the product id for another id of the same length and leaves the
    // signature as it was, so the two no longer match.
    forged.Receipt = std::string(bought.Receipt).replace(bought.Receipt.find("bv_coins_1"), 10, "bv_coins_4");
    EXPECT_EQ(Verify(forged), ReceiptVerdict::Refused);

    // Killed before the grant was confirmed: the next run gets the purchase again, once.
    StartRun();
    EXPECT_THAT(Listener.Heard, ElementsAre("initialized", "purchase bv_coins_1"));
    Store->ConfirmPendingPurchase(Listener.Delivered.at(0));
    Step(2);
    EXPECT_EQ(Verify(bought), ReceiptVerdict::AlreadyConsumed);
    StartRun();
    EXPECT_THAT(Listener.Heard, ElementsAre("initialized"));
}

TEST_F(ServerStoreServiceTest, ADeclinedCancelledOrUnknownPurchaseFailsAndOnePaidLaterArrivesWhenDue) {
    for (const StoreSheetChoice choice : {StoreSheetChoice::Decline, StoreSheetChoice::Cancel}) {
        Sheet.Choice = choice;
        Store->InitiatePurchase("bv_no_ads");
        Step(3);
    }
    Store->InitiatePurchase("bv_gold_bars");
    Step();
    Sheet.Choice = StoreSheetChoice::PayLater;
    Store->InitiatePurchase("bv_no_ads");
    Step(3);
    // The earlier order is still unpaid, so a second one for the same product fails with reason 1.
    Store->InitiatePurchase("bv_no_ads");
    Step(2);
    EXPECT_THAT(Listener.Heard, ElementsAre("initialized", "failed bv_no_ads 5", "failed bv_no_ads 4",
                                            "failed bv_gold_bars 2", "deferred bv_no_ads", "failed bv_no_ads 1"));

    // Two clocks must move: the server's by 20 seconds, so that the payment falls due, and the
    // engine's past DeferredCheckSeconds, so that the store asks again.
    Now += 20'000;
    StepSeconds(ServerStoreService::DeferredCheckSeconds + 0.5);
    EXPECT_EQ(Listener.Heard.back(), "purchase bv_no_ads");
    EXPECT_EQ(Verify(Listener.Delivered.at(0)), ReceiptVerdict::Valid);
}

}  // namespace
}  // namespace Services
