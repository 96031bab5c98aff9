/*
 * Builds the desktop store's manager and its call service over the run's backend client, then
 * starts the manager on desktop store builds. Construct has to run before the accessors, which
 * dereference both pointers.
 */
#include "shop/store/steam_store_client.h"

#include "backend/startup/brain_cloud_initializer.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "engine/data/fields.h"
#include "meta/currency/currency_manager.h"
#include "services/store/app_store_service.h"
#include "services/store/steam_manager.h"
#include "shop/store/store_locale.h"

namespace Game {

void SteamStoreClient::Settings::Describe(Fields& fields) {
    fields("SteamAppId", SteamAppId);
    fields("OwnedDlc", OwnedDlc);
}

SteamStoreClient::~SteamStoreClient() = default;

void SteamStoreClient::Construct() {
    Services::IBackendClient* backend = BrainCloudInitializer::Wrapper;
    if (!backend) {
        throw std::logic_error("SteamStoreClient: there is no backend client");
    }
    // The manager comes first because the app store service's constructor is given it. The lambda
    // works out the player's locale whenever it is called, not here.
    _steam =
        std::make_unique<Services::SteamManager>(*backend, *_sheet, [this] { return Locale(); }, _settings->SteamAppId);
    _steam->SetOwnedDlc(_settings->OwnedDlc);
    _appStore = std::make_unique<Services::AppStoreService>(*backend, *_steam);
    if (Configs::Get().IsSteam) {
        _steam->Initialize();
    }
}

Services::StoreLocale SteamStoreClient::Locale() const {
    return CurrentStoreLocale(*_currencyManager, *_localizationSystem);
}

}  // namespace Game
