/*
 * Shapes the game's analytics for the attribution service. Events pass through the generic base
 * class to LogEventInternal, which turns their values into text and sends them. Purchases and the
 * install's referrer go to the kit directly. The revenue counter works from totals and a mark in
 * the active save, so its progress lasts between runs as far as the save does. The kit is
 * optional, and the methods that use it test for it first.
 */
#include "analytics/providers/appsflyer/apps_flyer_analytics_system.h"

#include <algorithm>
#include <cmath>

#include "ads/mediation/ad_signal.h"
#include "analytics/analytics_event_kind.h"
#include "analytics/providers/appsflyer/apps_flyer_tracker_callbacks.h"
#include "analytics/providers/googleplay/google_play_install_referrer.h"
#include "analytics/revenue_event_data.h"
#include "core/logging/log.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "save/storage/save_storage.h"
#include "services/analytics/appsflyer/apps_flyer_sdk.h"

namespace Game {

namespace {

constexpr int MilestoneLevels[] = {1, 5, 10, 15, 20, 25, 30, 45};
constexpr int EveryMilestoneLevel = 30;
constexpr int RewardedMilestones[] = {5, 10, 15, 20};
constexpr int EveryRewardedMilestone = 5;
constexpr double RevenueStep = 0.1;
constexpr int MaxRevenueStepsAtOnce = 10;
/// A float total such as 0.3 lies a hair below three steps; that hair is not the player's money.
constexpr double StepTolerance = 1e-6;

/// The declared kinds that this service does not take.
constexpr std::string_view DroppedKinds[] = {"storage_life_used"};

// Level 45 counts only through the list, and level 60 only through the division, as 60 % 30 is 0.
// The test for a number above zero keeps level 0 out, which would divide evenly too.
bool IsMilestoneLevel(int levelNumber) {
    return std::ranges::find(MilestoneLevels, levelNumber) != std::end(MilestoneLevels) ||
           (levelNumber > 0 && levelNumber % EveryMilestoneLevel == 0);
}

}  // namespace

void AppsFlyerAnalyticsSystem::Track(const TrackedEvent& event) {
    TrackUnless(event, DroppedKinds);
}

void AppsFlyerAnalyticsSystem::DefiniteLevelWon(int levelNumber) {
    if (IsMilestoneLevel(levelNumber)) {
        LogEvent(Format("level_{0}_won", levelNumber), nullptr);
    }
}

void AppsFlyerAnalyticsSystem::LevelAchieved(int levelNumber) {
    LogEvent("af_level_achieved", Json::Object({{"af_level", levelNumber}}));
}

void AppsFlyerAnalyticsSystem::AdRewardedVideoWatched(const AdSignal& /*adSignal*/, int count) {
    // One video can send up to three events. A count of 10 sends "ad_rewarded_watched_10", the
    // "plus5" event and the plain one; 25 sends the last two, since it is not in the list; 7 sends
    // only the plain one.
    if (std::ranges::find(RewardedMilestones, count) != std::end(RewardedMilestones)) {
        LogEvent(Format("ad_rewarded_watched_{0}", count), nullptr);
    }
    if (count % EveryRewardedMilestone == 0) {
        LogEvent("ad_rewarded_watched_plus5", nullptr);
    }
    LogEvent("ad_rewarded_video", nullptr);
}

void AppsFlyerAnalyticsSystem::AdInterstitialWatched(EAdType /*adType*/, EAdPlacement /*adPlacement*/,
                                                     const AdImpressionData* /*impressionData*/) {
    LogEvent("ad_interstitial", nullptr);
}

// Revenue

std::string AppsFlyerAnalyticsSystem::GetAppsFlyerId() const {
    return _appsFlyer ? _appsFlyer->GetAppsFlyerId() : std::string();
}

void AppsFlyerAnalyticsSystem::TrySendAfRevenue10Cents() {
    ISaveStorage* found = ActiveSave();
    if (!found) {
        return;
    }
    ISaveStorage& save = *found;
    const double total = static_cast<double>(save.GetTotalRevenue()) + save.GetTotalAdsRevenue();
    // The mark is the total up to which revenue has been reported. With 1.2 in total and a mark of
    // 0.9 the quotient may come out just under 3, and the tolerance lifts it so that floor gives
    // three steps.
    const int steps = static_cast<int>(std::floor((total - save.GetAfTrackRevenue()) / RevenueStep + StepTolerance));
    // Below one full step the mark stays where it is, so small sums add up over several calls:
    // from a mark of 0, three gains of 0.04 give one event at the third, when the total is 0.12.
    if (steps <= 0) {
        return;
    }
    // A jump from 0 to 2.5 makes 25 steps, of which ten are sent.
    for (int step = 0; step < std::min(steps, MaxRevenueStepsAtOnce); ++step) {
        LogEvent("revenue_10cents", nullptr);
    }
    // Steps beyond ten are not carried over.
    save.SetAfTrackRevenue(total);
}

void AppsFlyerAnalyticsSystem::LogRevenue(const RevenueEventData& revenueEventData) {
    if (!_appsFlyer) {
        return;
    }
    const BuyResultArgs& purchase = revenueEventData.BuyResultArgs;
    const float price = static_cast<float>(purchase.Price);
    // The key ends in a blank, and the service's reports read it so.
    const Json additional = Json::Object({{"revenue_local ", Format("{0}", price * revenueEventData.Coefficient)}});
    // The price goes out as text together with the name of its currency, and the tracker callbacks
    // are passed along to hear how the validation ended.
    _appsFlyer->ValidateAndSendInAppPurchase(_publicKey, purchase.Signature, purchase.Payload, Format("{0}", price),
                                             EnumName(purchase.CurrencyType), additional, _trackerCallbacks.Get());
}

// The install

void AppsFlyerAnalyticsSystem::FirstInteractionLoaded() {
    Log::Trace(GameLogTag::Analytics, "AppsFlyer: Install detected, try to get InstallReferrer info");
    // The success callback captures this provider, so the provider must still be alive when it
    // runs. The referrer is attached to the kit as additional data, with both times as text; on
    // failure there is only a log line.
    GooglePlayInstallReferrer::GetInstallInfo(
        [this](const GooglePlayInstallReferrerDetails& details) {
            Log::Trace(GameLogTag::Analytics,
                       "AppsFlyer: InstallReferrer info received. \ninstallReferrer: " + details.InstallReferrer +
                           ",\n" + Format("clickTime: {0},\n", details.ReferrerClickTimestampSeconds) +
                           Format("installBegin: {0}", details.InstallBeginTimestampSeconds));
            if (_appsFlyer) {
                _appsFlyer->SetAdditionalData(
                    Json::Object({{"gp_referrer", details.InstallReferrer},
                                  {"gp_click_time", Format("{0}", details.ReferrerClickTimestampSeconds)},
                                  {"gp_install_begin", Format("{0}", details.InstallBeginTimestampSeconds)}}));
            }
        },
        [] { Log::Trace(GameLogTag::Analytics, "AppsFlyer: InstallReferrer info not received, some error occured"); });
}

// To the service

void AppsFlyerAnalyticsSystem::LogEventInternal(const std::string& eventName, const Json* parameters) {
    if (!_appsFlyer) {
        return;
    }
    Json values = Json::Object();
    if (parameters) {
        for (const JsonMember& member : parameters->Members()) {
            // The level number from LevelAchieved therefore leaves as text and not as a number,
            // while a null stays null instead of being turned into text.
            values.Set(member.Key, member.Value.IsNull() ? Json() : Json(member.Value.ToText()));
        }
    }
    _appsFlyer->SendEvent(eventName, values);
}

}  // namespace Game
