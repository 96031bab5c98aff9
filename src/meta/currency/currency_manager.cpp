/*
 * Converts amounts by dividing them by a rate, looked up first in the downloaded table and then in
 * an index built once from the designer's pairs. The device's currency code and symbol come from a
 * culture built anew at each call.
 */
#include "meta/currency/currency_manager.h"

#include "config/remote/remote_currency_settings.h"
#include "config/remote/remote_settings_manager.h"
#include "core/platform/country_helper.h"
#include "engine/data/culture.h"
#include "engine/data/fields.h"

namespace Game {

namespace {

Culture DeviceCulture() {
    return Culture(CountryHelper::SystemLanguageToLocaleCode() + "-" + CountryHelper::GetCountryCode());
}

}  // namespace

void CurrencyManager::CurrencyPair::Describe(Fields& fields) {
    fields("Currency", Currency);
    fields("Rate", Rate);
}

void CurrencyManager::Settings::Describe(Fields& fields) {
    fields("CurrencyPairs", CurrencyPairs);
}

void CurrencyManager::Construct() {
    for (const CurrencyPair& pair : _settings->CurrencyPairs) {
        // If a currency is listed twice, the later pair's rate replaces the earlier one.
        _index[pair.Currency] = pair.Rate;
    }
}

float CurrencyManager::GetValue(CurrencyType currencyType, float count) const {
    if (const auto& remote = _remoteSettingsManager->GetCurrencySettings()) {
        // A downloaded table that lacks the currency falls through to the designer's rate. With a
        // rate of 4, an amount of 10 becomes 2.5.
        if (const auto rate = remote->Currencies.find(currencyType); rate != remote->Currencies.end()) {
            return count / rate->second;
        }
    }
    if (const auto rate = _index.find(currencyType); rate != _index.end()) {
        return count / rate->second;
    }
    return count;
}

std::string CurrencyManager::GetCurrentCurrency() const {
    return DeviceCulture().GetCurrencyCode();
}

std::string CurrencyManager::GetCurrentCurrencySymbol() const {
    return DeviceCulture().GetCurrencySymbol();
}

}  // namespace Game
