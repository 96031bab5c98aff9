#pragma once

#include "analytics/providers/appsflyer/apps_flyer_analytics_system.h"
#include "services/analytics/firebase/firebase_sdk.h"

namespace Game {

class SDKAvailabilityManager;

/// App analytics and crash reports. The same thinned stream as the attribution service's, an "ad_impression" with the
/// revenue of every watched ad, a few user properties, and the crash-report keys and caught exceptions. Nothing at all
/// when the server's switch for it is off, and nothing until its kit has found its libraries; what comes before is
/// dropped.
class FirebaseAnalyticsSystem final : public AppsFlyerAnalyticsSystem, public IInitializable {
public:
    /// The longest name of a user property that the kit takes.
    static constexpr size_t MaxUserPropertyName = 23;

    FirebaseAnalyticsSystem() : AppsFlyerAnalyticsSystem("") {}

    /// Decides once whether the kit may run, and asks it to check its libraries.
    void Initialize() override;

    void AdRewardedVideoWatched(const AdSignal& adSignal, int count) override;
    void AdInterstitialWatched(EAdType adType, EAdPlacement adPlacement,
                               const AdImpressionData* impressionData) override;
    void UpdateUserProperties(const Engine::Json& properties) override;
    void SetCrashlyticsCustomKey(const std::string& key, const std::string& value) override;
    void LogException(const std::exception& ex) override;
    void LogRevenue(const RevenueEventData& /*revenueEventData*/) override {}
    void FirstInteractionLoaded() override {}
    void TrySendAfRevenue10Cents() override {}

    bool IsReady() const { return _isFirebaseInitialized; }

protected:
    /// Every present value as its text.
    void LogEventInternal(const std::string& eventName, const Engine::Json* parameters) override;

private:
    void OnDependencies(Services::DependencyStatus status);
    /// Straight to the kit, past the cut-off.
    void LogAdImpression(const AdImpressionData* impressionData);

    bool _isFirebaseInitialized = false;

    /// Without it, as in a project of only some installers, the kit may run.
    InjectOptional<SDKAvailabilityManager> _sdkAvailabilityManager;
    Inject<Services::IFirebaseSdk> _firebase;
};

}  // namespace Game
