#pragma once

#include <string>
#include <string_view>

#include "server/backend/call.h"
#include "server/services/store/receipts.h"
#include "server/services/store/store_catalogue.h"

/// The orders of the store that the server plays, shared by the game's store and the desktop store's calls.
///
/// An order is "open" while its payment sheet is shown, then "paid", "pending" (paid later, once it is due),
/// "declined" or "cancelled"; a paid order is "consumed" once the game has granted it. A paid order that is not
/// consumed is delivered again, so a purchase interrupted by a kill reaches the game later.
namespace Server::StoreOrders {

constexpr std::string_view Open = "open";
constexpr std::string_view Pending = "pending";
constexpr std::string_view Paid = "paid";
constexpr std::string_view Declined = "declined";
constexpr std::string_view Cancelled = "cancelled";
constexpr std::string_view Consumed = "consumed";

struct Order {
    std::string ProductId;
    std::string State;
    /// The number by which the desktop store knows the order, as a decimal text.
    std::string DesktopOrder;
};

/// Refuses the call when the content folder holds no catalogue.
StoreCatalogue ReadCatalogue(const Call& call);
ReceiptSigner MakeSigner(const Call& call);
/// An argument that may be left out; empty then.
std::string OptionalText(const Call& call, std::string_view key);

/// An open order of the player's for the product, priced in the currency. A sheet that was never answered, as when
/// the game stopped while it was shown, gives way to the new one; a payment still pending refuses it. Answers its id.
std::string Place(const Call& call, const StoreOffer& offer);
/// Refuses an order that does not exist or is another player's.
Order ReadOwn(const Call& call, const std::string& orderId);
/// Takes the payment: the order is paid, with its signed receipt.
Receipt Sign(const Call& call, const std::string& orderId);
void SetState(const Call& call, const std::string& orderId, std::string_view state);

}  // namespace Server::StoreOrders
