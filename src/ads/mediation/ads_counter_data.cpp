/*
 * Maps the daily ad counters and their window start to named fields, and renders them as one line
 * of text.
 */
#include "ads/mediation/ads_counter_data.h"

#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/time_span.h"

namespace Game {

void AdsCounterData::Describe(Fields& fields) {
    fields("LastSessionStart", LastSessionStart);
    fields("AdChestCount", AdChestCount);
    fields("AdDoubleRewardCount", AdDoubleRewardCount);
    fields("AdBoosterCount", AdBoosterCount);
    fields("AdEnergyRewardCount", AdEnergyRewardCount);
}

std::string AdsCounterData::ToString() const {
    // `LastSessionStart` is in seconds: 3,888,036,000 is 45000 days of 86,400 plus 36,000, shown
    // as 45000.10:00:00.
    return Format("AdChest {0}; AdDoubleReward {1}; AdBooster {2}; AdEnergyRewardCount {3}; LastSessionStart: {4}",
                  AdChestCount, AdDoubleRewardCount, AdBoosterCount, AdEnergyRewardCount,
                  TimeSpan::FromSeconds(LastSessionStart).ToString());
}

}  // namespace Game
