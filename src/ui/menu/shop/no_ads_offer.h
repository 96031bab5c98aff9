#pragma once

#include <memory>
#include <string>

#include "shop/sale_v2.h"

namespace Game {

class LocalizationSystem;
class RemoteSettingsManager;
class ISaveStorage;

/// The no-ads offer of the remote settings, built anew; none without the settings or their offer.
std::shared_ptr<SaleV2> BuildNoAdsOffer(const RemoteSettingsManager& remoteSettings);

/// Whether the shop offers it to a player who has never paid: once the no-ads window has been seen, or once an
/// interstitial has shown since the last exit.
bool IsNoAdsOfferEligible(const ISaveStorage& save);

/// Nothing but coins: no booster, no bonus and no lives.
bool IsCoinsOnly(const PremiumProduct& product);

/// The lives of an offer, in days above a day and else in hours, each key's "{0}" filled with the number.
std::string NoAdsLivesText(const LocalizationSystem& localization, int energyHours, const std::string& dayKey,
                           const std::string& hourKey);

}  // namespace Game
