/*
 * Takes purchases through their whole course: an order is opened, then paid, put off or declined;
 * a paid one yields a signed receipt that can be verified until the purchase is consumed. The
 * tests make these calls out of turn, twice, or as another player, and compare status and reason
 * code. The last one goes through the desktop operations, which work on the same orders as the
 * store's own. The fixture puts the catalogue in place but does not start the server, so each test
 * does that itself.
 */
#include <gmock/gmock.h>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "tests/server/server_test.h"
#include "tests/support/child_process.h"

namespace Server {
namespace {

using Engine::Json;
using Testing::ServerSetup;

/// The store's calls as the game makes them, with the catalogue that the game ships.
class StoreTest : public Testing::ServerTest {
protected:
    // Copies the catalogue from beside the built server into this test's own folder. It happens in
    // the constructor, so the file is there before any test calls Start().
    StoreTest() {
        const auto shipped = std::filesystem::path(Testing::BuiltProgram("brassvale-server")).parent_path() /
                             "content/store/catalogue.json";
        Engine::WriteFile(Folder.Path() / "content/store/catalogue.json", Engine::ReadFile(shipped));
    }

    // Adds the "store/" prefix, so the tables below name operations as plain "verify" or "pay".
    // The desktop operations have another prefix and go through the client directly.
    Json Call(const std::string& operation, const std::string& session, const Json& arguments) const {
        return Client->Post("store/" + operation, session, arguments.ToString());
    }

    /// The purchase record of a paid order: {orderId, productId, receipt, signature}.
    Json Buy(const std::string& session, const std::string& productId) const {
        // Neither reply is checked here, so a failed order or payment shows up in the test that
        // uses the purchase.
        const Json order = Call("order", session, Json::Object({{"productId", productId}, {"currency", "EUR"}}));
        const Json paid =
            Call("pay", session, Json::Object({{"orderId", order["data"]["orderId"]}, {"choice", "buy"}}));
        return paid["data"]["purchase"];
    }

    // Passes the receipt on as the text it came as. The signature belongs to exactly that text, so
    // it must not be parsed and written anew on the way.
    static Json ReceiptOf(const Json& purchase) {
        return Json::Object({{"receipt", purchase["receipt"]}, {"signature", purchase["signature"]}});
    }
};

TEST_P(StoreTest, TheCatalogueIsPricedInThePlayersCurrencyAndWrittenInTheirLanguage) {
    Start();
    const std::string session = Client->LogIn('a');
    // The texts hold no-break spaces, so that a price never breaks over two lines.
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"EUR", "ru", "EUR", "1,99\u00a0€"},
        {"USD", "en", "USD", "$1.99"},
        {"USD", "ru", "USD", "1,99\u00a0$"},
        {"XYZ", "en", "USD", "$1.99"},
        {"RUB", "ru", "RUB", "179,00\u00a0₽"}};
    // The currency sets the amount and the language sets the way it is written: $1.99 in English
    // and 1,99 $ in Russian are the same price. XYZ has no price of its own and falls back to USD.
    for (const auto& [asked, language, currency, text] : cases) {
        const Json products =
            Call("catalogue", session, Json::Object({{"currency", asked}, {"language", language}}))["data"]["products"];
        const Json& first = products.Items().at(0);
        EXPECT_EQ(first["id"].AsString(), "bv_coins_1");
        EXPECT_EQ(first["currency"].AsString(), currency) << asked;
        EXPECT_EQ(first["priceText"].AsString(), text) << asked << " " << language;
        // The dollar price is the same in every case, even where the player is shown 179,00
        // roubles.
        EXPECT_EQ(first["priceUsd"].AsString(), "1.99");
    }
}

