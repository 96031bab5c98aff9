#include <iostream>

#include "server/backend/operation.h"
#include "server/content_folder.h"
#include "server/services/store/receipts.h"
#include "server/services/store/store_catalogue.h"

/// The store that the game buys from, played by the server: the catalogue, the payment sheet's answer, and receipts
/// that the game has checked before it grants what they prove, once.
///
/// An order is "open" while its payment sheet is shown, then "paid", "pending" (paid later, once it is due),
/// "declined" or "cancelled"; a paid order is "consumed" once the game has granted it. A paid order that is not
/// consumed is delivered again by "store/purchases", so a purchase interrupted by a kill reaches the game later.
namespace Server {

namespace {

constexpr std::string_view Open = "open";
constexpr std::string_view Pending = "pending";
constexpr std::string_view Paid = "paid";
constexpr std::string_view Consumed = "consumed";

const Schema storeSchema("store", {R"(
    CREATE TABLE IF NOT EXISTS store_orders (
        order_id TEXT PRIMARY KEY, profile_id TEXT NOT NULL, product_id TEXT NOT NULL, currency TEXT NOT NULL,
        price TEXT NOT NULL, price_usd TEXT NOT NULL, state TEXT NOT NULL, created_at BIGINT NOT NULL,
        due_at BIGINT NOT NULL, receipt TEXT NOT NULL, signature TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS store_orders_by_player ON store_orders (profile_id, state))"});

Refusal MissingOrder() {
    return Refusal(404, Reason::MissingRecord, "There is no such order");
}

StoreCatalogue ReadCatalogue(const Call& call) {
    const std::optional<std::string> text = ContentFolder(call.Options.ContentDirectory).Read("store/catalogue.json");
    const std::optional<Json> catalogue = text ? Json::TryParse(*text) : std::nullopt;
    if (!catalogue) {
        throw Refusal(500, Reason::InternalError, "The store has no catalogue");
    }
    return StoreCatalogue(*catalogue);
}

ReceiptSigner MakeSigner(const Call& call) {
    return ReceiptSigner(call.Options.StoreKey);
}

std::string OptionalText(const Call& call, std::string_view key) {
    const Json& value = call.Arguments[key];
    return value.IsString() ? value.AsString() : "";
}

Json ToJson(const StoreOffer& offer) {
    return Json::Object({{"id", offer.ProductId},
                         {"kind", offer.Kind},
                         {"title", offer.Title},
                         {"currency", offer.Currency},
                         {"price", offer.Price},
                         {"priceText", offer.PriceText},
                         {"priceUsd", offer.PriceUsd}});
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

/// {"productId", "currency"}: the order that the payment sheet then answers. A sheet that was never answered, as
/// when the game stopped while it was shown, gives way to the new one; a payment still pending does not.
Json PlaceOrder(const Call& call) {
    const std::string& productId = call.RequireName("productId");
    const std::optional<StoreOffer> offer =
        ReadCatalogue(call).FindOffer(productId, OptionalText(call, "currency"), "");
    if (!offer) {
        throw Refusal(404, Reason::MissingRecord, "The store does not sell this product");
    }
    if (call.Store
            .Query("SELECT 1 FROM store_orders WHERE profile_id = ? AND product_id = ? AND state = ?", call.ProfileId,
                   productId, Pending)
            .Next()) {
        throw Refusal(409, Reason::PurchasePending, "A payment for this product is still pending");
    }
    call.Store.Run("UPDATE store_orders SET state = 'cancelled' WHERE profile_id = ? AND product_id = ? AND state = ?",
                   call.ProfileId, productId, Open);
    const std::string orderId = call.NewId();
    call.Store.Run("INSERT INTO store_orders VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, '', '')", orderId, call.ProfileId,
                   productId, offer->Currency, offer->Price, offer->PriceUsd, Open, call.Now);
    return Json::Object({{"orderId", orderId}, {"currency", offer->Currency}, {"price", offer->Price}});
}

struct Order {
    std::string ProductId;
    std::string State;
};

/// Refuses an order that does not exist or is another player's.
Order ReadOwnOrder(const Call& call, const std::string& orderId) {
    auto rows = call.Store.Query("SELECT profile_id, product_id, state FROM store_orders WHERE order_id = ?", orderId);
    if (!rows.Next()) {
        throw MissingOrder();
    }
    if (rows.Text(0) != call.ProfileId) {
        throw Refusal(403, Reason::AccessDenied, "The order belongs to another player");
    }
    return {.ProductId = rows.Text(1), .State = rows.Text(2)};
}

Receipt SignOrder(const Call& call, const std::string& orderId) {
    auto rows = call.Store.Query(
        "SELECT product_id, profile_id, currency, price, price_usd FROM store_orders WHERE order_id = ?", orderId);
    rows.Next();
    const Receipt receipt = MakeSigner(call).Sign({.OrderId = orderId,
                                                   .ProductId = rows.Text(0),
                                                   .ProfileId = rows.Text(1),
                                                   .PurchaseTime = call.Now,
                                                   .Currency = rows.Text(2),
                                                   .Price = rows.Text(3),
                                                   .PriceUsd = rows.Text(4)});
    call.Store.Run("UPDATE store_orders SET state = ?, receipt = ?, signature = ? WHERE order_id = ?", Paid,
                   receipt.Json, receipt.Signature, orderId);
    return receipt;
}

Json ToJson(const std::string& orderId, const std::string& productId, const Receipt& receipt) {
    return Json::Object(
        {{"orderId", orderId}, {"productId", productId}, {"receipt", receipt.Json}, {"signature", receipt.Signature}});
}

/// {"orderId", "choice": "buy", "later", "decline" or "cancel"}: the payment sheet's answer, once.
Json Pay(const Call& call) {
    const std::string& orderId = call.RequireName("orderId");
    const std::string& choice = call.RequireName("choice");
    const Order order = ReadOwnOrder(call, orderId);
    if (order.State != Open) {
        throw Refusal(409, Reason::VersionMismatch, "The order has been answered already");
    }
    if (choice == "buy") {
        return Json::Object(
            {{"state", Paid}, {"purchase", ToJson(orderId, order.ProductId, SignOrder(call, orderId))}});
    }
    if (choice == "later") {
        call.Store.Run("UPDATE store_orders SET state = ?, due_at = ? WHERE order_id = ?", Pending,
                       call.Now + call.Options.StorePendingSeconds * 1000, orderId);
        return Json::Object({{"state", Pending}});
    }
    const std::string_view state = choice == "decline" ? "declined" : choice == "cancel" ? "cancelled" : "";
    if (state.empty()) {
        throw BadArgument("choice");
    }
    call.Store.Run("UPDATE store_orders SET state = ? WHERE order_id = ?", state, orderId);
    return Json::Object({{"state", state}});
}

/// Every paid purchase of the player's that the game has not consumed, those that were pending and are due now
/// among them.
Json ListPurchases(const Call& call) {
    std::vector<std::string> due;
    for (auto rows =
             call.Store.Query("SELECT order_id FROM store_orders WHERE profile_id = ? AND state = ? AND due_at <= ?",
                              call.ProfileId, Pending, call.Now);
         rows.Next();) {
        due.push_back(rows.Text(0));
    }
    for (const std::string& orderId : due) {
        SignOrder(call, orderId);
    }
    Json purchases = Json::Array();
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
    const Receipt receipt{.Json = call.RequireName("receipt"), .Signature = call.RequireName("signature")};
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
    if (!ReadCatalogue(call).FindOffer(purchase->ProductId, "", "")) {
        throw Refusal(404, Reason::MissingRecord, "The store does not sell this product");
    }
    const Order order = ReadOwnOrder(call, purchase->OrderId);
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
    const Order order = ReadOwnOrder(call, orderId);
    if (order.State == Consumed) {
        throw Refusal(409, Reason::AlreadyConsumed, "This purchase has been consumed already");
    }
    if (order.State != Paid) {
        throw Refusal(409, Reason::VersionMismatch, "This order is not paid");
    }
    call.Store.Run("UPDATE store_orders SET state = ? WHERE order_id = ?", Consumed, orderId);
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
