/*
 * Ties the per-platform ad settings to their names in the data, with the placement names nested
 * one level down.
 */
#include "ads/mediation/mediation_settings.h"

#include "engine/data/fields.h"

namespace Game {

// The strings are the names handed to `fields`, separate from the member names: renaming a member
// leaves them unchanged.
void MediationPlatformSettings::AdPlacementSettings::Describe(Fields& fields) {
    fields("AdDoubleRewardPlacement", AdDoubleRewardPlacement);
    fields("AdEnergyPlacement", AdEnergyPlacement);
    fields("AdChestPlacement", AdChestPlacement);
    fields("AdExtraTimePlacement", AdExtraTimePlacement);
    fields("AdInterstitialPlacement", AdInterstitialPlacement);
    fields("AdChestDoubleRewardPlacement", AdChestDoubleRewardPlacement);
    fields("AdBoosterRewardPlacement", AdBoosterRewardPlacement);
}

void MediationPlatformSettings::Describe(Fields& fields) {
    fields("Platform", _platform);
    fields("GameId", _gameId);
    fields("AdPlacements", _adPlacements);
    fields("GoogleAdAppId", _googleAdAppId);
}

}  // namespace Game
