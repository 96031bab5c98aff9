/*
 * Builds the phone stores' service, the desktop store's manager and that manager's call service
 * over one backend client. Construct fills the three pointers that the accessors dereference, so
 * it must run before them. The objects are made on every build, and only the desktop manager's
 * start depends on the build.
 */
#include "shop/store/store_clients.h"

#include "backend/startup/brain_cloud_initializer.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "engine/data/fields.h"
#include "meta/currency/currency_manager.h"
#include "services/store/app_store_service.h"
#include "services/store/server_store_service.h"
#include "services/store/steam_manager.h"

namespace Game {

void StoreClients::Settings::Describe(Fields& fields) {
    fields("SteamAppId", SteamAppId);
    fields("OwnedDlc", OwnedDlc);
}

StoreClients::~StoreClients() = default;

void StoreClients::Construct() {
    Services::IBackendClient* backend = BrainCloudInitializer::Wrapper;
    if (!backend) {
        throw std::logic_error("StoreClients: there is no backend client");
    }
    const auto locale = [this] {
        // Russian gives "ru" and every other language gives "en". Language and currency are asked
        // for at each call, so both follow later changes.
        const bool isRussian = _localizationSystem->CurrentLocalization() == ELanguage::RU;
        return Services::StoreLocale{.Currency = _currencyManager->GetCurrentCurrency(),
                                     .Language = isRussian ? "ru" : "en"};
    };
    _store = std::make_unique<Services::ServerStoreService>(*backend, *_sheet, locale);
    _steam = std::make_unique<Services::SteamManager>(*backend, *_sheet, locale, _settings->SteamAppId);
    _steam->SetOwnedDlc(_settings->OwnedDlc);
    _appStore = std::make_unique<Services::AppStoreService>(*backend, *_steam);
    if (Configs::Get().IsSteam) {
        _steam->Initialize();
    }
}

Services::IStoreService& StoreClients::Store() const {
    return *_store;
}

}  // namespace Game