// Verifying leaves the purchase open and consuming closes it, so the test runs from verify through
// the refusals to consume and then to the replays.
TEST_P(StoreTest, AReceiptGrantsOnceAndOnlyToItsBuyer) {
    Start();
    const std::string buyer = Client->LogIn('a');
    const std::string other = Client->LogIn('b');
    const Json purchase = Buy(buyer, "bv_coins_2");
    const Json receipt = ReceiptOf(purchase);
    const Json valid = Call("verify", buyer, receipt);
    EXPECT_EQ(valid["status"].AsInt(), 200);
    EXPECT_EQ(valid["data"]["productId"].AsString(), "bv_coins_2");
    EXPECT_EQ(valid["data"]["priceUsd"].AsString(), "4.99");
    // The order id serves as the transaction id when the purchase is consumed.
    const Json transaction = Json::Object({{"transactionId", purchase["orderId"]}});

    // Swaps the product in the receipt but keeps the genuine signature, to show that the signature
    // covers the product.
    Json altered = Json::Parse(purchase["receipt"].AsString());
    altered["productId"] = "bv_coins_4";
    // The opposite case: the receipt is untouched and the signature is replaced.
    Json forged = receipt;
    forged["signature"] = std::string(64, '0');
    // The table runs before the purchase is consumed, so none of its refusals can come from its
    // having been used up. Paying the same order a second time is among them and gets a 409.
    const std::tuple<std::string, std::string, Json, int, int> refused[] = {
        {"verify", buyer, forged, 403, 40360},
        {"verify", buyer, Json::Object({{"receipt", altered.ToString()}, {"signature", purchase["signature"]}}), 403,
         40360},
        {"verify", other, receipt, 403, 40003},
        {"consume", other, transaction, 403, 40003},
        {"pay", other, Json::Object({{"orderId", purchase["orderId"]}, {"choice", "buy"}}), 403, 40003},
        {"pay", buyer, Json::Object({{"orderId", purchase["orderId"]}, {"choice", "buy"}}), 409, 40004},
        {"order", buyer, Json::Object({{"productId", "bv_gold_bars"}}), 404, 40345},
        {"order", buyer, Json::Object({{"productId", Json::Array()}}), 400, 40001},
        {"consume", buyer, Json::Object({{"transactionId", "no-such-order"}}), 404, 40345},
        {"verify", "", receipt, 403, 40303}};
    // The reason code tells the 403s apart: a signature that does not fit, a purchase that belongs
    // to another player, and a call without a session each have their own.
    for (const auto& [operation, session, arguments, status, reason] : refused) {
        const Json reply = Call(operation, session, arguments);
        EXPECT_EQ(reply["status"].AsInt(), status) << operation << " " << arguments.ToString();
        EXPECT_EQ(reply["reason_code"].AsInt(), reason) << operation << " " << arguments.ToString();
    }

    // Succeeds after all the refusals, so none of them used the purchase up, not even the other
    // player's attempt to consume it.
    EXPECT_EQ(Call("consume", buyer, transaction)["status"].AsInt(), 200);
    // From now on the receipt is refused to its rightful buyer too, although its signature still
    // fits.
    for (const auto& [operation, arguments] : {std::pair{"verify", receipt}, std::pair{"consume", transaction}}) {
        const Json replayed = Call(operation, buyer, arguments);
        EXPECT_EQ(replayed["status"].AsInt(), 409) << operation;
        EXPECT_EQ(replayed["reason_code"].AsInt(), 40902) << operation;
    }
    // The list holds purchases that wait to be delivered, so a consumed one is gone from it.
    EXPECT_EQ(Call("purchases", buyer, Json::Object())["data"]["purchases"].Size(), 0);

    // Stops the servers before reading what they stored, then looks for the first 64 characters of
    // the key file, which must not occur there.
    Servers.Stop();
    EXPECT_EQ(Servers.ReadStored().find(Engine::ReadFile(Folder.Path() / "data/store.key").substr(0, 64)),
              std::string::npos);
}

