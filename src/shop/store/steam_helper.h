#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/culture.h"
#include "engine/data/json.h"

namespace Game {

/// What the desktop store front reads of the backend's answers to the desktop store's calls, and two currency
/// look-ups.
struct SteamHelper {
    /// A product's price in the player's currency and in US dollars. The store gives them in hundredths.
    struct PriceData {
        double Price = 0;
        double ReferencePrice = 0;
        /// The desktop store's id of the item.
        std::string SteamId;
        /// ISO 4217.
        std::string Currency;
    };

    struct TransactionSummary {
        std::string OrderId;
        std::string TransId;
        int SteamErrorCode = 0;
    };

    /// One answer of the backend: its status at the top, the rest from its "data".
    class BrainCloudSteamResponseInfo {
    public:
        /// The record, even when the status is not 200; true only when it is. An answer that cannot be read is
        /// logged and gives false with no record.
        static bool TryParse(std::string_view json, std::optional<BrainCloudSteamResponseInfo>& info);

        bool IsResultCodeOk() const { return ResultCode == 0; }
        /// From product name to price; false, logged, when the inventory is missing, unreadable or names an item
        /// twice.
        bool TryGetProductInventory(std::map<std::string, PriceData>& products) const;
        /// False, logged, with an empty summary when it cannot be read; a missing part is left empty (0 for the code).
        bool TryGetTransactionSummary(TransactionSummary& summary) const;

        int Status = 0;
        Engine::Json Data;
        bool Processed = false;
        int ResultCode = -1;
        std::optional<std::string> ErrorMessage;
        std::optional<std::string> TransactionId;
    };

    /// The symbol that the first culture of a region paying in it writes; the code itself when there is none.
    static std::string CurrencySymbol(std::string_view currency);
    /// The first culture of a region paying in it, or the default one.
    static Engine::Culture CurrencyCulture(std::string_view currency, std::string_view defaultCulture);
};

}  // namespace Game
