/*
 * Sits between the host, which gets it from the factory as an `IAdSystem`, and the ad handlers,
 * which see it as an `IInternalAdSystem`. A show request comes in through the show methods; for
 * one of the module's own ads, a handler then answers the window's questions while the ad is up.
 * When the ad closes, the handler calls back twice: first to send the analytics, then to close the
 * window. That order matters, because the close may release the window and with it the handler
 * whose data the analytics read.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/common/localization_manager.h"
#include "ads/common/resolution_provider.h"
#include "ads/module/analytics/ad_system_analytics.h"
#include "ads/module/i_internal_ad_system.h"
#include "ads/module/logic/ad_system_interstitial_logic.h"
#include "ads/module/logic/ad_system_rewarded_logic.h"
#include "ads/module/resources/ad_system_resource_manager.h"
#include "ads/module/state/ad_system_device_state_manager.h"
#include "ads/module/state/ad_system_global_state_manager.h"
#include "ads/module/state/ad_system_runtime_state.h"

namespace Torvane {

class AdCommonSettings;
class AdSystemSettings;
class AdWindowManager;
class AdWindowSettings;
class IAdNetwork;
class IAdUnitHandler;
class IAdWindow;
struct AdData;
// Declared without its enumerators, which fixes the underlying type as `int`; the full definition
// has to keep that type. Code that compares against a particular reason needs the full definition.
enum class CloseReason;

/// The ad mediation module's facade. A show goes to the in-house network while it is enabled, else to the module's
/// own cross-promotion ads in the shared ad window; a failed own ad is followed by one picture ad of the shipped
/// configuration. Watches are recorded in the history when an ad opens, and every show that starts ends in one closed
/// event, fired after the window is released.
///
/// Its parts are made in the order that they depend on one another; `AdSystemFactory` makes it.
class AdSystem final : public IInternalAdSystem {
public:
    // The settings and the window manager come in as references, while the network comes in as a
    // shared pointer by value, so a caller can move its own pointer in, as the factory does. The
    // network arrives ready-made behind its interface, which leaves the choice of implementation
    // outside this class.
    AdSystem(const AdCommonSettings& commonSettings, const AdSystemSettings& systemSettings,
             const AdWindowSettings& windowSettings, AdWindowManager& windowManager,
             std::shared_ptr<IAdNetwork> adNetwork);
    ~AdSystem() override;

    // Counts
    int TotalAdWatchedCount() const override;
    int TotalAdInterstitialWatchedCount() const override;
    int TotalAdRewardedWatchedCount() const override;
    int InternalInterstitialWatchedCount() const;
    int ThirdPartyInterstitialWatchedCount() const;
    int TotalAdInterstitialWatchedOfflineCount() const;
    int InternalRewardedWatchedCount() const;
    int ThirdPartyRewardedWatchedCount() const;
    int TotalThirdPartyBaseCount() const;
    bool IsAdNetworkReadyToUse() override;
    bool IsAdNetworkServiceAvailable() override;

    // Closed events
    InterstitialAdClosedEvent& OnInterstitialAdClosedEvent() override { return _onInterstitialAdClosedEvent; }
    // Hands out the member itself, so subscribing through the returned reference changes the event
    // that the module fires. The reference is valid for as long as the module lives.
    RewardedVideoClosedEvent& OnRewardedVideoClosedEvent() override { return _onRewardedVideoClosedEvent; }

    // Life
    void LoadGlobalState(const std::string& json) override;
    void Init() override;
    void Destroy() override;
    void LoadInterstitial() override;
    /// Every frame, from the host object.
    void Update();

    // Readiness and turns
    bool IsInterstitialReady() override;
    bool IsRewardedVideoReady() override;
    bool ShouldShowNextInterstitial() override;
    bool ShouldShowNextRewardedVideo() override;
    bool ShouldShowNextInterstitialBasedOnLimitsOnly() const;
    bool ShouldShowNextRewardedVideoBasedOnLimitsOnly() const;
    // Values of this type also travel in a `ShowContext` and are sent with the watch events as
    // enumerator names, so renaming an enumerator changes what the analytics receive.
    AdNetworkState GetInterstitialAdNetworkState(bool isThirdPartyAdsAvailable) const;
    AdNetworkState GetRewardedVideoAdNetworkState(bool isThirdPartyAdsAvailable) const;
    bool IsPlayerWhale() const;
    /// "unknown", "whale", "paying" or "not_paying".
    std::string PlayerPayingType() const;
    /// Rolls the history over to the clock's day, and week.
    void TryFlushAdHistory();

    // Shows
    bool TryShowInterstitial(const std::string& placementName, bool trackInHistory, bool isThirdPartyAdsAvailable,
                             const std::optional<AdError>& error) override;
    bool TryShowInterstitial(const InterstitialShowRequest& request, const std::optional<AdError>& error);
    void ForceShowInterstitial(const std::string& id) override;
    void ForceShowAdNetworkInterstitialAd() override;
    bool TryShowRewardedVideo(const std::string& placementName, bool trackInHistory, bool isThirdPartyAdsAvailable,
                              EventPropertiesCallback eventProperties, const std::optional<AdError>& error) override;
    void ForceShowRewardedVideo(const std::string& id) override;
    void ForceShowAdNetworkRewardedAd() override;
    void ReleaseAdWindow();

    // Host reports and analytics
    void TrackThirdPartyInterstitialWatched(const std::string& placementName) override;
    void TrackThirdPartyRewardedWatched(const std::string& placementName) override;
    void MigrateUserProperties(int adInterstitialWatched, int adRewardedWatched, int totalWatched) override;
    void SendThirdPartyInterstitialWatchEvents(const std::string& placementName, const Engine::Json& impressionData,
                                               const std::optional<AdError>& error) override;
    void SendThirdPartyRewardedWatchEvents(const std::string& placementName, const Engine::Json& impressionData,
                                           const std::optional<AdError>& error) override;
    // Takes no click count and no loading error, unlike the events for the module's own ads:
    // `data` says whether the ad was clicked, and the parameters built for a network ad have no
    // loading error key.
    void SendAdNetworkInterstitialAdClosedAnalyticsEvents(const AdData& data, bool isOfflineWatch,
                                                          const ShowContext& show);
    void SendAdNetworkRewardedClosedAnalyticsEvents(const AdData& data, const Engine::Json& customData,
                                                    const ShowContext& show);
    DebugContainer CollectDebugInfo() override;

    // Purchases and language, for the network
    void RegisterIAP(double price) override;
    void RegisterDLC(const std::string& id) override;
    void OverrideLanguage(Engine::SystemLanguage language) override;

    // What the handlers call
    float GetCloseInterstitialButtonShowDelay(bool isFallbackConfigUsed) const override;
    // The interstitial handler asks for this delay instead of the interstitial one when its
    // request stands in for a rewarded video. The rewarded handler asks for neither.
    float GetCloseRewardedVideoFallbackDelay(bool isFallbackConfigUsed) const override;
    void ConsumeAdUnit(const IAdUnitState& adUnit) override;
    void ChangeBackgroundSoundMute(bool isMuted) override;
    // The handler calls this before `CloseInterstitialWindow`, while it still holds the unit state
    // passed here by reference.
    void SendInterstitialAdClosedAnalyticsEvents(const IAdUnitState& unitState, int clickCount, bool loadingError,
                                                 bool isOfflineWatch, const ShowContext& show) override;
    // The handler sets `withVideoFallbackReward` only if the ad ran to `Completed` and its request
    // stood in for a rewarded video, and it passes true for `releaseWindow`. Releasing the window
    // can drop the last other reference to the handler, so a handler has to keep itself alive
    // across this call.
    void CloseInterstitialWindow(const InterstitialShowRequest& request, bool loadingError,
                                 bool withVideoFallbackReward, bool releaseWindow) override;
    void SendRewardedClosedAnalyticsEvents(const IAdUnitState& unitState, int clickCount,
                                           const Engine::Json& customData, bool loadingError,
                                           const ShowContext& show) override;
    // `withReward` is true from the handler for `CloseReason::Completed` alone; every other reason
    // closes without a reward. The handler has to keep itself alive across this call too.
    void CloseRewardedWindow(const RewardedShowRequest& request, bool withReward, bool loadingError,
                             bool releaseWindow) override;

    // The parts, for developer tools and tests
    AdSystemRuntimeStateHolder& RuntimeStateHolder() { return _holder; }
    // This accessor and its neighbours return references into the module, so a change made through
    // them acts on the live state, and none may be kept past the module's destruction.
    AdSystemGlobalStateManager& GlobalStateManager() { return _globalStateManager; }
    AdSystemResourceManager& ResourceManager() { return _resourceManager; }
    AdSystemInterstitialLogic& InterstitialLogic() { return _interstitialLogic; }
    AdSystemRewardedLogic& RewardedLogic() { return _rewardedLogic; }

private:
    /// Why the network has the show or not, given whether its turn rules give it the show.
    AdNetworkState AdNetworkStateFor(bool isNetworksTurn, bool isThirdPartyAdsAvailable) const;
    bool IsFeatureEnabled() const;
    bool IsInternetReachable() const;
    bool IsAdNetworkEnabled() const;
    bool PerformInternetReachableCheck();
    void ApplyConfig(const AdConfig& config, bool isEmbedded);
    void ResetInterstitialState();
    AdConfigCallback RemoteConfigCallback();
    void SetupUserProperties();
    EventPropertiesCallback SafeEventPropertiesCallback(EventPropertiesCallback eventProperties) const;

    void ShowAdNetworkInterstitial(const InterstitialShowRequest& request, const ShowContext& show);
    bool TryShowLegacyInterstitial(const InterstitialShowRequest& request, const ShowContext& show);
    // Takes the show's context by value, unlike the interstitial counterpart, so this method has a
    // copy that it may change or move on without touching the caller's.
    void ShowAdNetworkRewardedVideo(const RewardedShowRequest& request, EventPropertiesCallback eventProperties,
                                    ShowContext show);
    bool TryShowLegacyRewardedVideo(const RewardedShowRequest& request, EventPropertiesCallback eventProperties,
                                    const ShowContext& show, bool tryToUseInterstitialFallback);
    // Receives the close reason and the ad's data together, since a network ad reports its end
    // here and not through the module's own handler classes.
    void OnAdNetworkInterstitialFinished(const InterstitialShowRequest& request, const ShowContext& show,
                                         bool isOfflineWatch, CloseReason reason, const AdData& data);
    void OnAdNetworkRewardedFinished(const RewardedShowRequest& request, const EventPropertiesCallback& eventProperties,
                                     const ShowContext& show, CloseReason reason, const AdData& data);
    // The handler has to be owned by a `shared_ptr`: its `OnClose` calls `shared_from_this`, which
    // throws `std::bad_weak_ptr` for an object that no `shared_ptr` owns.
    void ShowInWindow(IAdWindow& window, const IAdUnitState& unitState, std::shared_ptr<IAdUnitHandler> handler);

    void FireInterstitialAdClosedEvent();
    void FireRewardedClosedEvent(bool consumed);
    DebugContainer::AdUnitResourceState DescribeResource(const std::string& fileName) const;

    // These three are references to the host's objects, not copies, so they have to outlive every
    // part below that is built from them.
    const AdCommonSettings& _commonSettings;
    const AdSystemSettings& _systemSettings;
    const AdWindowSettings& _windowSettings;
    // C++ builds members in the order of their declaration, whatever the constructor's initializer
    // list says, and destroys them in reverse. Moving one of the parts below can therefore hand an
    // unbuilt part to another one's constructor.
    AdSystemRuntimeStateHolder _holder;
    AdSystemGlobalStateManager _globalStateManager;
    AdSystemDeviceStateManager _deviceStateManager;
    AdSystemResourceManager _resourceManager;
    AdSystemInterstitialLogic _interstitialLogic;
    AdSystemRewardedLogic _rewardedLogic;
    // Keeps no watch counts of its own; each send is given the numbers that it reports, so they
    // have to be worked out before the call.
    AdSystemAnalytics _analytics;
    std::shared_ptr<IAdNetwork> _adNetwork;
    ResolutionProvider _resolutionProvider;
    LocalizationManager _localizationManager;
    AdWindowManager& _windowManager;
    // The two events are declared last and so are destroyed first. No destructor of a part above
    // may fire them.
    InterstitialAdClosedEvent _onInterstitialAdClosedEvent;
    RewardedVideoClosedEvent _onRewardedVideoClosedEvent;
};

}  // namespace Torvane
