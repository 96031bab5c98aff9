/*
 * Tests the purchase wrapper on top of a store that talks to a test server, from the start of a
 * purchase to its result and confirmation. The fixture builds a new wrapper for each run and
 * collects its results, its initialization answers and its log text. Nothing moves by itself: a
 * test steps frames to let the calls to the server finish, and then reads the collected results.
 * The server and the player outlive a run, so a purchase that was not confirmed can return in the
 * next one.
 */
#include "shop/store/purchase_wrapper.h"

#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "tests/services/store/store_on_server.h"

namespace Tvn::StorePurchaseWrapper {
namespace {

using Engine::Json;
using Services::StoreSheetChoice;
using testing::HasSubstr;
using testing::Not;

/// The caller's names: a purchase of "coins" is of the store's "bv_coins_1".
class Names final : public IPurchaseDataProvider {
public:
    bool ShouldLogInitException() const override { return true; }
    // Read from a field, so a test can switch to empty purchases after the wrapper has been
    // initialized.
    bool TriggerEmptyPurchase() const override { return IsEmpty; }
    // The ids used here are already the store's full ids, so they pass through unchanged.
    std::string GetFullProductId(const std::string& id) const override { return id; }
    std::vector<std::string> GetActiveProductIds() const override { return {"bv_coins_1", "bv_no_ads"}; }
    // A name that is not known gives an empty id.
    std::string GetProductIdByPurchaseName(const std::string& name) const override {
        return name == "coins" ? "bv_coins_1" : name == "no_ads" ? "bv_no_ads" : "";
    }
    // The way back from id to name. It is needed for purchases that the store delivers without a
    // request, since these come with a product id only.
    std::string GetPurchaseNameByProductId(const std::string& id) const override {
        return id == "bv_coins_1" ? "coins" : id == "bv_no_ads" ? "no_ads" : "";
    }
    bool HasInternetConnection() const override { return true; }

    bool IsEmpty = false;
};

class PurchaseWrapperTest : public Testing::StoreOnServerTest {
protected:
    PurchaseWrapperTest() { StartRun(); }

    /// A new run of the game on the same server and player.
    void StartRun() {
        // The old wrapper was built on the old store, so it has to go before a new store is made.
        Wrapper.reset();
        StartStoreRun();
        Results.clear();
        Initialized.clear();
        Wrapper.emplace(*Store, &Provider, [this](LogType, const std::string& text) { Logged += text + "\n"; }, true);
        // The handlers are added before TryInitialize, because a purchase left over from an
        // earlier run may be delivered during the initialization.
        Wrapper->OnPurchaseResult.Add(this, [this](const TransactionData& result) { Results.push_back(result); });
        Wrapper->AddInitCompleteAction([this](bool success) { Initialized.push_back(success); });
        EXPECT_TRUE(Wrapper->TryInitialize());
        // The log-in, the catalogue and the purchases that wait for the game, one call after another.
        for (int frame = 0; frame < 60 && Initialized.empty(); ++frame) {
            // Stops at the first answer, whether it is a success or a failure, and gives up after
            // 60 frames.
            Step();
        }
        Step(2);
    }

