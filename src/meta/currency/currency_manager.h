#pragma once

#include <map>

#include "core/prelude.h"
#include "meta/currency/currency_type.h"

namespace Game {

class RemoteSettingsManager;

/// Turns amounts in a store's currency into the reference currency of the rate tables, for revenue reports, and tells
/// the device's currency. The downloaded rates win over the designer's; each call asks for them afresh.
class CurrencyManager final : public Service {
public:
    struct CurrencyPair {
        CurrencyType Currency = CurrencyType::USD;
        float Rate = 1;  ///< Units per unit of the reference currency.

        void Describe(Fields& fields);
    };

    struct Settings {
        std::vector<CurrencyPair> CurrencyPairs;

        void Describe(Fields& fields);
    };

    /// The amount divided by the currency's rate; unchanged for a currency that neither table knows.
    float GetValue(CurrencyType currencyType, float count) const;
    /// The ISO code of the currency of the device's region.
    std::string GetCurrentCurrency() const;
    std::string GetCurrentCurrencySymbol() const;

private:
    void Construct() override;

    std::map<CurrencyType, float> _index;

    Inject<RemoteSettingsManager> _remoteSettingsManager;
    Inject<Settings> _settings;
};

}  // namespace Game
