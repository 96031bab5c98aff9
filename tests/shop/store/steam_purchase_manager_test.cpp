/*
 * Runs purchases through the desktop store's front, from the buy request to the answer the buyer
 * hears, against a local server. A purchase is started on the server, shown on a test sheet whose
 * choice the test sets, and then finalised, which produces the answer. Answers collects what a
 * buyer hears as short strings, so one comparison covers the outcome, the product and the price.
 * Most steps are asynchronous, so a test steps the game before it looks, except where a refusal
 * comes straight from the buy call.
 */
#include "shop/store/steam_purchase_manager.h"

#include <gmock/gmock.h>

#include "engine/data/format.h"
#include "services/store/app_store_service.h"
#include "services/store/steam_manager.h"
#include "tests/services/store/store_on_server.h"

namespace Game {
namespace {

using Engine::Json;
using Reason = BuyRequestFailureReason;
using Services::StoreSheetChoice;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// What one purchase heard: "bought <id> <price>" or "failed <reason>".
struct Answers {
    // Holds every answer in order, so an exact match also proves that a buyer was not answered
    // twice.
    std::vector<std::string> Heard;

    IPurchaseManager::Success OnSuccess() {
        // The callbacks keep a pointer to this object, so it must stay in place until its purchase
        // has been answered.
        return [this](const BuyResultArgs& result) {
            EXPECT_EQ(result.Store, "steam");
            EXPECT_FALSE(result.TransactionId.empty());
            Heard.push_back("bought " + result.Id + " " + Engine::Format("{0}", result.Price));
        };
    }
    IPurchaseManager::Failure OnFailure() {
        // The reason is written as its number, which is what the "failed" strings below compare.
        return [this](Reason reason) { Heard.push_back("failed " + std::to_string(static_cast<int>(reason))); };
    }
};

/// The desktop store's front of a game whose player pays in euros, with the server as the store.
class SteamPurchaseManagerTest : public Testing::StoreOnServerTest {
protected:
    SteamPurchaseManagerTest() {
        // StartStoreRun comes first because the backend it sets up is needed by everything after
        // it. Steam, AppStore and Front are optionals for the same reason, and are built in this
        // order since each takes the ones before it. As members they are destroyed in reverse, the
        // front first.
        StartStoreRun();
        Steam.emplace(*Backend, Sheet, [] { return Services::StoreLocale{.Currency = "EUR", .Language = "en"}; }, 480);
        AppStore.emplace(*Backend, *Steam);
        Front.emplace(*Steam, *AppStore);
        Steam->Initialize();
        EXPECT_TRUE(StepUntil([this] { return Front->IsInitialized(); }, 5));
    }

    void Buy(const std::string& id, Answers& answers) {
        PremiumProduct product;
        // The id is all that is filled in here, so the price in a "bought" answer comes from the
        // list the front has loaded.
        product.Id = id;
        Front->BuyProductID(product, answers.OnSuccess(), answers.OnFailure());
    }

    void SettleAnswers(Answers& answers, size_t count) {
        EXPECT_TRUE(StepUntil([&] { return answers.Heard.size() >= count; }, 5));
        // Three more steps after the expected number of answers give a surplus one the time to
        // show up.
        Step(3);
    }

