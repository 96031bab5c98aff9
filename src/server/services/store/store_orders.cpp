/*
 * Keeps the store's orders as rows of store_orders and moves them between states. An order starts
 * in Place, from an offer of the catalogue; ReadOwn tells whether it is the player's and what
 * state it is in. Sign and SetState look at neither, so a caller has to settle both before using
 * them. The price is copied into the row when the order is placed and the receipt is built from
 * that copy, so a later change to the catalogue does not alter it.
 */
#include "server/services/store/store_orders.h"

#include "server/backend/operation.h"
#include "server/content_folder.h"

namespace Server::StoreOrders {

namespace {

// The second statement adds desktop_order as the last column. The INSERT in Place names no
// columns, so its values must follow this order, and one more column here needs one more value
// there.
const Schema storeSchema("store", {R"(
    CREATE TABLE IF NOT EXISTS store_orders (
        order_id TEXT PRIMARY KEY, profile_id TEXT NOT NULL, product_id TEXT NOT NULL, currency TEXT NOT NULL,
        price TEXT NOT NULL, price_usd TEXT NOT NULL, state TEXT NOT NULL, created_at BIGINT NOT NULL,
        due_at BIGINT NOT NULL, receipt TEXT NOT NULL, signature TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS store_orders_by_player ON store_orders (profile_id, state))",
                                   "ALTER TABLE store_orders ADD COLUMN desktop_order TEXT NOT NULL DEFAULT ''"});

/// Below 2^53, so that every reader of JSON keeps it whole.
constexpr int DesktopOrderHexDigits = 13;

}  // namespace

StoreCatalogue ReadCatalogue(const Call& call) {
    // A missing file and unreadable JSON end in the same refusal. JSON that parses but lacks
    // products or prices fails later, with the runtime_error of StoreCatalogue's constructor.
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
    // A value of another kind, such as a number, reads as empty too.
    const Json& value = call.Arguments[key];
    return value.IsString() ? value.AsString() : "";
}

std::string Place(const Call& call, const StoreOffer& offer) {
    // Checked before any order is cancelled, so a refused call leaves the player's open order as
    // it was.
    if (call.Store
            .Query("SELECT 1 FROM store_orders WHERE profile_id = ? AND product_id = ? AND state = ?", call.ProfileId,
                   offer.ProductId, Pending)
            .Next()) {
        throw Refusal(409, Reason::PurchasePending, "A payment for this product is still pending");
    }
    call.Store.Run("UPDATE store_orders SET state = ? WHERE profile_id = ? AND product_id = ? AND state = ?", Cancelled,
                   call.ProfileId, offer.ProductId, Open);
    const std::string orderId = call.NewId();
    // 13 hex digits are 52 bits, so the largest number is 4503599627370495; the digits
    // "000000000001f" give "31".
    const std::string desktopOrder =
        std::to_string(std::stoull(call.NewSecret().substr(0, DesktopOrderHexDigits), nullptr, 16));
    // The receipt and signature stay empty texts until Sign fills them, as their columns allow no
    // null.
    call.Store.Run("INSERT INTO store_orders VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, '', '', ?)", orderId, call.ProfileId,
                   offer.ProductId, offer.Currency, offer.Price, offer.PriceUsd, Open, call.Now, desktopOrder);
    return orderId;
}

Order ReadOwn(const Call& call, const std::string& orderId) {
    auto rows = call.Store.Query(
        "SELECT profile_id, product_id, state, desktop_order FROM store_orders WHERE order_id = ?", orderId);
    if (!rows.Next()) {
        throw Refusal(404, Reason::MissingRecord, "There is no such order");
    }
    if (rows.Text(0) != call.ProfileId) {
        throw Refusal(403, Reason::AccessDenied, "The order belongs to another player");
    }
    return {.ProductId = rows.Text(1), .State = rows.Text(2), .DesktopOrder = rows.Text(3)};
}

Receipt Sign(const Call& call, const std::string& orderId) {
    auto rows = call.Store.Query(
        "SELECT product_id, profile_id, currency, price, price_usd FROM store_orders WHERE order_id = ?", orderId);
    // The answer is not tested, so the order must exist. The receipt's purchase time is the moment
    // of signing, not the moment the order was opened.
    rows.Next();
    const Receipt receipt = MakeSigner(call).Sign({.OrderId = orderId,
                                                   .ProductId = rows.Text(0),
                                                   .ProfileId = rows.Text(1),
                                                   .PurchaseTime = call.Now,
                                                   .Currency = rows.Text(2),
                                                   .Price = rows.Text(3),
                                                   .PriceUsd = rows.Text(4)});
    // The state and the receipt change in one statement, so this step cannot leave the order paid
    // without its receipt.
    call.Store.Run("UPDATE store_orders SET state = ?, receipt = ?, signature = ? WHERE order_id = ?", Paid,
                   receipt.Json, receipt.Signature, orderId);
    return receipt;
}

void SetState(const Call& call, const std::string& orderId, std::string_view state) {
    call.Store.Run("UPDATE store_orders SET state = ? WHERE order_id = ?", state, orderId);
}

}  // namespace Server::StoreOrders