TEST_P(StoreTest, APaidPurchaseThatWasNotConsumedIsDeliveredAgainAfterARestart) {
    Start();
    const std::string session = Client->LogIn('a');
    const Json purchase = Buy(session, "bv_no_ads");
    ServerOptions restart = Options();
    restart.Seed = 2;
    Start(restart);
    // Uses the session from before the restart, so the session has to outlast it as well as the
    // purchase.
    const Json delivered = Call("purchases", session, Json::Object())["data"]["purchases"];
    ASSERT_EQ(delivered.Size(), 1);
    // The whole record must match, receipt and signature included, not just the order.
    EXPECT_EQ(delivered.Items().at(0), purchase);
    // The signature was made before the restart, so the server must still accept its earlier
    // signatures afterwards.
    EXPECT_EQ(Call("verify", session, ReceiptOf(purchase))["status"].AsInt(), 200);
}

TEST_P(StoreTest, APaymentCompletedLaterIsPaidOnceDueAndBlocksANewOrderUntilThen) {
    if (GetParam() == ServerSetup::TwoProcesses) {
        GTEST_SKIP() << "The servers' clock is their own there";
    }
    Start();
    const std::string session = Client->LogIn('a');
    const Json product = Json::Object({{"productId", "bv_sale_5"}});
    const Json order = Call("order", session, product)["data"];
    // Answering "later" leaves the order pending. Until it is paid, a new order for the same
    // product is refused and there is nothing to deliver.
    const Json later = Call("pay", session, Json::Object({{"orderId", order["orderId"]}, {"choice", "later"}}));
    EXPECT_EQ(later["data"]["state"].AsString(), "pending");
    EXPECT_EQ(Call("order", session, product)["reason_code"].AsInt(), 40901);
    EXPECT_EQ(Call("purchases", session, Json::Object())["data"]["purchases"].Size(), 0);

    // Moves the clock on by 20 seconds. No further call to pay follows: the next look at the
    // purchases finds the order paid.
    Now += 20'000;
    const Json due = Call("purchases", session, Json::Object())["data"]["purchases"];
    ASSERT_EQ(due.Size(), 1);
    EXPECT_EQ(due.Items().at(0)["productId"].AsString(), "bv_sale_5");
    // The record carries a receipt that verifies, just like one that was paid at once.
    EXPECT_EQ(Call("verify", session, ReceiptOf(due.Items().at(0)))["status"].AsInt(), 200);
}

TEST_P(StoreTest, AnUnansweredSheetGivesWayToANewOrderAndADeclinedOneGrantsNothing) {
    Start();
    const std::string session = Client->LogIn('a');
    const Json product = Json::Object({{"productId", "bv_coins_1"}});
    // The first order is opened and never answered, so the second one for the same product takes
    // its place. An order put off with "later" would have blocked it instead.
    const std::string forgotten = Call("order", session, product)["data"]["orderId"].AsString();
    const std::string declined = Call("order", session, product)["data"]["orderId"].AsString();
    EXPECT_EQ(Call("pay", session, Json::Object({{"orderId", forgotten}, {"choice", "buy"}}))["status"].AsInt(), 409);
    // An unknown choice is refused without settling the order, which can still be declined in the
    // next step.
    EXPECT_EQ(Call("pay", session, Json::Object({{"orderId", declined}, {"choice", "refund"}}))["status"].AsInt(), 400);
    const Json answer = Call("pay", session, Json::Object({{"orderId", declined}, {"choice", "decline"}}));
    EXPECT_EQ(answer["data"]["state"].AsString(), "declined");
    // The player owns this order, but it was never paid, so there is nothing to consume: 409, not
    // 403.
    EXPECT_EQ(Call("consume", session, Json::Object({{"transactionId", declined}}))["status"].AsInt(), 409);
    EXPECT_EQ(Call("purchases", session, Json::Object())["data"]["purchases"].Size(), 0);
}

