/*
 * Turns the mediation SDK's events into a single result for one ad show. The base class listens
 * for impressions, and each derived class adds the show events of its own format. Failure, close
 * and reward all go through `Settle`, where the first one to arrive decides the result and later
 * ones change nothing. The listener must be owned by a `shared_ptr`, since `Settle` calls
 * `shared_from_this`.
 */
#include "ads/mediation/ad_listener.h"

#include "core/logging/log.h"

namespace Game {

namespace {

AdImpressionData ToImpressionData(const Services::MediationImpression& impression) {
    return {.auctionId = impression.AuctionId,
            .adUnit = impression.AdUnit,
            .country = impression.Country,
            .ab = impression.Ab,
            .segmentName = impression.SegmentName,
            .placement = impression.Placement,
            .adNetwork = impression.AdNetwork,
            .instanceName = impression.InstanceName,
            .instanceId = impression.InstanceId,
            .revenue = impression.Revenue,
            .precision = impression.Precision,
            .lifetimeRevenue = impression.LifetimeRevenue,
            .encryptedCPM = impression.EncryptedCpm,
            .conversionValue = impression.ConversionValue,
            .allData = impression.AllData};
}

}  // namespace

AdListener::AdListener(Services::IMediationSdk& sdk, Promise<AdShowResult> promise)
    : _sdk(sdk), _promise(std::move(promise)) {
    Events().ImpressionSucceeded.Add(this, &AdListener::OnImpressionSuccess);
}

AdListener::~AdListener() {
    Dispose();
}

// Removes the handlers of both formats, whichever the derived class added, with `this` as the key
// they were registered under. They hold a raw `this`, so none may stay registered after the
// listener is gone.
void AdListener::Dispose() {
    Services::MediationEvents& events = Events();
    events.ImpressionSucceeded.Remove(this);
    events.InterstitialShowFailed.Remove(this);
    events.InterstitialClosed.Remove(this);
    events.InterstitialShowSucceeded.Remove(this);
    events.RewardedVideoShowFailed.Remove(this);
    events.RewardedVideoClosed.Remove(this);
    events.RewardedVideoRewarded.Remove(this);
}

std::string_view AdListener::StateName() const {
    switch (_promise.GetState()) {
        case Engine::PromiseState::Resolved:
            return "Resolved";
        case Engine::PromiseState::Rejected:
            return "Rejected";
        case Engine::PromiseState::Pending:
            break;
    }
    return "Pending";
}

void AdListener::Settle(AdShowResult result) {
    if (!_promise.IsPending()) {
        return;
    }
    // Settling runs the show's continuations, which may drop this listener and start another show.
    const std::shared_ptr<AdListener> alive = shared_from_this();
    // Copies share one state, so resolving this one also settles `_promise`, while the call itself
    // does not run on a member of the listener.
    const Promise<AdShowResult> promise = _promise;
    promise.Resolve(result);
}

void AdListener::OnAdsDidError(const Services::MediationError& error) {
    Log::TraceFormat(GameLogTag::Ads, "IronSource: OnAdsDidError {0} - {1} ({2})", error.Code, error.Description,
                     StateName());
    // Filled in before `Settle`, because the continuations run inside it and may read the error.
    // An error that comes after the result is logged but leaves `LoadError` as it was.
    if (_promise.IsPending()) {
        LoadError = Torvane::AdError(std::to_string(error.Code), error.Description);
    }
    Settle(AdShowResult::Failed());
}

void AdListener::OnAdsDidClosed() {
    Log::TraceFormat(GameLogTag::Ads, "IronSource: OnAdsDidClosed ({0})", StateName());
    Settle(AdShowResult::Skipped());
}

void AdListener::OnAdsSuccessed() {
    // A successful start is only logged; the promise stays pending until the ad closes or fails.
    Log::TraceFormat(GameLogTag::Ads, "IronSource: OnAdsSuccessed ({0})", StateName());
}

void AdListener::OnAdsDidFinish(const Services::MediationPlacement& /*placement*/) {
    Log::TraceFormat(GameLogTag::Ads, "IronSource: OnAdsDidFinish ({0})", StateName());
    Settle(AdShowResult::Success());
}

void AdListener::OnImpressionSuccess(const Services::MediationImpression& impression) {
    Log::TraceFormat(GameLogTag::Ads, "IronSource: OnImpressionSuccess ({0})", StateName());
    // An impression never settles the show. It is recorded only while the promise is pending, and
    // a second one in that time replaces the first.
    if (_promise.IsPending()) {
        ImpressionData = ToImpressionData(impression);
    }
}

// These handlers settle only as failed or skipped: an interstitial that ran normally and was
// closed ends as `Skipped`.
InterstitialAdsListener::InterstitialAdsListener(Services::IMediationSdk& sdk, Promise<AdShowResult> promise)
    : AdListener(sdk, std::move(promise)) {
    Events().InterstitialShowFailed.Add(this, [this](const Services::MediationError& error) { OnAdsDidError(error); });
    Events().InterstitialClosed.Add(this, [this] { OnAdsDidClosed(); });
    Events().InterstitialShowSucceeded.Add(this, [this] { OnAdsSuccessed(); });
}

RewardedAdsListener::RewardedAdsListener(Services::IMediationSdk& sdk, Promise<AdShowResult> promise)
    : AdListener(sdk, std::move(promise)) {
    Events().RewardedVideoShowFailed.Add(this, [this](const Services::MediationError& error) { OnAdsDidError(error); });
    Events().RewardedVideoClosed.Add(this, [this] { OnAdsDidClosed(); });
    // The one event that settles as `Success`. When the reward comes before the close, the close
    // finds the promise settled and its `Skipped` is dropped.
    Events().RewardedVideoRewarded.Add(
        this, [this](const Services::MediationPlacement& placement) { OnAdsDidFinish(placement); });
}

}  // namespace Game
