#pragma once

#include "services/store/server_store_service.h"

namespace Game {

class CurrencyManager;
class LocalizationSystem;

/// The currency and the language in which the store gives its prices and names.
Services::StoreLocale CurrentStoreLocale(const CurrencyManager& currencyManager,
                                         const LocalizationSystem& localizationSystem);

}  // namespace Game
