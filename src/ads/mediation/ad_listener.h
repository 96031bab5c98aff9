#pragma once

#include <memory>
#include <optional>

#include "ads/mediation/ad_error.h"
#include "ads/mediation/ad_impression_data.h"
#include "ads/mediation/ad_show_result.h"
#include "core/prelude.h"
#include "engine/async/promise.h"
#include "engine/base/owner.h"
#include "services/ads/mediation/mediation_sdk.h"

namespace Game {

/// Listens to the mediation service's events of one show and settles its promise with the first event that decides
/// it; later events of the show are only traced. Dropping it stops the listening.
///
/// The owner may drop it from inside one of its own handlers (a show that starts the next one), so every handler keeps
/// it, and its promise, alive until it returns: hold it in a `std::shared_ptr`.
class AdListener : public Engine::Owner, public std::enable_shared_from_this<AdListener> {
public:
    AdListener(Services::IMediationSdk& sdk, Promise<AdShowResult> promise);
    ~AdListener() override;

    /// Stops listening.
    virtual void Dispose();
    virtual void OnAdsDidError(const Services::MediationError& error);
    virtual void OnAdsDidClosed();
    virtual void OnAdsSuccessed();
    virtual void OnAdsDidFinish(const Services::MediationPlacement& placement);
    void OnImpressionSuccess(const Services::MediationImpression& impression);

    std::optional<AdImpressionData> ImpressionData;
    std::optional<Torvane::AdError> LoadError;

protected:
    Services::MediationEvents& Events() { return _sdk.GetEvents(); }

private:
    /// The promise's state, for the traces.
    std::string_view StateName() const;
    void Settle(AdShowResult result);

    Services::IMediationSdk& _sdk;
    Promise<AdShowResult> _promise;
};

/// The listener of an interstitial show.
class InterstitialAdsListener final : public AdListener {
public:
    InterstitialAdsListener(Services::IMediationSdk& sdk, Promise<AdShowResult> promise);
};

/// The listener of a rewarded-video show.
class RewardedAdsListener final : public AdListener {
public:
    RewardedAdsListener(Services::IMediationSdk& sdk, Promise<AdShowResult> promise);
};

}  // namespace Game
