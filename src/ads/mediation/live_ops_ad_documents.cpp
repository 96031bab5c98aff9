/*
 * Binds the members of the ad documents to the names under which they are stored, one `Describe`
 * per type. `AdData` names the lists, and the other types name the fields of their elements.
 * `LiveOpsAdClient` parses the service's answer through these descriptions, and the asset at the
 * end covers the copy in the settings. The strings are data keys: a member can be renamed if its
 * string stays, but a changed string no longer matches the stored documents.
 */
#include "ads/mediation/live_ops_ad_documents.h"

#include "engine/assets/record_asset.h"
#include "engine/data/fields.h"

namespace Game::LiveOps {

void BoosterReward::Describe(Fields& fields) {
    fields("unnyId", unnyId);
    fields("MinLevel", MinLevel);
    fields("FailCount", FailCount);
    fields("IntervalInLevels", IntervalInLevels);
    fields("HasCountInDay", HasCountInDay);
    fields("CountInDay", CountInDay);
    fields("Description", Description);
    fields("IsEnabled", IsEnabled);
    fields("HardLevelAccess", HardLevelAccess);
}

// The daily count keys carry a `Chest` prefix here, unlike `HasCountInDay` and `CountInDay` in the
// other documents.
void ChestReward::Describe(Fields& fields) {
    fields("unnyId", unnyId);
    fields("ChestHasCountInDay", ChestHasCountInDay);
    fields("ChestCountInDay", ChestCountInDay);
    fields("ChestCountInDayForPayers", ChestCountInDayForPayers);
    fields("Description", Description);
    fields("DoubleChestMinLevel", DoubleChestMinLevel);
    fields("DoubleChestLevelWithoutAds", DoubleChestLevelWithoutAds);
    fields("ChestIntervalInMinutes", ChestIntervalInMinutes);
    fields("ChestMinimumLevel", ChestMinimumLevel);
}

// One document holds the daily count for payers and for other players, whereas booster rewards are
// split into two documents by the references in `Configs`.
void DoubleReward::Describe(Fields& fields) {
    fields("unnyId", unnyId);
    fields("RewardTimeout", RewardTimeout);
    fields("IsEnabled", IsEnabled);
    fields("HasCountInDay", HasCountInDay);
    fields("Description", Description);
    fields("CountInDay", CountInDay);
    fields("CountInDayForPayers", CountInDayForPayers);
    fields("MinLevel", MinLevel);
}

// The key is plain `Timeout` here, but `RewardTimeout` in `DoubleReward` and `LifeTimeout` in
// `LifeReward`.
void ExtraTimeReward::Describe(Fields& fields) {
    fields("unnyId", unnyId);
    fields("Timeout", Timeout);
    fields("FailCount", FailCount);
    fields("MinLevel", MinLevel);
    fields("IntervalInLevels", IntervalInLevels);
    fields("CountInDay", CountInDay);
    fields("Description", Description);
    fields("IsEnabled", IsEnabled);
}

// `EachLevelMode` and `EachLevelPassed` are separate switches, each with its own minimum level,
// and their keys are easy to swap. `SkipFirstHour` is a number, not a switch.
void Interstitial::Describe(Fields& fields) {
    fields("unnyId", unnyId);
    fields("IsEnabled", IsEnabled);
    fields("EachLevelMode", EachLevelMode);
    fields("EachLevelModeMinLevel", EachLevelModeMinLevel);
    fields("Description", Description);
    fields("EachLevelPassed", EachLevelPassed);
    fields("InterstitialIntervalEnabled", InterstitialIntervalEnabled);
    fields("EachLevelPassedMinLevel", EachLevelPassedMinLevel);
    fields("MinimumLevel", MinimumLevel);
    fields("IntervalInLevels", IntervalInLevels);
    fields("SkipFirstHour", SkipFirstHour);
}

void LifeReward::Describe(Fields& fields) {
    fields("unnyId", unnyId);
    fields("LifeTimeout", LifeTimeout);
    fields("HasCountInDay", HasCountInDay);
    fields("CountInDay", CountInDay);
    fields("CountInDayForPayers", CountInDayForPayers);
    fields("Description", Description);
}

// Holds ids, not documents. Boosters, interstitials and extra time have separate references for
// payers and non-payers; life, chest and double rewards have one for both. An id without a match
// gives a null document, which `ReadField` reads as zero.
void Configs::Describe(Fields& fields) {
    fields("unnyId", unnyId);
    fields("unnyIdLifeReward", unnyIdLifeReward);
    fields("unnyIdNonPayersBoosterReward", unnyIdNonPayersBoosterReward);
    fields("unnyIdPayersBoosterReward", unnyIdPayersBoosterReward);
    fields("unnyIdChestReward", unnyIdChestReward);
    fields("unnyIdNonPayersInterstitial", unnyIdNonPayersInterstitial);
    fields("unnyIdPayersInterstitial", unnyIdPayersInterstitial);
    fields("unnyIdDoubleReward", unnyIdDoubleReward);
    fields("unnyIdNonPayersExtraTimeReward", unnyIdNonPayersExtraTimeReward);
    fields("unnyIdPayersExtraTimeReward", unnyIdPayersExtraTimeReward);
    fields("Description", Description);
}

void Segmentation::Describe(Fields& fields) {
    fields("unnyId", unnyId);
    fields("unnyIdConfig", unnyIdConfig);
    fields("unnyIdConditions", unnyIdConditions);
    fields("Description", Description);
}

// A new list has to be added here and to the kinds that `LiveOpsAdClient::OnBalancyInitialized`
// requests, or it is not filled from the service.
void AdData::Describe(Fields& fields) {
    fields("Segmentations", Segmentations);
    fields("AdConfigs", AdConfigs);
    fields("BoosterRewards", BoosterRewards);
    fields("ChestRewards", ChestRewards);
    fields("DoubleRewards", DoubleRewards);
    fields("ExtraTimeRewards", ExtraTimeRewards);
    fields("Interstitials", Interstitials);
    fields("LifeRewards", LifeRewards);
}

// A const at namespace scope has internal linkage, so other source files cannot refer to this
// object by name.
const RecordAsset<AdData> adDataAsset("settings/ads/*");

}  // namespace Game::LiveOps
