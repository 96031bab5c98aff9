/*
 * Works out the no-ads offer, whether it may show, and how its contents read.
 */
#include "ui/menu/shop/no_ads_offer.h"

#include "config/remote/remote_settings_manager.h"
#include "core/localization/localization_system.h"
#include "save/storage/save_storage.h"

namespace Game {

std::shared_ptr<SaleV2> BuildNoAdsOffer(const RemoteSettingsManager& remoteSettings) {
    const std::optional<RemoteNoAdsSettings>& settings = remoteSettings.GetRemoteNoAdsSettings();
    // Each call makes a separate object; callers must check for null.
    return settings ? std::make_shared<SaleV2>(settings->GetNoAdsSaleV2()) : nullptr;
}

bool IsNoAdsOfferEligible(const ISaveStorage& save) {
    // A saved time of 0 means never seen. Otherwise an interstitial at 500 counts after an exit at
    // 400, but one at 400 does not.
    return save.GetNoAdsWindowLastShowTime() != 0 || save.GetLastInterstitialShownTime() > save.GetLastExitTime();
}

bool IsCoinsOnly(const PremiumProduct& product) {
    // The coins themselves are not looked at.
    return product.Boosters.empty() && product.Bonuses.empty() && product.EnergyHours == 0;
}

std::string NoAdsLivesText(const LocalizationSystem& localization, int energyHours, const std::string& dayKey,
                           const std::string& hourKey) {
    if (energyHours > 24) {
        // Whole days only: 48 hours give "2" and 36 give "1", while exactly 24 stay hours.
        return localization._(dayKey, {std::to_string(energyHours / 24)});
    }
    return localization._(hourKey, {std::to_string(energyHours)});
}

}  // namespace Game
