/*
 * Answers each setting of the booster, extra-time and interstitial ads by looking its document up
 * again at the moment of the call. A getter calls the virtual lookup of its group, the payer or
 * non-payer subclass picks the id from the configs, the client finds the document, and `ReadField`
 * takes one member out of it. Nothing is cached, so two getters called in a row do two lookups.
 */
#include "ads/mediation/ad_reward_views.h"

#include "ads/mediation/live_ops_ad_client.h"

namespace Game {

// Booster reward

const LiveOps::BoosterReward* NonPayersAdBoosterReward::BoosterReward() const {
    // The id is all that differs between the two audiences; the booster getters below are shared
    // through the virtual call.
    return _client.FindBoosterReward(_configs.unnyIdNonPayersBoosterReward);
}

const LiveOps::BoosterReward* PayersAdBoosterReward::BoosterReward() const {
    return _client.FindBoosterReward(_configs.unnyIdPayersBoosterReward);
}

std::string AdBoosterReward::Description() const {
    return LiveOps::ReadField(BoosterReward(), &LiveOps::BoosterReward::Description);
}

// `AdSystem::IsAdBoosterRewardReadyToShow` asks this first; false ends the check before another
// booster field is read.
bool AdBoosterReward::AdBoosterRewardEnabled() const {
    return LiveOps::ReadField(BoosterReward(), &LiveOps::BoosterReward::IsEnabled);
}

// An exclusive bound on the level's `Hard`: with 2 here, levels of `Hard` 0 and 1 qualify.
int AdBoosterReward::AdBoosterRewardHardLevelAccess() const {
    return LiveOps::ReadField(BoosterReward(), &LiveOps::BoosterReward::HardLevelAccess);
}

// Exclusive: with 10 here the booster ad starts at level 11.
int AdBoosterReward::AdBoosterRewardMinLevel() const {
    return LiveOps::ReadField(BoosterReward(), &LiveOps::BoosterReward::MinLevel);
}

// An exclusive upper bound: with 3 here, 0, 1 or 2 fails pass and the third fail ends the offer.
int AdBoosterReward::AdBoosterRewardFailCount() const {
    return LiveOps::ReadField(BoosterReward(), &LiveOps::BoosterReward::FailCount);
}

// Divides the save's count of low-difficulty levels: with 3, counts 0, 3 and 6 pass; with 0, just
// count 0 does.
int AdBoosterReward::AdBoosterRewardIntervalInLevels() const {
    return LiveOps::ReadField(BoosterReward(), &LiveOps::BoosterReward::IntervalInLevels);
}

// False lifts the daily limit, and `AdBoosterRewardCountInDay` is then not consulted.
bool AdBoosterReward::AdBoosterRewardHasCountInDay() const {
    return LiveOps::ReadField(BoosterReward(), &LiveOps::BoosterReward::HasCountInDay);
}

int AdBoosterReward::AdBoosterRewardCountInDay() const {
    return LiveOps::ReadField(BoosterReward(), &LiveOps::BoosterReward::CountInDay);
}

// Extra time

const LiveOps::ExtraTimeReward* NonPayersAdExtraTimeReward::ExtraTimeReward() const {
    return _client.FindExtraTimeReward(_configs.unnyIdNonPayersExtraTimeReward);
}

const LiveOps::ExtraTimeReward* PayersAdExtraTimeReward::ExtraTimeReward() const {
    return _client.FindExtraTimeReward(_configs.unnyIdPayersExtraTimeReward);
}

std::string AdExtraTimeReward::Description() const {
    return LiveOps::ReadField(ExtraTimeReward(), &LiveOps::ExtraTimeReward::Description);
}

bool AdExtraTimeReward::AdExtraTimeRewardEnabled() const {
    return LiveOps::ReadField(ExtraTimeReward(), &LiveOps::ExtraTimeReward::IsEnabled);
}

// Compared with elapsed seconds; the wait must be strictly longer than this.
double AdExtraTimeReward::AdExtraTimeTimeout() const {
    return LiveOps::ReadField(ExtraTimeReward(), &LiveOps::ExtraTimeReward::Timeout);
}

int AdExtraTimeReward::AdExtraTimeFailCount() const {
    return LiveOps::ReadField(ExtraTimeReward(), &LiveOps::ExtraTimeReward::FailCount);
}

// Inclusive, unlike the booster's minimum level: with 10 here, level 10 already qualifies.
int AdExtraTimeReward::AdExtraTimeMinLevel() const {
    return LiveOps::ReadField(ExtraTimeReward(), &LiveOps::ExtraTimeReward::MinLevel);
}

int AdExtraTimeReward::AdExtraTimeIntervalInLevels() const {
    return LiveOps::ReadField(ExtraTimeReward(), &LiveOps::ExtraTimeReward::IntervalInLevels);
}

// No on/off switch goes with this cap, so 0 blocks extra-time ads for the whole day.
int AdExtraTimeReward::AdExtraTimeCountInDay() const {
    return LiveOps::ReadField(ExtraTimeReward(), &LiveOps::ExtraTimeReward::CountInDay);
}

// Interstitial

const LiveOps::Interstitial* NonPayersAdInterstitial::Interstitial() const {
    return _client.FindInterstitial(_configs.unnyIdNonPayersInterstitial);
}

const LiveOps::Interstitial* PayersAdInterstitial::Interstitial() const {
    return _client.FindInterstitial(_configs.unnyIdPayersInterstitial);
}

std::string AdInterstitial::Description() const {
    return LiveOps::ReadField(Interstitial(), &LiveOps::Interstitial::Description);
}

bool AdInterstitial::AdInterstitialEnabled() const {
    return LiveOps::ReadField(Interstitial(), &LiveOps::Interstitial::IsEnabled);
}

bool AdInterstitial::IsAdInterstitialInterval() const {
    return LiveOps::ReadField(Interstitial(), &LiveOps::Interstitial::InterstitialIntervalEnabled);
}

int AdInterstitial::AdInterstitialMinimumLevel() const {
    return LiveOps::ReadField(Interstitial(), &LiveOps::Interstitial::MinimumLevel);
}

int AdInterstitial::AdInterstitialIntervalInLevels() const {
    return LiveOps::ReadField(Interstitial(), &LiveOps::Interstitial::IntervalInLevels);
}

// Compared with the hours since the profile was created: with 1, a profile half an hour old gets
// no interstitial.
int AdInterstitial::AdInterstitialSkipFirstHour() const {
    return LiveOps::ReadField(Interstitial(), &LiveOps::Interstitial::SkipFirstHour);
}

bool AdInterstitial::AdInterstitialEachLevelMode() const {
    return LiveOps::ReadField(Interstitial(), &LiveOps::Interstitial::EachLevelMode);
}

int AdInterstitial::AdInterstitialEachLevelModeMinLevel() const {
    return LiveOps::ReadField(Interstitial(), &LiveOps::Interstitial::EachLevelModeMinLevel);
}

// Counts just after a victory, while `AdInterstitialEachLevelMode` also covers play and game over.
bool AdInterstitial::AdInterstitialEachLevelPassed() const {
    return LiveOps::ReadField(Interstitial(), &LiveOps::Interstitial::EachLevelPassed);
}

int AdInterstitial::AdInterstitialEachLevelPassedMinLevel() const {
    return LiveOps::ReadField(Interstitial(), &LiveOps::Interstitial::EachLevelPassedMinLevel);
}

}  // namespace Game
