#include <cmath>

#include "engine/data/numbers.h"
#include "server/backend/operation.h"
#include "server/services/store/store_orders.h"

/// The desktop store's calls, answered from the same catalogue and orders as the game's store. The desktop store
/// shows the purchase to the player and sends the answer as "store/pay"; the game then finalises the purchase here,
/// which grants it once.
namespace Server {

namespace {

using namespace StoreOrders;

constexpr std::string_view DesktopStore = "steam";
/// The desktop store's own codes for a purchase that the player has not approved, or turned down.
constexpr int NotApproved = 5;
constexpr int DeniedByPlayer = 10;

void RequireDesktopStore(const Call& call) {
    if (call.RequireName("storeId") != DesktopStore) {
        throw BadArgument("storeId");
    }
}

/// The desktop store counts money in hundredths.
std::int64_t Hundredths(const std::string& price) {
    return std::llround(Engine::ParseDouble(price).value_or(0) * 100);
}

Json Summary(const std::string& orderId, const Order& order, int errorCode) {
    return Json::Object({{"params", Json::Object({{"orderid", order.DesktopOrder}, {"transid", orderId}})},
                         {"error", Json::Object({{"errorcode", errorCode}})}});
}

/// {"storeId", "userCurrency"}
Json GetSalesInventory(const Call& call) {
    RequireDesktopStore(call);
    Json inventory = Json::Array();
    for (const StoreOffer& offer : ReadCatalogue(call).ListOffers(OptionalText(call, "userCurrency"), "")) {
        const Json price = Json::Object({{"price", Hundredths(offer.Price)},
                                         {"referencePrice", Hundredths(offer.PriceUsd)},
                                         {"itemId", offer.ProductId},
                                         {"currency", offer.Currency}});
        inventory.Add(Json::Object({{"itemId", offer.ProductId}, {"priceData", price}}));
    }
    return Json::Object({{"productInventory", std::move(inventory)}});
}

/// {"storeId", "purchaseData": {"language", "itemId"}}
Json StartPurchase(const Call& call) {
    RequireDesktopStore(call);
    const Json& item = call.RequireObject("purchaseData")["itemId"];
    const std::optional<StoreOffer> offer =
        item.IsString() ? ReadCatalogue(call).FindOffer(item.AsString(), "", "") : std::nullopt;
    if (!offer) {
        throw Refusal(404, Reason::MissingRecord, "The store does not sell this item");
    }
    const std::string orderId = Place(call, *offer);
    return Json::Object({{"resultCode", 0},
                         {"transactionId", orderId},
                         {"transactionSummary", Summary(orderId, ReadOwn(call, orderId), 0)}});
}

/// {"storeId", "transactionId", "transactionData": {"transId"}}: processed once the player has paid, and then never
/// again.
Json FinalizePurchase(const Call& call) {
    RequireDesktopStore(call);
    const std::string& orderId = call.RequireName("transactionId");
    if (call.RequireObject("transactionData")["transId"].AsString() != orderId) {
        throw BadArgument("transactionData");
    }
    const Order order = ReadOwn(call, orderId);
    if (order.State == Consumed) {
        throw Refusal(409, Reason::AlreadyConsumed, "This purchase has been finalised already");
    }
    const bool isPaid = order.State == Paid;
    if (isPaid) {
        SetState(call, orderId, Consumed);
    }
    const bool isTurnedDown = order.State == Declined || order.State == Cancelled;
    const int errorCode = isPaid ? 0 : isTurnedDown ? DeniedByPlayer : NotApproved;
    return Json::Object({{"processed", isPaid},
                         {"resultCode", isPaid ? 0 : errorCode},
                         {"transactionSummary", Summary(orderId, order, errorCode)}});
}

const Operation getSalesInventory("appStore/getSalesInventory", GetSalesInventory);
const Operation startPurchase("appStore/startPurchase", StartPurchase);
const Operation finalizePurchase("appStore/finalizePurchase", FinalizePurchase);

}  // namespace

}  // namespace Server