    // Declared before the wrapper, which holds a pointer to it. Members are destroyed in reverse
    // order, so the provider outlives the wrapper.
    Names Provider;
    std::optional<PurchaseWrapper> Wrapper;
    // Results of the current run in the order in which they were raised; StartRun empties the
    // list.
    std::vector<TransactionData> Results;
    std::vector<bool> Initialized;
    // Not emptied by StartRun, so it covers the log of all runs of a test.
    std::string Logged;
};

// Takes one purchase through three runs: bought in the first, delivered again and confirmed in the
// second, and gone in the third.
TEST_F(PurchaseWrapperTest, APurchaseCompletesOnceAndComesAgainAfterAKillUntilItIsConfirmed) {
    ASSERT_TRUE(Wrapper->IsReady());
    EXPECT_THAT(Initialized, testing::ElementsAre(true));
    EXPECT_EQ(Wrapper->GetPrice("bv_coins_1"), "1,99\u00a0€");
    EXPECT_EQ(Wrapper->GetPriceDecimal("bv_coins_1"), 1.99);
    EXPECT_EQ(Wrapper->GetPriceCurrency("bv_coins_1"), "EUR");
    EXPECT_EQ(Wrapper->GetPrice("bv_gold"), std::nullopt);

    // Only one purchase of a product can run at a time. The second call is refused, and afterwards
    // this variable holds the transaction that is still pending.
    std::optional<TransactionData> running;
    EXPECT_TRUE(Wrapper->TryStartBuyProduct("coins", running));
    EXPECT_FALSE(Wrapper->TryStartBuyProduct("coins", running));
    EXPECT_EQ(running->CurrentState, TransactionState::PENDING);
    EXPECT_FALSE(Wrapper->TryStartBuyProduct("gold"));
    Step(4);
    ASSERT_EQ(Results.size(), 1u);
    // A copy, because the next StartRun clears the list and the ids are compared after it.
    const TransactionData bought = Results[0];
    EXPECT_EQ(bought.CurrentState, TransactionState::COMPLETED);
    EXPECT_EQ(bought.PurchaseName, "coins");
    EXPECT_EQ(bought.StoreName, "BrassvaleTestStore");
    EXPECT_THAT(bought.Receipt, HasSubstr("\"productId\":\"bv_coins_1\""));
    EXPECT_EQ(bought.Signature.size(), 64u);
    // The receipt and its signature prove a payment, so neither may appear in the log.
    EXPECT_THAT(Logged, Not(HasSubstr(bought.Signature)));
    EXPECT_THAT(Logged, Not(HasSubstr(bought.Receipt)));

    // Killed before the grant was saved: the next run restores the transaction from its purchase name.
    StartRun();
    ASSERT_EQ(Results.size(), 1u);
    // The same transaction id shows that this is the old purchase delivered again and not a second
    // payment.
    EXPECT_EQ(Results[0].TransactionId, bought.TransactionId);
    EXPECT_EQ(Results[0].PurchaseName, "coins");
    Wrapper->ConfirmPurchase(Results[0]);
    // Gives the confirmation time to reach the server before the run ends; otherwise the purchase
    // would come once more.
    Step(2);
    StartRun();
    EXPECT_TRUE(Results.empty());
}

TEST_F(PurchaseWrapperTest, FailuresAndADeferredPaymentEachRaiseOneResult) {
    // Paying later is reported as FAILED like a declined payment. Only IsDeferred tells the two
    // apart.
    const std::pair<StoreSheetChoice, TransactionState> answers[] = {
        {StoreSheetChoice::Decline, TransactionState::FAILED},
        {StoreSheetChoice::Cancel, TransactionState::CANCELLED},
        {StoreSheetChoice::PayLater, TransactionState::FAILED}};
    for (const auto& [choice, state] : answers) {
        Sheet.Choice = choice;
        EXPECT_TRUE(Wrapper->TryStartBuyProduct("no_ads"));
        Step(3);
        ASSERT_FALSE(Results.empty());
        EXPECT_EQ(Results.back().CurrentState, state);
    }
    ASSERT_EQ(Results.size(), 3u);
    EXPECT_EQ(Results[0].FailureReason, Services::StorePurchaseFailure::PaymentDeclined);
    EXPECT_TRUE(Results[2].IsDeferred);

    // The store refuses a second purchase while the first is paid later, and the buyer still hears of it.
    EXPECT_TRUE(Wrapper->TryStartBuyProduct("no_ads"));
    Step(3);
    ASSERT_EQ(Results.size(), 4u);
    EXPECT_EQ(Results[3].FailureReason, Services::StorePurchaseFailure::ExistingPurchasePending);

    // Two steps are needed: the clock moves on so that the payment is complete, and then the game
    // runs just past the interval at which the service looks at deferred payments again.
    Now += 20'000;
    StepSeconds(Services::ServerStoreService::DeferredCheckSeconds + 0.5);
    ASSERT_EQ(Results.size(), 5u);
    // This fifth result comes without a new request, so its purchase name was found from the
    // product id.
    EXPECT_EQ(Results[4].CurrentState, TransactionState::COMPLETED);
    EXPECT_EQ(Results[4].PurchaseName, "no_ads");
    EXPECT_FALSE(Wrapper->TryRestorePurchases().GetResult());
}

/// Purchases that a store delivers without a request, as it does at the start for one paid in an earlier run.
TEST_F(PurchaseWrapperTest, EachStoresReceiptIsReadAsThatStoreWritesIt) {
    // Calls the wrapper directly and steps no frame, so the result must be raised within the call.
    // The list is emptied first and returned as a copy, so each delivery is seen alone.
    const auto deliver = [&](const std::string& receipt) {
        Results.clear();
        Services::StoreProduct product{.Id = "bv_coins_1", .TransactionId = "T1", .Receipt = receipt};
        Wrapper->ProcessPurchase(product);
        return Results;
    };
    // The receipt is nested: the payload is JSON written as a text, and its "json" field is again
    // a text with the purchase data.
    const auto google = [](const std::string& json) {
        const Json payload = Json::Object({{"json", json}, {"signature", "S"}});
        return Json::Object({{"Store", "GooglePlay"}, {"Payload", payload.ToString()}}).ToString();
    };
    // Still unpaid: it stays with the store, which delivers it again later.
    EXPECT_TRUE(deliver(google(R"({"purchaseState": 4})")).empty());
    const std::vector<TransactionData> paid = deliver(google(R"({"purchaseState": 0})"));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].Signature, "S");
    const std::vector<TransactionData> amazon = deliver(R"({"Store": "AmazonApps", "Payload": "x"})");
    ASSERT_EQ(amazon.size(), 1u);
    // For this store the transaction id takes the place of the receipt, and the payload is not
    // passed on.
    EXPECT_EQ(amazon[0].Receipt, "T1");
    // A receipt that cannot be parsed still raises a result, so a purchase is not lost to its
    // format. The text is passed on as it came, and the transaction id stands in for the
    // signature.
    const std::vector<TransactionData> unreadable = deliver("not a receipt");
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_EQ(unreadable[0].Signature, "T1");
    EXPECT_EQ(unreadable[0].Receipt, "not a receipt");
    EXPECT_THAT(Logged, HasSubstr("PurchaseWrapper.ProcessPurchase: receipt JSON parse error"));
}

TEST_F(PurchaseWrapperTest, AnEmptyPurchaseCompletesAtOnceWithoutTheStore) {
    Provider.IsEmpty = true;
    EXPECT_TRUE(Wrapper->TryStartBuyProduct("coins"));
    // No frame is stepped between the call and this check, so the result is raised before
    // TryStartBuyProduct returns.
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0].CurrentState, TransactionState::COMPLETED);
    // The store took no part, so a handler of results must cope with a completed purchase that has
    // neither a receipt nor a transaction id.
    EXPECT_TRUE(Results[0].Receipt.empty() && Results[0].TransactionId.empty());
}

}  // namespace
}  // namespace Tvn::StorePurchaseWrapper
