/*
 * Turns the backend's JSON answers into typed records and looks up currency symbols and cultures.
 * TryParse comes first and keeps the "data" object in the record; the two TryGet methods later
 * read the inventory or the transaction summary from that object. Unreadable input is logged and
 * reported as false, so no exception from a malformed inventory reaches the caller.
 */
#include "shop/store/steam_helper.h"

#include <stdexcept>

#include "core/logging/log.h"

namespace Game {

namespace {

using Engine::Json;
using Info = SteamHelper::BrainCloudSteamResponseInfo;

std::optional<std::string> OptionalText(const Json& value) {
    return value.IsString() ? std::optional(value.AsString()) : std::nullopt;
}

/// Hundredths, as the store gives them.
double FromHundredths(const Json& value) {
    // The exception is caught in TryGetProductInventory, where a single bad price rejects the
    // whole inventory.
    if (!value.IsNumber()) {
        throw std::runtime_error("A price is not a number");
    }
    // 499 becomes 4.99.
    return value.AsDouble() / 100;
}

}  // namespace

// False has two meanings, told apart by info: empty when the answer is unreadable, filled when it
// was read but its status is not 200. In the second case the caller can still report the status,
// the result code and the error text.
bool Info::TryParse(std::string_view json, std::optional<Info>& info) {
    info.reset();
    const std::optional<Json> response = Json::TryParse(json);
    if (!response || !response->IsObject() || !(*response)["data"].IsObject()) {
        Log::TraceException(std::runtime_error("The desktop store's answer cannot be read: " + std::string(json)));
        return false;
    }
    const Json& data = (*response)["data"];
    Info parsed;
    parsed.Status = (*response)["status"].AsInt(0);
    parsed.Data = data;
    parsed.Processed = data["processed"].AsBool(false);
    // A missing or non-integer code becomes -1 and not 0, since IsResultCodeOk would take 0 for
    // success.
    parsed.ResultCode = data["resultCode"].IsInteger() ? data["resultCode"].AsInt() : -1;
    parsed.ErrorMessage = OptionalText(data["errorMessage"]);
    parsed.TransactionId = OptionalText(data["transactionId"]);
    info = std::move(parsed);
    return info->Status == 200;
}

bool Info::TryGetProductInventory(std::map<std::string, PriceData>& products) const {
    products.clear();
    // All or nothing: whatever goes wrong in an entry, the handler below empties the map, so a
    // caller never sees half an inventory.
    try {
        const Json& inventory = Data["productInventory"];
        if (!inventory.IsArray()) {
            throw std::runtime_error("The desktop store's answer has no product inventory");
        }
        for (const Json& entry : inventory.Items()) {
            const Json& price = entry["priceData"];
            const PriceData data{.Price = FromHundredths(price["price"]),
                                 .ReferencePrice = FromHundredths(price["referencePrice"]),
                                 .SteamId = price["itemId"].AsString(),
                                 .Currency = price["currency"].AsString()};
            // emplace does not overwrite, so a second entry with the same name is noticed here
            // instead of silently replacing the first price.
            if (!products.emplace(entry["itemId"].AsString(), data).second) {
                throw std::runtime_error("The desktop store's inventory names " + entry["itemId"].AsString() +
                                         " twice");
            }
        }
        return true;
    } catch (const std::exception& error) {
        Log::TraceException(error);
        products.clear();
        return false;
    }
}

bool Info::TryGetTransactionSummary(TransactionSummary& summary) const {
    summary = {};
    const Json& found = Data["transactionSummary"];
    // Null passes and ends in an empty summary with code 0 and the result true; only a value of
    // another kind, such as a text or a number, is an error.
    if (!found.IsObject() && !found.IsNull()) {
        Log::TraceException(std::runtime_error("The desktop store's transaction summary cannot be read"));
        return false;
    }
    summary.OrderId = found["params"]["orderid"].AsString();
    summary.TransId = found["params"]["transid"].AsString();
    summary.SteamErrorCode = found["error"]["errorcode"].AsInt(0);
    return true;
}

std::string SteamHelper::CurrencySymbol(std::string_view currency) {
    if (currency.empty()) {
        Log::TraceError(GameLogTag::Manager, "SteamUtils.CurrencySymbol: currency is null or empty");
        return "";
    }
    const std::optional<Engine::Culture> culture = Engine::Culture::ForCurrency(currency);
    // A currency without a matching culture is shown by its code, so a price still names its
    // currency.
    return culture ? culture->GetCurrencySymbol() : std::string(currency);
}

Engine::Culture SteamHelper::CurrencyCulture(std::string_view currency, std::string_view defaultCulture) {
    // The argument of value_or is evaluated in any case, so the default culture is built even when
    // the currency has one of its own.
    return Engine::Culture::ForCurrency(currency).value_or(Engine::Culture(defaultCulture));
}

}  // namespace Game
