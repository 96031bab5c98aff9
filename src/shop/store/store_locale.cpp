/*
 * Pairs the player's current currency with a language code made by lowering the name of the
 * language's enum value, so a value named RU gives "ru".
 */
#include "shop/store/store_locale.h"

#include "core/localization/localization_system.h"
#include "engine/data/enum.h"
#include "engine/data/strings.h"
#include "meta/currency/currency_manager.h"

namespace Game {

Services::StoreLocale CurrentStoreLocale(const CurrencyManager& currencyManager,
                                         const LocalizationSystem& localizationSystem) {
    return {.Currency = currencyManager.GetCurrentCurrency(),
            .Language = ToLower(EnumName(localizationSystem.CurrentLocalization()))};
}

}  // namespace Game
