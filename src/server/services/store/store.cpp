/*
 * Carries an order from the catalogue to its single grant. An order is placed, answered once by
 * the payment sheet, and, when paid, handed out with a signed receipt; the game has that receipt
 * verified and then consumes the order. The order's state in store_orders links these calls: each
 * reads it to decide whether its step is allowed. A postponed payment waits as Pending until a
 * listing of purchases finds it due.
 */
#include <iostream>

#include "server/backend/operation.h"
#include "server/services/store/store_orders.h"

/// The store that the game buys from, played by the server: the catalogue, the payment sheet's answer, and receipts
/// that the game has checked before it grants what they prove, once.
namespace Server {

namespace {

using namespace StoreOrders;

Json ToJson(const StoreOffer& offer) {
    return Json::Object({{"id", offer.ProductId},
                         {"kind", offer.Kind},
                         {"title", offer.Title},
                         {"currency", offer.Currency},
                         {"price", offer.Price},
                         {"priceText", offer.PriceText},
                         {"priceUsd", offer.PriceUsd}});
}

// The receipt goes out as one string and not as a nested object, so that the game can send back
// exactly the text that was signed.
Json ToJson(const std::string& orderId, const std::string& productId, const Receipt& receipt) {
    return Json::Object(
        {{"orderId", orderId}, {"productId", productId}, {"receipt", receipt.Json}, {"signature", receipt.Signature}});
}

/// {"currency": "EUR", "language": "ru"}, both optional.
Json ListCatalogue(const Call& call) {
    Json products = Json::Array();
    for (const StoreOffer& offer :
         ReadCatalogue(call).ListOffers(OptionalText(call, "currency"), OptionalText(call, "language"))) {
        products.Add(ToJson(offer));
    }
    return Json::Object({{"products", std::move(products)}});
}

/// {"productId", "currency"}: the order that the payment sheet then answers.
Json PlaceOrder(const Call& call) {
    const std::optional<StoreOffer> offer =
        ReadCatalogue(call).FindOffer(call.RequireName("productId"), OptionalText(call, "currency"), "");
    if (!offer) {
        throw Refusal(404, Reason::MissingRecord, "The store does not sell this product");
    }
    return Json::Object({{"orderId", Place(call, *offer)}, {"currency", offer->Currency}, {"price", offer->Price}});
}

/// {"orderId", "choice": "buy", "later", "decline" or "cancel"}: the payment sheet's answer, once.
Json Pay(const Call& call) {
    const std::string& orderId = call.RequireName("orderId");
    const std::string& choice = call.RequireName("choice");
    const Order order = ReadOwn(call, orderId);
    // Only an Open order takes an answer. One put off with "later" is Pending, so a second "buy"
    // for it is refused, and it is completed by ListPurchases instead.
    if (order.State != Open) {
        throw Refusal(409, Reason::VersionMismatch, "The order has been answered already");
    }
    if (choice == "buy") {
        return Json::Object({{"state", Paid}, {"purchase", ToJson(orderId, order.ProductId, Sign(call, orderId))}});
    }
    if (choice == "later") {
        // The option is in seconds and call.Now in milliseconds: a wait of 30 seconds sets due_at
        // to 30000 past now.
        call.Store.Run("UPDATE store_orders SET state = ?, due_at = ? WHERE order_id = ?", Pending,
                       call.Now + call.Options.StorePendingSeconds * 1000, orderId);
        return Json::Object({{"state", Pending}});
    }
    // An unknown choice leaves the text empty and is refused below before any state is written, so
    // the order stays Open and can still be answered.
    const std::string_view state = choice == "decline" ? Declined : choice == "cancel" ? Cancelled : "";
    if (state.empty()) {
        throw BadArgument("choice");
    }
    SetState(call, orderId, state);
    return Json::Object({{"state", state}});
}

/// Every paid purchase of the player's that the game has not consumed, those that were pending and are due now
/// among them.
Json ListPurchases(const Call& call) {
    // The ids are gathered first, so that the reading query is over before Sign works on the same
    // orders.
    std::vector<std::string> due;
    for (auto rows =
             call.Store.Query("SELECT order_id FROM store_orders WHERE profile_id = ? AND state = ? AND due_at <= ?",
                              call.ProfileId, Pending, call.Now);
         rows.Next();) {
        due.push_back(rows.Text(0));
    }
    // Signing comes before the query for paid orders, so that a payment falling due now is in this
    // same answer and not only in the next one.
    for (const std::string& orderId : due) {
        Sign(call, orderId);
    }
    Json purchases = Json::Array();
    // Ordered by time of creation and then by id, so that orders made in the same millisecond keep
    // a steady order between calls.
    for (auto rows = call.Store.Query(
             "SELECT order_id, product_id, receipt, signature FROM store_orders WHERE profile_id = ? AND state = ? "
             "ORDER BY created_at, order_id",
             call.ProfileId, Paid);
         rows.Next();) {
        purchases.Add(ToJson(rows.Text(0), rows.Text(1), {.Json = rows.Text(2), .Signature = rows.Text(3)}));
    }
    return Json::Object({{"purchases", std::move(purchases)}});
}

/// {"receipt", "signature"}: whether the game may grant what the receipt proves.
Json Verify(const Call& call) {
    // Verify changes nothing in the store: the same receipt passes again until the order is
    // consumed, so a game that stopped between verifying and consuming can start over.
    const Receipt receipt{.Json = call.RequireName("receipt"), .Signature = call.RequireName("signature")};
    // The signature is checked before any field is used, because the player, product and order
    // below are all taken from the text that the caller sent.
    const std::optional<Purchase> purchase = MakeSigner(call).Check(receipt);
    if (!purchase) {
        std::cerr << "A receipt that the store did not sign was refused, from player " << call.ProfileId << '\n';
        throw Refusal(403, Reason::ReceiptRefused, "The store did not sign this receipt");
    }
    if (purchase->ProfileId != call.ProfileId) {
        std::cerr << "Player " << call.ProfileId << " showed the receipt of another player's order "
                  << purchase->OrderId << '\n';
        throw Refusal(403, Reason::AccessDenied, "The order belongs to another player");
    }
    // Only whether the product is still in the catalogue matters here, so currency and language
    // are left empty; the price in the answer comes from the receipt.
    if (!ReadCatalogue(call).FindOffer(purchase->ProductId, "", "")) {
        throw Refusal(404, Reason::MissingRecord, "The store does not sell this product");
    }
    const Order order = ReadOwn(call, purchase->OrderId);
    // A receipt's signature stays valid for good, so it is the order's state that stops a second
    // grant. The desktop store's finalising sets the same state, and a purchase granted there is
    // refused here as well.
    if (order.State == Consumed) {
        std::cerr << "The receipt of order " << purchase->OrderId << ", consumed already, was shown again\n";
        throw Refusal(409, Reason::AlreadyConsumed, "This purchase has been granted already");
    }
    if (order.State != Paid) {
        throw Refusal(409, Reason::VersionMismatch, "This order is not paid");
    }
    return Json::Object(
        {{"productId", purchase->ProductId}, {"transactionId", purchase->OrderId}, {"priceUsd", purchase->PriceUsd}});
}

/// {"transactionId"}: the game has granted the purchase, so its receipt grants nothing more.
Json Consume(const Call& call) {
    const std::string& orderId = call.RequireName("transactionId");
    const Order order = ReadOwn(call, orderId);
    if (order.State == Consumed) {
        throw Refusal(409, Reason::AlreadyConsumed, "This purchase has been consumed already");
    }
    // Open, Pending, Declined and Cancelled orders all end here, so Paid is the only state that
    // leads to Consumed.
    if (order.State != Paid) {
        throw Refusal(409, Reason::VersionMismatch, "This order is not paid");
    }
    // From here on ListPurchases leaves the order out and Verify refuses its receipt. The game
    // should therefore call this only after it has granted the purchase, or a failure in between
    // would lose it.
    SetState(call, orderId, Consumed);
    return Json::Object();
}

const Operation listCatalogue("store/catalogue", ListCatalogue);
const Operation placeOrder("store/order", PlaceOrder);
const Operation pay("store/pay", Pay);
const Operation listPurchases("store/purchases", ListPurchases);
const Operation verify("store/verify", Verify);
const Operation consume("store/consume", Consume);

}  // namespace

}  // namespace Server
