#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/prelude.h"

namespace Services {
class AppStoreService;
class IStoreSheet;
class SteamManager;
struct StoreLocale;
}  // namespace Services

namespace Game {

class CurrencyManager;
class LocalizationSystem;

/// The desktop store's client and its calls, over the run's backend client, played by the game's own server: the
/// purchases show on the game's payment sheet, priced for the player's region and language as the phone stores'
/// are. The client starts on desktop store builds only.
class SteamStoreClient final : public Service {
public:
    struct Settings {
        /// The game's application id on the desktop store.
        std::uint32_t SteamAppId = 0;
        /// The downloadable content that the desktop store reports as owned, for QA runs: the store's accounts hold
        /// none here.
        std::vector<std::uint32_t> OwnedDlc;

        void Describe(Fields& fields);
    };

    ~SteamStoreClient() override;

    Services::SteamManager& Steam() const { return *_steam; }
    Services::AppStoreService& AppStore() const { return *_appStore; }

private:
    void Construct() override;
    /// The player's currency and language, as the store prices for them.
    Services::StoreLocale Locale() const;

    std::unique_ptr<Services::SteamManager> _steam;
    std::unique_ptr<Services::AppStoreService> _appStore;

    Inject<Services::IStoreSheet> _sheet;
    Inject<CurrencyManager> _currencyManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<Settings> _settings;
};

}  // namespace Game