TEST_P(StoreTest, TheDesktopStoreSellsTheSameCatalogueAndFinalisesAPaidPurchaseOnce) {
    Start();
    const std::string buyer = Client->LogIn('a');
    const std::string other = Client->LogIn('b');
    // Takes the arguments by value because it adds the storeId to them, which leaves the caller's
    // object as it was.
    const auto desktop = [&](const std::string& operation, const std::string& session, Json arguments) {
        arguments["storeId"] = "steam";
        return Client->Post("appStore/" + operation, session, arguments.ToString());
    };
    const Json inventory = desktop("getSalesInventory", buyer, Json::Object({{"userCurrency", "EUR"}}));
    // Prices here are whole numbers in hundredths: 549 stands for 5.49 euros, and the reference
    // price of 499 is the 4.99 dollars that the receipt test sees for the same product.
    EXPECT_EQ(inventory["data"]["productInventory"].Items().at(1),
              Json::Parse(R"({"itemId": "bv_coins_2", "priceData": {"price": 549, "referencePrice": 499,
                              "itemId": "bv_coins_2", "currency": "EUR"}})"));

    // Answers the data alone, so a refused purchase shows as an empty Json, which the check for an
    // unknown item relies on.
    const auto start = [&](const std::string& item) {
        return desktop(
            "startPurchase", buyer,
            Json::Object({{"purchaseData", Json::Object({{"language", "en-US"}, {"itemId", item}})}}))["data"];
    };
    // The transaction id is sent twice, outside and inside transactionData, and the two must
    // agree.
    const auto finalize = [&](const std::string& session, const std::string& transaction) {
        return desktop("finalizePurchase", session,
                       Json::Object({{"transactionId", transaction},
                                     {"transactionData", Json::Object({{"transId", transaction}})}}));
    };
    const Json started = start("bv_coins_2");
    const std::string transaction = started["transactionId"].AsString();
    EXPECT_FALSE(started["transactionSummary"]["params"]["orderid"].AsString().empty());
    // Finalising before the payment reports an error in the summary but does not close the
    // transaction, which is finalised successfully a few steps later.
    EXPECT_EQ(finalize(buyer, transaction)["data"]["transactionSummary"]["error"]["errorcode"].AsInt(), 5);
    // Pays through the store's own operation with the transaction id as the order id, so both sets
    // of operations share one order.
    Call("pay", buyer, Json::Object({{"orderId", transaction}, {"choice", "buy"}}));
    EXPECT_EQ(finalize(other, transaction)["status"].AsInt(), 403);
    const Json finalised = finalize(buyer, transaction);
    EXPECT_TRUE(finalised["data"]["processed"].AsBool());
    // The same reason code as for a replayed receipt: once finalised, the purchase counts as used
    // up.
    EXPECT_EQ(finalize(buyer, transaction)["reason_code"].AsInt(), 40902);

    const std::string declined = start("bv_coins_1")["transactionId"].AsString();
    Call("pay", buyer, Json::Object({{"orderId", declined}, {"choice", "decline"}}));
    // A declined purchase can still be finalised without a refusing reply, but it is not
    // processed. Its errorcode is 10, where the unanswered one above had 5.
    const Json turnedDown = finalize(buyer, declined)["data"];
    EXPECT_FALSE(turnedDown["processed"].AsBool());
    EXPECT_EQ(turnedDown["transactionSummary"]["error"]["errorcode"].AsInt(), 10);

    EXPECT_EQ(start("bv_gold_bars"), Json());
    // Goes past the desktop helper, which would overwrite the storeId with its own.
    const Json elsewhere = Client->Post("appStore/getSalesInventory", buyer, R"({"storeId": "other"})");
    EXPECT_EQ(elsewhere["status"].AsInt(), 400);
    const Json mismatched =
        desktop("finalizePurchase", buyer,
                Json::Object({{"transactionId", declined}, {"transactionData", Json::Object({{"transId", "x"}})}}));
    EXPECT_EQ(mismatched["status"].AsInt(), 400);
}

INSTANTIATE_TEST_SUITE_P(Setups, StoreTest,
                         testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres, ServerSetup::TwoProcesses),
                         Testing::SetupName);

}  // namespace
}  // namespace Server
