#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/prelude.h"

namespace Services {
class AppStoreService;
class IStoreService;
class IStoreSheet;
class ServerStoreService;
class SteamManager;
}  // namespace Services

namespace Game {

class CurrencyManager;
class LocalizationSystem;

/// The clients of the stores that the game's own server plays, over the run's backend client: the phone stores'
/// service, and the desktop store's client with its calls. Both show their purchases on the game's payment sheet,
/// and price them for the player's region and language.
class StoreClients final : public Service {
public:
    struct Settings {
        /// The game's application id on the desktop store.
        std::uint32_t SteamAppId = 0;
        /// The downloadable content that the desktop store reports as owned, for QA runs: the store's accounts hold
        /// none here.
        std::vector<std::uint32_t> OwnedDlc;

        void Describe(Fields& fields);
    };

    ~StoreClients() override;

    Services::IStoreService& Store() const;
    Services::SteamManager& Steam() const { return *_steam; }
    Services::AppStoreService& AppStore() const { return *_appStore; }

private:
    void Construct() override;

    std::unique_ptr<Services::ServerStoreService> _store;
    std::unique_ptr<Services::SteamManager> _steam;
    std::unique_ptr<Services::AppStoreService> _appStore;

    Inject<Services::IStoreSheet> _sheet;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<CurrencyManager> _currencyManager;
    Inject<Settings> _settings;
};

}  // namespace Game
