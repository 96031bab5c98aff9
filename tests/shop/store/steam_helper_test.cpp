/*
 * Checks how the Steam helper reads server replies and picks currency symbols and cultures. The
 * fixture sends store operations to the local server and hands the raw reply text to the parser,
 * while odd replies are written out by hand. Parsing goes in two stages: TryParse judges the reply
 * as a whole and fills an optional, from which the inventory or the transaction summary is then
 * taken.
 */
#include "shop/store/steam_helper.h"

#include <gmock/gmock.h>

#include "tests/services/store/store_on_server.h"

namespace Game {
namespace {

using Engine::Json;
using Info = SteamHelper::BrainCloudSteamResponseInfo;
using testing::SizeIs;

class SteamHelperTest : public Testing::StoreOnServerTest {
protected:
    SteamHelperTest() { StartStoreRun(); }

    /// The server's whole reply, as the desktop store front gets it.
    std::string Ask(std::string_view operation, Json arguments) {
        // The reply arrives through a callback while the game steps, so it is read after three
        // steps. A failed call leaves it empty.
        std::string reply;
        arguments["storeId"] = "steam";
        Backend->Call(operation, arguments, {this, [&](const std::string& text) { reply = text; }, [](auto&) {}});
        Step(3);
        return reply;
    }
};

TEST_F(SteamHelperTest, TheServersInventoryAndTransactionsReadAsTheFrontNeedsThem) {
    std::optional<Info> info;
    // The price follows the currency asked for, 1.79 in pounds, while the reference price is a
    // separate figure, 1.99.
    ASSERT_TRUE(Info::TryParse(Ask("appStore/getSalesInventory", Json::Object({{"userCurrency", "GBP"}})), info));
    std::map<std::string, SteamHelper::PriceData> products;
    ASSERT_TRUE(info->TryGetProductInventory(products));
    const SteamHelper::PriceData& coins = products.at("bv_coins_1");
    EXPECT_EQ(coins.Price, 1.79);
    EXPECT_EQ(coins.ReferencePrice, 1.99);
    EXPECT_EQ(coins.Currency, "GBP");
    EXPECT_EQ(coins.SteamId, "bv_coins_1");

    const Json purchase = Json::Object({{"language", "en-US"}, {"itemId", "bv_coins_1"}});
    ASSERT_TRUE(Info::TryParse(Ask("appStore/startPurchase", Json::Object({{"purchaseData", purchase}})), info));
    EXPECT_TRUE(info->IsResultCodeOk());
    SteamHelper::TransactionSummary summary;
    ASSERT_TRUE(info->TryGetTransactionSummary(summary));
    EXPECT_EQ(summary.TransId, info->TransactionId);
    EXPECT_FALSE(summary.OrderId.empty());
    EXPECT_EQ(summary.SteamErrorCode, 0);
}

TEST_F(SteamHelperTest, OddAnswersParseAsFarAsTheyCanAndTheRestIsLogged) {
    std::optional<Info> info;
    // TryParse succeeds with result code 5, since it does not judge that code; IsResultCodeOk
    // does. Fields absent from the reply stay unset.
    EXPECT_TRUE(Info::TryParse(R"({"status": 200, "data": {"resultCode": 5}})", info));
    EXPECT_FALSE(info->IsResultCodeOk());
    EXPECT_FALSE(info->Processed);
    EXPECT_FALSE(info->TransactionId);
    // The summary starts with a stale order id to show that it is overwritten even when the reply
    // has none.
    SteamHelper::TransactionSummary summary{.OrderId = "stale"};
    EXPECT_TRUE(info->TryGetTransactionSummary(summary));
    EXPECT_EQ(summary.OrderId, "");

    // A reply with a bad status returns false but still fills the optional, so the caller can read
    // the 404. Text that is not JSON empties it, even though it held a value before.
    EXPECT_FALSE(Info::TryParse(R"({"status": 404, "data": {"resultCode": 0}})", info));
    EXPECT_EQ(info->Status, 404);
    EXPECT_FALSE(Info::TryParse("<html>", info));
    EXPECT_FALSE(info);

    // One repeated item id spoils the whole inventory: the map comes back empty, not holding the
    // first "a".
    const std::string twice = R"({"status": 200, "data": {"productInventory": [
        {"itemId": "a", "priceData": {"price": 199, "referencePrice": 199}},
        {"itemId": "a", "priceData": {"price": 299, "referencePrice": 299}}]}})";
    ASSERT_TRUE(Info::TryParse(twice, info));
    std::map<std::string, SteamHelper::PriceData> products;
    EXPECT_FALSE(info->TryGetProductInventory(products));
    EXPECT_TRUE(products.empty());
    // Errors are taken once, at the end, so two is the total for all the replies above.
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(SteamHelperTest, ACurrencyIsWrittenAsTheCultureThatPaysInItWritesIt) {
    EXPECT_EQ(SteamHelper::CurrencySymbol("EUR"), "€");
    // An unknown code serves as its own symbol, and its culture is the fallback passed in. A known
    // one ignores the fallback: RUB gives ru-RU although en-US was offered.
    EXPECT_EQ(SteamHelper::CurrencySymbol("XQQ"), "XQQ");
    EXPECT_EQ(SteamHelper::CurrencyCulture("RUB", "en-US").GetName(), "ru-RU");
    EXPECT_EQ(SteamHelper::CurrencyCulture("XQQ", "en-US").GetName(), "en-US");
    EXPECT_EQ(SteamHelper::CurrencySymbol(""), "");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
}  // namespace Game