    std::optional<Services::SteamManager> Steam;
    std::optional<Services::AppStoreService> AppStore;
    std::optional<SteamPurchaseManager> Front;
};

TEST_F(SteamPurchaseManagerTest, ThePlayersAnswerOnTheSheetDecidesWhatTheFinalisationTells) {
    EXPECT_EQ(Front->GetPriceCurrency("bv_coins_1"), "EUR");
    EXPECT_EQ(Front->GetPrice("bv_coins_2"), 5.49);
    EXPECT_EQ(Front->GetReferencePrice("bv_coins_2"), 4.99);
    // A product that is not in the list costs 0, and the miss is logged.
    EXPECT_EQ(Front->GetPrice("bv_gold_bars"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Steam: GetPrice: bv_gold_bars not found")));

    // The price heard is the reference price, 4.99, not the 5.49 euros shown on the sheet.
    // PayLater has to stay last: its payment remains pending on the server and would block the
    // cases after it.
    const struct {
        StoreSheetChoice Choice;
        std::string Heard;
    } cases[] = {
        {StoreSheetChoice::Buy, "bought bv_coins_2 4.99"},
        // Turned down by the player: the desktop store's code 10, which passes unchanged.
        {StoreSheetChoice::Decline, "failed 110"},
        {StoreSheetChoice::Cancel, "failed 110"},
        // Not approved yet: code 5, which the caller hears as an exception.
        {StoreSheetChoice::PayLater, "failed 2"},
    };
    for (const auto& each : cases) {
        Sheet.Choice = each.Choice;
        Answers answers;
        Buy("bv_coins_2", answers);
        SettleAnswers(answers, 1);
        EXPECT_THAT(answers.Heard, ElementsAre(each.Heard)) << Services::PayChoiceName(each.Choice);
        // Whatever the answer, the front no longer counts the product as being bought, so the next
        // round can ask for it again.
        EXPECT_FALSE(Front->IsDuplicated("bv_coins_2"));
    }
    EXPECT_EQ(Sheet.Shown.at(0).Title, "Purse of coins");
    EXPECT_EQ(Sheet.Shown.at(0).PriceString, "€5.49");

    // The payment chosen for later is still pending, so the store will not start another of that product.
    Answers again;
    Buy("bv_coins_2", again);
    SettleAnswers(again, 1);
    EXPECT_THAT(again.Heard, ElementsAre("failed 2"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Steam: OnStartPurchaseFailed: status '409'")));

    Answers unknown;
    Buy("bv_gold_bars", unknown);
    // No steps are taken before this check: a product missing from the list is refused inside the
    // buy call, before the server is asked.
    EXPECT_THAT(unknown.Heard, ElementsAre("failed 0"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Steam: StartPurchase: purchaseName 'bv_gold_bars' not found")));
}

TEST_F(SteamPurchaseManagerTest, ASecondPurchaseBeforeTheFirstIsAuthorisedIsRefusedAndTheFirstGoesOn) {
    Answers first;
    Answers second;
    Buy("bv_coins_1", first);
    Buy("bv_bundle_1", second);
    // The second buyer hears the refusal at once, with no step in between, while the first
    // purchase is still on its way to the sheet.
    EXPECT_THAT(second.Heard, ElementsAre("failed 2"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("another purchase is being started")));
    SettleAnswers(first, 1);
    EXPECT_THAT(first.Heard, ElementsAre("bought bv_coins_1 1.99"));
    // A single sheet shows that the refused purchase never got as far as the player.
    ASSERT_EQ(Sheet.Shown.size(), 1u);

    // Once authorised, another purchase may start.
    Answers third;
    Buy("bv_bundle_1", third);
    SettleAnswers(third, 1);
    EXPECT_THAT(third.Heard, ElementsAre("bought bv_bundle_1 4.99"));
}

TEST_F(SteamPurchaseManagerTest, AFinalisationThatTheServerRefusesAnswersTheBuyerAndFreesTheProduct) {
    // The order is spent before the game finalises it, so the server refuses the finalisation.
    Sheet.AfterAnswer = [this](const Services::StoreSheetRequest& request) {
        // Spends the order on the server as soon as the sheet has been answered. Neither callback
        // does anything, because just the effect on the server matters here.
        Backend->Call("store/consume", Json::Object({{"transactionId", request.OrderId}}),
                      {this, [](const std::string&) {}, [](const Services::BackendFailure&) {}});
    };
    Answers answers;
    Buy("bv_coins_1", answers);
    SettleAnswers(answers, 1);
    EXPECT_THAT(answers.Heard, ElementsAre("failed 2"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Steam: OnError: 409 40902")));
    // A refused finalisation must clear the product as well, or the retry below would be taken for
    // a duplicate.
    EXPECT_FALSE(Front->IsDuplicated("bv_coins_1"));

    // Without the hook the same product goes through normally, which shows that the failure left
    // nothing behind.
    Sheet.AfterAnswer = {};
    Answers again;
    Buy("bv_coins_1", again);
    SettleAnswers(again, 1);
    EXPECT_THAT(again.Heard, ElementsAre("bought bv_coins_1 1.99"));
}

TEST_F(SteamPurchaseManagerTest, WithoutTheClientTheFrontNeverLoadsItsList) {
    // This Steam manager is never initialized, unlike the fixture's own, so the front built on it
    // has no client to load prices from.
    Services::SteamManager idle(*Backend, Sheet, [] { return Services::StoreLocale{}; }, 480);
    SteamPurchaseManager front(idle, *AppStore);
    front.InitializeStore({}, {});
    Step(5);
    EXPECT_FALSE(front.IsInitialized());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Steam: Initialize: SteamManager is not Initialized")));
    Answers answers;
    PremiumProduct product;
    product.Id = "bv_coins_1";
    front.BuyProductID(product, answers.OnSuccess(), answers.OnFailure());
    // With no list at all the buyer still gets an answer within the call, with the same reason as
    // for an unknown product.
    EXPECT_THAT(answers.Heard, ElementsAre("failed 0"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Steam: StartPurchase: products is null")));
}

}  // namespace
}  // namespace Game
