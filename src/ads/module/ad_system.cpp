/*
 * Runs the ad module from start to shutdown: downloads its config and resources, decides whether
 * an ad is ready and whose turn it is, shows it, records the watch and reports the end. Init
 * creates the shared runtime state and a helper that calls Update; both ad logics read that state
 * and the current config. A show goes to the ad network if it is enabled, otherwise to the
 * module's own window, and after an error it may move on to an ad of the fallback config. TryShow
 * returning true means that the result comes later through a closed event, while false means that
 * nothing was started.
 */
#include "ads/module/ad_system.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>

#include "ads/common/ad_common_settings.h"
#include "ads/common/ad_window_manager.h"
#include "ads/common/i_ad_window.h"
#include "ads/module/ad_system_settings.h"
#include "ads/module/ad_unit_interstitial_handler.h"
#include "ads/module/ad_unit_rewarded_handler.h"
#include "ads/module/resources/ad_system_helper.h"
#include "ads/module/state/ad_unit_state.h"
#include "ads/module/state/time_utils.h"
#include "ads/network/i_ad_network.h"
#include "engine/data/format.h"
#include "engine/device/device.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace Torvane {

namespace {

// Each scheme includes its "://", so a longer scheme that merely begins with the same letters does
// not match.
constexpr std::array OpenableSchemes{"http://", "https://", "market://", "itms-apps://", "itms-appss://"};

bool IsOpenableLink(std::string_view url) {
    return std::ranges::any_of(OpenableSchemes, [url](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::ranges::equal(url.substr(0, scheme.size()), scheme,
                                  [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    });
}

// Translates a chosen ad into what the window draws. Only an interstitial with a loaded sprite
// gets a static picture; a rewarded ad never does. An ad with neither picture nor video still
// yields a unit with an end card and the app's texts.
AdUnit BuildAdUnit(const IAdUnitState& unitState) {
    AdUnit adUnit;
    if (const auto* interstitial = dynamic_cast<const InterstitialAdUnitState*>(&unitState);
        interstitial && interstitial->Sprite()) {
        adUnit.StaticAd = StaticAdUnit{interstitial->Sprite()};
    }
    // Either source is enough, and both are passed on when both are set.
    if (!unitState.VideoClip().empty() || !unitState.VideoUrl().empty()) {
        adUnit.VideoAd = VideoAdUnit{.VideoUrl = unitState.VideoUrl(), .VideoClip = unitState.VideoClip()};
    }
    adUnit.EndCard = StaticAdUnit{};
    adUnit.AppMetadata = {
        .AppTitle = unitState.AppTitle(), .AppDescription = unitState.AppDescription(), .AppIcon = unitState.AppIcon()};
    return adUnit;
}

// Returns the first entry with the id, or null. The pointer leads into the config's own vector, so
// it must not be kept across ApplyConfig, which replaces that vector.
template <class Config>
const Config* FindById(const std::vector<Config>& configs, const std::string& id) {
    const auto found = std::ranges::find(configs, id, &Config::Id);
    return found == configs.end() ? nullptr : &*found;
}

}  // namespace

// Both logics receive the same state manager, resource manager and holder, so a new config or
// downloaded file counts for both without being passed around. The network may be null, which
// leaves the module with its own ads only.
AdSystem::AdSystem(const AdCommonSettings& commonSettings, const AdSystemSettings& systemSettings,
                   const AdWindowSettings& windowSettings, AdWindowManager& windowManager,
                   std::shared_ptr<IAdNetwork> adNetwork)
    : _commonSettings(commonSettings),
      _systemSettings(systemSettings),
      _windowSettings(windowSettings),
      _globalStateManager(commonSettings, systemSettings),
      _deviceStateManager(commonSettings),
      _resourceManager(commonSettings, systemSettings, _deviceStateManager, _holder),
      _interstitialLogic(commonSettings, systemSettings, _globalStateManager, _resourceManager, _holder),
      _rewardedLogic(commonSettings, systemSettings, _globalStateManager, _resourceManager, _holder),
      _analytics(commonSettings, systemSettings),
      _adNetwork(std::move(adNetwork)),
      _localizationManager(commonSettings),
      _windowManager(windowManager) {}

// Destroy clears the helper handle, so after it there is nothing left to remove here.
AdSystem::~AdSystem() {
    // The host object's routines refer to this module.
    if (AdSystemHelper* helper = _holder.Helper.Get()) {
        helper->Object().DestroyNow();
    }
}

// Counts

int AdSystem::InternalInterstitialWatchedCount() const {
    return _interstitialLogic.InternalWatchCount();
}

int AdSystem::ThirdPartyInterstitialWatchedCount() const {
    return _interstitialLogic.ThirdPartyWatchCount();
}

int AdSystem::TotalAdInterstitialWatchedOfflineCount() const {
    return _interstitialLogic.InternalWatchOfflineCount();
}

int AdSystem::InternalRewardedWatchedCount() const {
    return _rewardedLogic.InternalWatchCount();
}

int AdSystem::ThirdPartyRewardedWatchedCount() const {
    return _rewardedLogic.ThirdPartyWatchCount();
}

int AdSystem::TotalThirdPartyBaseCount() const {
    return _globalStateManager.State().TotalThirdPartyBaseCount;
}

int AdSystem::TotalAdInterstitialWatchedCount() const {
    return InternalInterstitialWatchedCount() + ThirdPartyInterstitialWatchedCount();
}

int AdSystem::TotalAdRewardedWatchedCount() const {
    return InternalRewardedWatchedCount() + ThirdPartyRewardedWatchedCount();
}

// The base count is added on top of both kinds. With a base of 10, interstitials of 2 own and 5
// outside, and rewarded ads of 1 own and 4 outside, the total is 10 + 7 + 5 = 22.
int AdSystem::TotalAdWatchedCount() const {
    return TotalThirdPartyBaseCount() + TotalAdInterstitialWatchedCount() + TotalAdRewardedWatchedCount();
}

// Asks the network alone and leaves out the host's switch, which IsAdNetworkEnabled also checks.
bool AdSystem::IsAdNetworkReadyToUse() {
    return _adNetwork && _adNetwork->IsReadyToUse();
}

bool AdSystem::IsAdNetworkServiceAvailable() {
    // IsAdNetworkEnabled is false for a null network, so the right side is never reached without
    // one.
    return IsAdNetworkEnabled() && _adNetwork->IsServiceAvailable(false);
}

// Closed events

void AdSystem::FireInterstitialAdClosedEvent() {
    _commonSettings.Log(LogType::Log, "Torvane.AdSystem.FireInterstitialAdClosedEvent: called");
    _onInterstitialAdClosedEvent.Fire([this](const std::exception& exception) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.AdSystem.FireInterstitialAdClosedEvent: event handler exception = {0}",
                                  {exception.what()});
    });
}

// `consumed` tells the host whether the reward is due. A rewarded show that was replaced by an
// interstitial also ends here, so the host hears the event it is waiting for.
void AdSystem::FireRewardedClosedEvent(bool consumed) {
    _commonSettings.Log(LogType::Log, "Torvane.AdSystem.FireRewardedClosedEvent");
    _onRewardedVideoClosedEvent.Fire(consumed, [this](const std::exception& exception) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.AdSystem.FireRewardedClosedEvent: event handler exception = {0}",
                                  {exception.what()});
    });
}

// Life

void AdSystem::LoadGlobalState(const std::string& json) {
    _globalStateManager.LoadGlobalState(json);
}

// The order matters: Update and ApplyConfig both dereference the runtime state, so it must exist
// before the helper is created and before the embedded config is applied.
void AdSystem::Init() {
    _deviceStateManager.LoadDeviceState();
    _holder.State = std::make_shared<AdSystemRuntimeState>();
    _holder.Helper = &AdSystemHelper::Initialize([this] { Update(); });
    _resourceManager.LoadEmbeddedConfig([this](const AdConfig& config) { ApplyConfig(config, true); });
    // The duplicate check of the shipped interstitials belongs to an authoring mode, which this build has not.
    _holder.State->ShouldLoadRemoteConfig = _systemSettings.DownloadRemoteConfigImmediately();
    // A host with a save callback keeps the history itself and passes it to LoadGlobalState; only
    // without one does the module read its own copy.
    if (!_systemSettings.SaveCallback()) {
        _globalStateManager.LoadGlobalStateFromPlayerPrefs();
    }
}

// Needs an earlier Init, since the runtime state is dereferenced. The helper goes first, then the
// windows, then the running downloads. Clearing the handle keeps the destructor from destroying
// the helper again.
void AdSystem::Destroy() {
    if (AdSystemHelper* helper = _holder.Helper.Get()) {
        helper->Object().Destroy();
    }
    _holder.Helper = nullptr;
    _windowManager.DestroyAllWindows();
    if (_holder.State->RemoteConfigRequest) {
        _holder.State->RemoteConfigRequest->Abort();
    }
    _resourceManager.TryAbortRemoteResourceDownload();
}

void AdSystem::LoadInterstitial() {
    if (IsFeatureEnabled() || IsInternetReachable()) {
        _resourceManager.TryLoadRemoteConfig(RemoteConfigCallback());
    }
}

// Both checks are evaluated up front, so the connection is tracked and the retry timers run even
// while the feature is off; only the downloads need both to be true.
void AdSystem::Update() {
    const bool isEnabled = IsFeatureEnabled();
    const bool mayDownload = PerformInternetReachableCheck();
    // Unscaled time, so a paused or slowed game does not hold up the retry timers.
    const float dt = Engine::Time::UnscaledDelta();
    _resourceManager.UpdateRemoteConfigDownloadTimer(dt);
    _resourceManager.UpdateRemoteResourceDownloadTimers(dt);
    if (isEnabled && mayDownload) {
        _resourceManager.TryLoadRemoteConfig(RemoteConfigCallback());
        _resourceManager.TryLoadRemoteResources();
    }
}

// Returns whether downloads may run, and logs only when the connection changes instead of on each
// update. Going offline sets the waiting flag and returns false; further offline updates return
// false silently; the first online update clears the flag, sets the retry timers and returns true.
bool AdSystem::PerformInternetReachableCheck() {
    AdSystemRuntimeState& state = *_holder.State;
    const bool isReachable = IsInternetReachable();
    if (!state.WaitInternetBecameReachable) {
        if (isReachable) {
            return true;
        }
        _commonSettings.Log(LogType::Warning,
                            "Torvane.AdSystem.PerformInternetReachableCheck: internet not reachable, skip download & "
                            "wait for internet to became reachable");
        state.WaitInternetBecameReachable = true;
        return false;
    }
    if (!isReachable) {
        return false;
    }
    const Engine::TimeSpan retry = _systemSettings.ConnectionRetryInterval();
    _commonSettings.LogFormat(
        LogType::Warning,
        "Torvane.AdSystem.PerformInternetReachableCheck: internet became reachable, resume download "
        "after {0} seconds",
        {retry.TotalSeconds()});
    state.WaitInternetBecameReachable = false;
    // A config that is still missing is not requested at once: the immediate-load flag is cleared
    // and the retry timer takes over with the connection interval.
    if (!state.IsRemoteConfigLoaded) {
        state.ShouldLoadRemoteConfig = false;
        _resourceManager.AdvanceConfigRetryTimer(retry);
    }
    // Files that are already there are left alone; only the unfinished ones get a new retry time.
    for (const auto& record : state.RemoteResourceStateDownloadOrder) {
        if (!record->Ready) {
            _resourceManager.AdvanceResourceRetryTimer(*record, retry);
        }
    }
    return true;
}

// The embedded config is stored twice, as the current and as the fallback one. A remote config
// replaces only the current one, so the fallback stays the config that came with the build, whose
// ads can still be tried when a remote ad fails to load.
void AdSystem::ApplyConfig(const AdConfig& config, bool isEmbedded) {
    _holder.Config = config;
    if (isEmbedded) {
        _holder.FallbackConfig = config;
    }
    ResetInterstitialState();
}

void AdSystem::ResetInterstitialState() {
    // Rewarded ads keep their marks: one that failed stays skipped until the next start.
    _holder.State->InterstitialState.clear();
}

// The callback captures this module and may run when a download ends, so the module has to outlive
// the request. Destroy aborts a running one.
AdConfigCallback AdSystem::RemoteConfigCallback() {
    return [this](const AdConfig& config) { ApplyConfig(config, false); };
}

bool AdSystem::IsFeatureEnabled() const {
    return _systemSettings.IsFeatureEnabledCallback()();
}

bool AdSystem::IsInternetReachable() const {
    return _commonSettings.IsInternetReachable();
}

// The null check has to come first, since the last condition calls the network. The host's switch
// is read each time, so turning it off takes effect with the next request.
bool AdSystem::IsAdNetworkEnabled() const {
    return _adNetwork && _systemSettings.IsAdNetworkEnabledCallback()() && _adNetwork->IsReadyToUse();
}

// Readiness and turns

void AdSystem::TryFlushAdHistory() {
    AdSystemGlobalState& state = _globalStateManager.State();
    // The day comes from the host's game time, not directly from the device clock.
    const Engine::DateTime now = _systemSettings.GameTimeCallback()();
    const int64_t today = TimeUtils::DayNumber(now);
    // Any other day counts as new, an earlier one included, since the test is for equality and not
    // for order.
    if (today == state.CurrentDay) {
        return;
    }
    if (TimeUtils::IsNewWeek(TimeUtils::ConvertFromUnixTimestamp(state.CurrentDay), now)) {
        _interstitialLogic.FlushWeeklyHistory();
        _rewardedLogic.FlushWeeklyHistory();
    }
    _interstitialLogic.FlushDailyHistory();
    _rewardedLogic.FlushDailyHistory();
    state.CurrentDay = today;
}

// Works offline too, as long as a matching ad is found: unlike a rewarded video, an interstitial
// does not need a connection here.
bool AdSystem::IsInterstitialReady() {
    if (!IsFeatureEnabled()) {
        return false;
    }
    TryFlushAdHistory();
    // The watch limit stops the network's ads as well as the module's own, because it is checked
    // before either is looked at. Big spenders are exempt from it.
    if (!IsPlayerWhale() && _interstitialLogic.IsInternalAdWatchLimitReached()) {
        return false;
    }
    const bool isAdFound = _interstitialLogic.TryGetMatchingAds(false) != nullptr;
    if (IsAdNetworkEnabled()) {
        // One source is enough: the network can serve when no own ad matches, and an own ad can
        // step in when the service is unavailable.
        return isAdFound || _adNetwork->IsServiceAvailable(false);
    }
    return isAdFound;
}

bool AdSystem::IsRewardedVideoReady() {
    if (!IsFeatureEnabled()) {
        return false;
    }
    TryFlushAdHistory();
    if (!IsPlayerWhale() && _rewardedLogic.IsInternalAdWatchLimitReached()) {
        return false;
    }
    // Without a connection no rewarded video is offered, even if one has been downloaded.
    if (!IsInternetReachable()) {
        return false;
    }
    const bool isAdFound = _rewardedLogic.TryGetMatchingAds(false) != nullptr;
    if (IsAdNetworkEnabled()) {
        return isAdFound || _adNetwork->IsServiceAvailable(false);
    }
    return isAdFound;
}

// Says whether the module should be preferred to the outside service; it does not say that an ad
// is ready. Offline and for big spenders the answer is yes without a look at the history;
// otherwise the history decides.
bool AdSystem::ShouldShowNextInterstitial() {
    if (!IsFeatureEnabled()) {
        return false;
    }
    if (!IsInternetReachable()) {
        _commonSettings.Log(
            LogType::Log,
            "Torvane.AdSystem.ShouldShowNextInterstitial: next interstitial should use ad system because "
            "no internet available");
        return true;
    }
    return IsPlayerWhale() || ShouldShowNextInterstitialBasedOnLimitsOnly();
}

bool AdSystem::ShouldShowNextRewardedVideo() {
    if (!IsFeatureEnabled()) {
        return false;
    }
    if (!IsInternetReachable()) {
        _commonSettings.Log(LogType::Log,
                            "Torvane.AdSystem.ShouldShowNextRewardedVideo: next rewarded video should use ad system "
                            "because no internet available");
        // The turn alone starts nothing: offline, IsRewardedVideoReady is false, so a host that
        // checks both will not pick the module here.
        return true;
    }
    return IsPlayerWhale() || ShouldShowNextRewardedVideoBasedOnLimitsOnly();
}

// Leaves out connection and spending, so that the state reported to analytics can tell a turn by
// history from those other reasons.
bool AdSystem::ShouldShowNextInterstitialBasedOnLimitsOnly() const {
    return _interstitialLogic.ShouldShowAdBasedOnHistory();
}

bool AdSystem::ShouldShowNextRewardedVideoBasedOnLimitsOnly() const {
    return _rewardedLogic.ShouldShowAdBasedOnHistory();
}

AdNetworkState AdSystem::GetInterstitialAdNetworkState(bool isThirdPartyAdsAvailable) const {
    return AdNetworkStateFor(ShouldShowNextInterstitialBasedOnLimitsOnly(), isThirdPartyAdsAvailable);
}

AdNetworkState AdSystem::GetRewardedVideoAdNetworkState(bool isThirdPartyAdsAvailable) const {
    return AdNetworkStateFor(ShouldShowNextRewardedVideoBasedOnLimitsOnly(), isThirdPartyAdsAvailable);
}

// Names the reason why the module serves, for analytics. Several may hold at once and the first
// match wins: a big spender who is offline is reported as NO_INTERNET_REACHABLE, not as
// PLAYER_IS_WHALE.
AdNetworkState AdSystem::AdNetworkStateFor(bool isNetworksTurn, bool isThirdPartyAdsAvailable) const {
    if (!IsFeatureEnabled()) {
        return AdNetworkState::FEATURE_FLAG_DISABLED;
    }
    if (!IsInternetReachable()) {
        return AdNetworkState::NO_INTERNET_REACHABLE;
    }
    if (IsPlayerWhale()) {
        return AdNetworkState::PLAYER_IS_WHALE;
    }
    if (isNetworksTurn) {
        return AdNetworkState::AD_NETWORK_TURN;
    }
    // Reached when it was not the module's turn. If the outside service had no ad, that explains
    // the show; if it had one, no reason is known.
    return isThirdPartyAdsAvailable ? AdNetworkState::UNKNOWN : AdNetworkState::IRONSOURCE_UNAVAILABLE;
}

// The limit comes from the current config and must be exceeded: at 50, a player who spent 50 is
// not a whale and one who spent 51 is. At 0 any spending is enough, and a negative limit turns the
// rule off. Without the host's spending callback nobody is a whale.
bool AdSystem::IsPlayerWhale() const {
    const float whaleRevenue = _holder.Config.WhaleRevenue;
    return _systemSettings.TotalMoneySpentCallback() && whaleRevenue >= 0 &&
           whaleRevenue < _systemSettings.TotalMoneySpentCallback()();
}

// Both callbacks are needed, otherwise the answer is "unknown". The whale test comes first, so
// with a limit of 50 a payer who spent 60 is "whale" and one who spent 20 is "paying".
std::string AdSystem::PlayerPayingType() const {
    if (!_systemSettings.IsPlayerPayerCallback() || !_systemSettings.TotalMoneySpentCallback()) {
        return "unknown";
    }
    if (IsPlayerWhale()) {
        return "whale";
    }
    return _systemSettings.IsPlayerPayerCallback()() ? "paying" : "not_paying";
}

// Shows

bool AdSystem::TryShowInterstitial(const std::string& placementName, bool trackInHistory, bool isThirdPartyAdsAvailable,
                                   const std::optional<AdError>& error) {
    return TryShowInterstitial({.PlacementName = placementName,
                                .TrackInHistory = trackInHistory,
                                .IsThirdPartyAdsAvailable = isThirdPartyAdsAvailable},
                               error);
}

// Common entry for host requests and for fallback attempts, so a fallback also has to pass the
// readiness check. False means that no ad was started and no closed event will follow.
bool AdSystem::TryShowInterstitial(const InterstitialShowRequest& request, const std::optional<AdError>& error) {
    if (!IsFeatureEnabled()) {
        return false;
    }
    if (!IsInterstitialReady()) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.AdSystem.ShowInterstitial: interstitial for placement '{0}' is not ready",
                                  {request.PlacementName});
        return false;
    }
    _commonSettings.LogFormat(LogType::Log, "Torvane.AdSystem.ShowInterstitial: placement = '{0}'",
                              {request.PlacementName});
    // Taken before the watch is recorded: recording changes the counts, and the turn would then
    // describe the next show instead of this one.
    const ShowContext show{.IsAdNetworkTurn = ShouldShowNextInterstitial(),
                           .AdNetworkState = GetInterstitialAdNetworkState(request.IsThirdPartyAdsAvailable),
                           .Error = error};
    if (IsAdNetworkEnabled()) {
        ShowAdNetworkInterstitial(request, show);
        // True only says that the request was handed over; whether the network could show anything
        // is learned in its callback.
        return true;
    }
    return TryShowLegacyInterstitial(request, show);
}

// The connection is sampled once at the start, so history and analytics agree even if it changes
// while the ad runs. The watch is recorded without an ad id, as the ad's data only arrives with
// the callback.
void AdSystem::ShowAdNetworkInterstitial(const InterstitialShowRequest& request, const ShowContext& show) {
    const bool isOfflineWatch = !IsInternetReachable();
    if (request.TrackInHistory) {
        TryFlushAdHistory();
        _interstitialLogic.TrackAdWatched("", request.PlacementName, false, isOfflineWatch);
    }
    // Request and context are captured by value because the callback may run after the caller's
    // objects are gone. It also uses this module, which must still exist by then.
    _adNetwork->ShowInterstitialAd(request.PlacementName,
                                   [this, request, show, isOfflineWatch](CloseReason reason, const AdData& data) {
                                       OnAdNetworkInterstitialFinished(request, show, isOfflineWatch, reason, data);
                                   });
}

void AdSystem::OnAdNetworkInterstitialFinished(const InterstitialShowRequest& request, const ShowContext& show,
                                               bool isOfflineWatch, CloseReason reason, const AdData& data) {
    // Both endings mean that an ad was on screen, so they are reported and the show is over. Any
    // other reason counts as a failure and leads to the module's own ad.
    if (reason == CloseReason::Completed || reason == CloseReason::Cancelled) {
        SendAdNetworkInterstitialAdClosedAnalyticsEvents(data, isOfflineWatch, show);
        InterstitialShowRequest shown = request;
        shown.IsFallbackConfigUsed = false;
        // A reward is due only if the interstitial replaced a rewarded video and ran to its end; a
        // cancelled one gives none.
        const bool withReward = reason == CloseReason::Completed && request.AsRewardedVideoFallback;
        // The last argument keeps the window manager out of it, since this path has loaded no
        // window of the module.
        CloseInterstitialWindow(shown, false, withReward, false);
        return;
    }
    if (!TryShowLegacyInterstitial(request, show)) {
        // With the error flag set, the close call does not simply end the show: it may still try
        // the fallback config.
        CloseInterstitialWindow(request, true, false, false);
    }
}

// Shows one of the module's own interstitials, from the current or the fallback config as the
// request says. Window and ad are both needed; if either is missing, the caller gets false and has
// to end the show or try something else.
bool AdSystem::TryShowLegacyInterstitial(const InterstitialShowRequest& request, const ShowContext& show) {
    IAdWindow* window = _windowManager.LoadAdWindow();
    if (!window) {
        return false;
    }
    const std::shared_ptr<IAdUnitState> unitState =
        _interstitialLogic.CreateAdUnitForPlacement(request.PlacementName, request.IsFallbackConfigUsed);
    if (!unitState) {
        return false;
    }
    const bool isOfflineWatch = !IsInternetReachable();
    ShowInWindow(
        *window, *unitState,
        std::make_shared<AdUnitInterstitialHandler>(_commonSettings, *this, unitState, request, isOfflineWatch, show));
    // Recorded only after the window has been set up, so a show that found no window or no ad
    // leaves no trace in the history.
    if (request.TrackInHistory) {
        TryFlushAdHistory();
        _interstitialLogic.TrackAdWatched(unitState->Id(), request.PlacementName, false, isOfflineWatch);
    }
    return true;
}

// Follows the interstitial's path with two differences: the host's extra event properties travel
// along to analytics, and a video that cannot be shown may be replaced by an interstitial.
bool AdSystem::TryShowRewardedVideo(const std::string& placementName, bool trackInHistory,
                                    bool isThirdPartyAdsAvailable, EventPropertiesCallback eventProperties,
                                    const std::optional<AdError>& error) {
    if (!IsFeatureEnabled()) {
        return false;
    }
    if (!IsRewardedVideoReady()) {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.AdSystem.TryShowRewardedVideo: rewarded video for placement '{0}' is not ready",
            {placementName});
        return false;
    }
    _commonSettings.LogFormat(LogType::Log, "Torvane.AdSystem.TryShowRewardedVideo: placement = '{0}'",
                              {placementName});
    const RewardedShowRequest request{.PlacementName = placementName,
                                      .TrackInHistory = trackInHistory,
                                      .IsThirdPartyAdsAvailable = isThirdPartyAdsAvailable};
    ShowContext show{.IsAdNetworkTurn = ShouldShowNextRewardedVideo(),
                     .AdNetworkState = GetRewardedVideoAdNetworkState(isThirdPartyAdsAvailable),
                     .Error = error};
    // Wrapped before the paths part, so both can call it later without checking for an empty
    // callback or an exception.
    EventPropertiesCallback safeProperties = SafeEventPropertiesCallback(std::move(eventProperties));
    if (IsAdNetworkEnabled()) {
        ShowAdNetworkRewardedVideo(request, std::move(safeProperties), std::move(show));
        return true;
    }
    // No interstitial replacement is needed here: with the network off, the readiness check has
    // just found a matching rewarded ad.
    return TryShowLegacyRewardedVideo(request, std::move(safeProperties), show, false);
}

void AdSystem::ShowAdNetworkRewardedVideo(const RewardedShowRequest& request, EventPropertiesCallback eventProperties,
                                          ShowContext show) {
    // Has to stay ahead of TrackAdWatched below, which changes the history that the turn is
    // computed from.
    show.IsAdNetworkTurn = ShouldShowNextRewardedVideo();
    if (request.TrackInHistory) {
        TryFlushAdHistory();
        _rewardedLogic.TrackAdWatched("", request.PlacementName, false, false);
    }
    _adNetwork->ShowRewardedAd(request.PlacementName, [this, request, eventProperties = std::move(eventProperties),
                                                       show](CloseReason reason, const AdData& data) {
        OnAdNetworkRewardedFinished(request, eventProperties, show, reason, data);
    });
}

// A video that ended or was cancelled is reported first and then closed, so analytics is sent
// before the host's handlers can start another show. Only Completed earns the reward. After any
// other reason the module's own video is tried, then an interstitial, and if neither starts the
// show is closed with an error.
void AdSystem::OnAdNetworkRewardedFinished(const RewardedShowRequest& request,
                                           const EventPropertiesCallback& eventProperties, const ShowContext& show,
                                           CloseReason reason, const AdData& data) {
    if (reason == CloseReason::Completed || reason == CloseReason::Cancelled) {
        SendAdNetworkRewardedClosedAnalyticsEvents(data, eventProperties(), show);
        CloseRewardedWindow(request, reason == CloseReason::Completed, false, false);
        return;
    }
    if (!TryShowLegacyRewardedVideo(request, eventProperties, show, true)) {
        CloseRewardedWindow(request, false, true, false);
    }
}

// Shows the module's own rewarded video. With the last argument set, which happens only after a
// network failure, a missing video is replaced by an interstitial.
bool AdSystem::TryShowLegacyRewardedVideo(const RewardedShowRequest& request, EventPropertiesCallback eventProperties,
                                          const ShowContext& show, bool tryToUseInterstitialFallback) {
    IAdWindow* window = _windowManager.LoadAdWindow();
    if (!window) {
        return false;
    }
    if (tryToUseInterstitialFallback && !_rewardedLogic.TryGetMatchingAds(false)) {
        _commonSettings.Log(
            LogType::Warning,
            "Torvane.AdSystem.TryShowLegacyRewardedVideo: try to show interstitial from fallback config "
            "instead of missing rewarded video");
        return TryShowLegacyInterstitial({.PlacementName = request.PlacementName,
                                          .TrackInHistory = request.TrackInHistory,
                                          .IsThirdPartyAdsAvailable = request.IsThirdPartyAdsAvailable,
                                          .IsFallbackConfigUsed = true,
                                          .AsRewardedVideoFallback = true},
                                         show);
    }
    const std::shared_ptr<IAdUnitState> unitState =
        _rewardedLogic.CreateAdUnitForPlacement(request.PlacementName, false);
    if (!unitState) {
        return false;
    }
    ShowInWindow(*window, *unitState,
                 std::make_shared<AdUnitRewardedHandler>(_commonSettings, *this, unitState, std::move(eventProperties),
                                                         request, show));
    if (request.TrackInHistory) {
        TryFlushAdHistory();
        _rewardedLogic.TrackAdWatched(unitState->Id(), request.PlacementName, false, false);
    }
    return true;
}

// The ad's state is only read here to build what the window draws; the handler has its own shared
// pointer to it and receives the window's calls.
void AdSystem::ShowInWindow(IAdWindow& window, const IAdUnitState& unitState, std::shared_ptr<IAdUnitHandler> handler) {
    window.Init(_commonSettings, _windowSettings, _resolutionProvider, BuildAdUnit(unitState), std::move(handler),
                _localizationManager, {});
}

// Makes the host's callback harmless for analytics: the result is always a JSON object. A missing
// callback, a standard exception or a value of another type, such as an array, each give an empty
// object. The wrapper logs through this module and so must not outlive it.
EventPropertiesCallback AdSystem::SafeEventPropertiesCallback(EventPropertiesCallback eventProperties) const {
    return [this, eventProperties = std::move(eventProperties)]() -> Engine::Json {
        _commonSettings.Log(LogType::Log, "Torvane.AdSystem.SafeEventPropertiesCallback: called");
        if (!eventProperties) {
            return Engine::Json::Object();
        }
        try {
            Engine::Json properties = eventProperties();
            return properties.IsObject() ? properties : Engine::Json::Object();
        } catch (const std::exception& exception) {
            _commonSettings.LogFormat(LogType::Error,
                                      "Torvane.AdSystem.SafeEventPropertiesCallback: event handler exception = {0}",
                                      {exception.what()});
            return Engine::Json::Object();
        }
    };
}

// Shows a given ad of the current config by its id, past the feature switch, readiness, limits and
// network, and records no watch. The window is loaded before the id is looked up; an unknown id or
// an ad that cannot be created is only logged.
void AdSystem::ForceShowInterstitial(const std::string& id) {
    IAdWindow* window = _windowManager.LoadAdWindow();
    const InterstitialConfig* config = FindById(_holder.Config.Interstitials, id);
    const std::shared_ptr<IAdUnitState> unitState =
        window && config ? _interstitialLogic.CreateAdUnitFromConfig(config, "", false) : nullptr;
    if (!unitState) {
        _commonSettings.LogFormat(LogType::Error, "Torvane.AdSystem.ForceShowInterstitial: cannot show '{0}'", {id});
        return;
    }
    ShowInWindow(*window, *unitState,
                 std::make_shared<AdUnitInterstitialHandler>(_commonSettings, *this, unitState,
                                                             InterstitialShowRequest{}, false, ShowContext{}));
}

// The same shortcut for rewarded videos, with empty event properties. Only the current config is
// searched, so an id that exists in the fallback config alone is not found.
void AdSystem::ForceShowRewardedVideo(const std::string& id) {
    IAdWindow* window = _windowManager.LoadAdWindow();
    const RewardedConfig* config = FindById(_holder.Config.RewardedVideos, id);
    const std::shared_ptr<IAdUnitState> unitState =
        window && config ? _rewardedLogic.CreateAdUnitFromConfig(config, "", false) : nullptr;
    if (!unitState) {
        _commonSettings.LogFormat(LogType::Error, "Torvane.AdSystem.ForceShowRewardedVideo: cannot show '{0}'", {id});
        return;
    }
    ShowInWindow(*window, *unitState,
                 std::make_shared<AdUnitRewardedHandler>(
                     _commonSettings, *this, unitState, [] { return Engine::Json::Object(); }, RewardedShowRequest{},
                     ShowContext{}));
}

// Takes the normal path without a placement or history. Readiness and limits therefore still
// apply, and with the network off the module's own ad is shown. The result is dropped, so a
// refusal is visible only in the log.
void AdSystem::ForceShowAdNetworkInterstitialAd() {
    TryShowInterstitial("", false, false, std::nullopt);
}

void AdSystem::ForceShowAdNetworkRewardedAd() {
    TryShowRewardedVideo("", false, false, [] { return Engine::Json::Object(); }, std::nullopt);
}

void AdSystem::ReleaseAdWindow() {
    _windowManager.ReleaseAdWindow();
}

// What the handlers call

float AdSystem::GetCloseInterstitialButtonShowDelay(bool isFallbackConfigUsed) const {
    return (isFallbackConfigUsed ? _holder.FallbackConfig : _holder.Config).InterstitialRules.CloseButtonShowDelay;
}

float AdSystem::GetCloseRewardedVideoFallbackDelay(bool isFallbackConfigUsed) const {
    return (isFallbackConfigUsed ? _holder.FallbackConfig : _holder.Config).RewardedRules.FallbackShowDelay;
}

void AdSystem::ConsumeAdUnit(const IAdUnitState& adUnit) {
    _commonSettings.Log(LogType::Log, "Torvane.AdSystem.ConsumeAdUnit: called");
    // The link comes from the ad server: only web and store links go to the link opener.
    if (!IsOpenableLink(adUnit.Url())) {
        _commonSettings.LogFormat(LogType::Warning, "Torvane.AdSystem.ConsumeAdUnit: refused link '{0}'",
                                  {adUnit.Url()});
        return;
    }
    Engine::Device::OpenLink(adUnit.Url());
}

void AdSystem::ChangeBackgroundSoundMute(bool isMuted) {
    _commonSettings.LogFormat(LogType::Log, "Torvane.AdSystem.ChangeBackgroundSoundMute: isMuted = {0}", {isMuted});
    _commonSettings.MuteBackground(isMuted);
}

// Ends an interstitial or gives it a second chance. Without a loading error the closed event fires
// at once. A first error tries the fallback config; an error with IsFallbackConfigUsed already set
// fires the event, so there is no third round. An interstitial that stands in for a rewarded video
// is never retried and ends with the rewarded event, since that is what the host waits for.
void AdSystem::CloseInterstitialWindow(const InterstitialShowRequest& request, bool loadingError,
                                       bool withVideoFallbackReward, bool releaseWindow) {
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.AdSystem.CloseInterstitialWindow: placementName = '{0}', trackInHistory = {1}, "
                              "loadingError = {2}, isFallbackConfigUsed = {3}, asRewardedVideoFallback = {4}, "
                              "withVideoFallbackReward = {5}",
                              {request.PlacementName, request.TrackInHistory, loadingError,
                               request.IsFallbackConfigUsed, request.AsRewardedVideoFallback, withVideoFallbackReward});
    // The window goes first, so that an ad started from the closed event gets a window of its own.
    if (releaseWindow) {
        _windowManager.ReleaseAdWindow();
    }
    if (!loadingError || request.IsFallbackConfigUsed || request.AsRewardedVideoFallback) {
        if (request.AsRewardedVideoFallback) {
            FireRewardedClosedEvent(withVideoFallbackReward);
        } else {
            FireInterstitialAdClosedEvent();
        }
        return;
    }
    _commonSettings.Log(LogType::Warning,
                        "Torvane.AdSystem.CloseInterstitialWindow: try to show interstitial from fallback config");
    InterstitialShowRequest fallback = request;
    fallback.IsFallbackConfigUsed = true;
    fallback.AsRewardedVideoFallback = false;
    // A fallback that cannot start ends the show here, or the host would wait for ever.
    if (!TryShowInterstitial(fallback, std::nullopt)) {
        FireInterstitialAdClosedEvent();
    }
}

// Ends a rewarded show. Without an error the host gets its event with or without the reward. With
// one, `withReward` is not used: an interstitial from the fallback config takes over, and its own
// ending decides about the reward.
void AdSystem::CloseRewardedWindow(const RewardedShowRequest& request, bool withReward, bool loadingError,
                                   bool releaseWindow) {
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.AdSystem.CloseRewardedWindow: placementName = '{0}', trackInHistory = {1}, "
                              "withReward = {2}, loadingError = {3}",
                              {request.PlacementName, request.TrackInHistory, withReward, loadingError});
    if (releaseWindow) {
        _windowManager.ReleaseAdWindow();
    }
    if (!loadingError) {
        FireRewardedClosedEvent(withReward);
        return;
    }
    _commonSettings.Log(LogType::Warning,
                        "Torvane.AdSystem.CloseRewardedWindow: try to show interstitial from fallback config");
    const InterstitialShowRequest fallback{.PlacementName = request.PlacementName,
                                           .TrackInHistory = request.TrackInHistory,
                                           .IsThirdPartyAdsAvailable = request.IsThirdPartyAdsAvailable,
                                           .IsFallbackConfigUsed = true,
                                           .AsRewardedVideoFallback = true};
    if (!TryShowInterstitial(fallback, std::nullopt)) {
        // Nothing could be shown, so the show ends without a reward; without this event the host's
        // request would stay open.
        FireRewardedClosedEvent(false);
    }
}

// Host reports and analytics

void AdSystem::TrackThirdPartyInterstitialWatched(const std::string& placementName) {
    TryFlushAdHistory();
    _interstitialLogic.TrackAdWatched("", placementName, true, false);
}

void AdSystem::TrackThirdPartyRewardedWatched(const std::string& placementName) {
    TryFlushAdHistory();
    _rewardedLogic.TrackAdWatched("", placementName, true, false);
}

// Overwrites the outside counts and the base count instead of adding to them, so repeating the
// call with the same numbers changes nothing. The module's own counts stay as they are. The state
// is saved before the new totals go to analytics.
void AdSystem::MigrateUserProperties(int adInterstitialWatched, int adRewardedWatched, int totalWatched) {
    _commonSettings.LogFormat(
        LogType::Log,
        "Torvane.AdSystem.MigrateUserProperties: adInterstitialWatched = {0}, adRewardedWatched = "
        "{1}, totalWatched = {2}",
        {adInterstitialWatched, adRewardedWatched, totalWatched});
    AdSystemGlobalState& state = _globalStateManager.State();
    state.InterstitialHistory.TotalThirdPartyCount = adInterstitialWatched;
    state.RewardedHistory.TotalThirdPartyCount = adRewardedWatched;
    state.TotalThirdPartyBaseCount = totalWatched;
    _globalStateManager.SaveGlobalState();
    SetupUserProperties();
}

// Sends running totals, not increments, so sending them again does no harm. The watch reports
// below call it first, so that their event goes out with up-to-date user properties.
void AdSystem::SetupUserProperties() {
    _analytics.SetUserProperty(UserProperties::AdWatchedTotal, TotalAdWatchedCount());
    _analytics.SetUserProperty(UserProperties::AdInterstitialWatched, TotalAdInterstitialWatchedCount());
    _analytics.SetUserProperty(UserProperties::AdModuleInterstitialWatched, InternalInterstitialWatchedCount());
    _analytics.SetUserProperty(UserProperties::AdInterstitialWatchedOffline, TotalAdInterstitialWatchedOfflineCount());
    _analytics.SetUserProperty(UserProperties::AdRewardedWatched, TotalAdRewardedWatchedCount());
    _analytics.SetUserProperty(UserProperties::AdModuleRewardedWatched, InternalRewardedWatchedCount());
    _analytics.SetUserProperty(UserProperties::AdModuleUserPaying, PlayerPayingType());
}

// Reports a closed interstitial of the module's own. Any number of clicks is reduced to clicked or
// not. The placement's count for the day comes from the ad's state, while the daily and weekly
// index cover the module's interstitials of all placements.
void AdSystem::SendInterstitialAdClosedAnalyticsEvents(const IAdUnitState& unitState, int clickCount, bool loadingError,
                                                       bool isOfflineWatch, const ShowContext& show) {
    SetupUserProperties();
    const WatchCounts counts{
        .DailyWatchCount = _interstitialLogic.GetCurrentDayAdWatchCountByPlacement(unitState.Placement()),
        .DailyIndex = _interstitialLogic.InternalCurrentDayWatchCount(),
        .WeeklyIndex = _interstitialLogic.InternalCurrentWeekWatchCount()};
    _analytics.SendAmplitudeInternalInterstitialWatchEvent(unitState, clickCount > 0, counts, loadingError,
                                                           isOfflineWatch, show);
}

// The rewarded counterpart reads its counts from the rewarded history, so the two kinds never mix,
// and adds the host's event properties.
void AdSystem::SendRewardedClosedAnalyticsEvents(const IAdUnitState& unitState, int clickCount,
                                                 const Engine::Json& customData, bool loadingError,
                                                 const ShowContext& show) {
    SetupUserProperties();
    const WatchCounts counts{
        .DailyWatchCount = _rewardedLogic.GetCurrentDayAdWatchCountByPlacement(unitState.Placement()),
        .DailyIndex = _rewardedLogic.InternalCurrentDayWatchCount(),
        .WeeklyIndex = _rewardedLogic.InternalCurrentWeekWatchCount()};
    _analytics.SendAmplitudeInternalRewardedWatchEvent(unitState, clickCount > 0, counts, customData, loadingError,
                                                       show);
}

// For network ads the placement comes from the returned data instead of an ad state. A tracked
// show is already in the history by now, because ShowAdNetworkInterstitial records it before it
// opens the ad; the counts therefore include it.
void AdSystem::SendAdNetworkInterstitialAdClosedAnalyticsEvents(const AdData& data, bool isOfflineWatch,
                                                                const ShowContext& show) {
    SetupUserProperties();
    const WatchCounts counts{
        .DailyWatchCount = _interstitialLogic.GetCurrentDayAdWatchCountByPlacement(data.PlacementName),
        .DailyIndex = _interstitialLogic.InternalCurrentDayWatchCount(),
        .WeeklyIndex = _interstitialLogic.InternalCurrentWeekWatchCount()};
    _analytics.SendAmplitudeAdNetworkInterstitialWatchEvent(data, counts, isOfflineWatch, show,
                                                            _adNetwork->ServiceKey());
}

void AdSystem::SendAdNetworkRewardedClosedAnalyticsEvents(const AdData& data, const Engine::Json& customData,
                                                          const ShowContext& show) {
    SetupUserProperties();
    const WatchCounts counts{.DailyWatchCount = _rewardedLogic.GetCurrentDayAdWatchCountByPlacement(data.PlacementName),
                             .DailyIndex = _rewardedLogic.InternalCurrentDayWatchCount(),
                             .WeeklyIndex = _rewardedLogic.InternalCurrentWeekWatchCount()};
    // The network pointer needs no check here, since this is reached only from the network's own
    // callback.
    _analytics.SendAmplitudeAdNetworkRewardedWatchEvent(data, counts, customData, show, _adNetwork->ServiceKey());
}

// Only reports: the watch itself is recorded by TrackThirdPartyInterstitialWatched, which has to
// be called first if the counts are to include it. One event carries the placement's count for the
// day, the other the count of all outside interstitials.
void AdSystem::SendThirdPartyInterstitialWatchEvents(const std::string& placementName,
                                                     const Engine::Json& impressionData,
                                                     const std::optional<AdError>& error) {
    SetupUserProperties();
    _analytics.SendAmplitudeThirdPartyInterstitialWatchEvent(
        impressionData, placementName, _interstitialLogic.GetCurrentDayAdWatchCountByPlacement(placementName), error);
    _analytics.SendAppsflyerWatchEvent(AppsFlyerEvents::AdInterstitialFormat, ThirdPartyInterstitialWatchedCount());
}

void AdSystem::SendThirdPartyRewardedWatchEvents(const std::string& placementName, const Engine::Json& impressionData,
                                                 const std::optional<AdError>& error) {
    SetupUserProperties();
    _analytics.SendAmplitudeThirdPartyRewardedWatchEvent(
        impressionData, placementName, _rewardedLogic.GetCurrentDayAdWatchCountByPlacement(placementName), error);
    _analytics.SendAppsflyerWatchEvent(AppsFlyerEvents::AdRewardedFormat, ThirdPartyRewardedWatchedCount());
}

// Debug report

DebugContainer::AdUnitResourceState AdSystem::DescribeResource(const std::string& fileName) const {
    DebugContainer::AdUnitResourceState resource{.FileName = fileName,
                                                 .IsEmbedded = _resourceManager.IsResourceEmbedded(fileName)};
    const RemoteResourceState* record = resource.IsEmbedded ? nullptr : _resourceManager.FindResource(fileName);
    if (!record) {
        return resource;
    }
    resource.IsDownloaded = record->Ready;
    if (record->Ready) {
        return resource;
    }
    // The order gives the most current fact: a running request hides an older error, and an error
    // hides the timer. With neither, a timer of 12.34 reads "Download timer: 12.3".
    if (record->Request) {
        resource.RequestState = "In progress";
    } else if (!record->LatestError.empty()) {
        resource.RequestState = record->LatestError;
    } else {
        resource.RequestState = Engine::Format("Download timer: {0:F1}", record->DownloadTimer);
    }
    return resource;
}

// Collects a snapshot for display. It goes by the current config, so ads that exist only in the
// fallback config are not listed, though that config's version is.
DebugContainer AdSystem::CollectDebugInfo() {
    DebugContainer container{.IsFeatureEnabled = IsFeatureEnabled(),
                             .ConfigType = _holder.State->IsRemoteConfigLoaded ? "remote" : "local",
                             .ConfigVersion = _holder.Config.Version,
                             .FallbackConfigVersion = _holder.FallbackConfig.Version};
    // One generic lambda serves both kinds, so the two logics must keep the same method names.
    const auto describe = [this](auto& logic, const auto& ad, const char* type, std::vector<std::string> files) {
        DebugContainer::AdUnitState unit{.Id = ad.Id, .Type = type};
        for (const std::string& file : files) {
            // An ad may lack a picture or a video; an interstitial with only a picture lists one
            // file.
            if (!file.empty()) {
                unit.Resources.push_back(DescribeResource(file));
            }
        }
        // An ad that has no validity entry yet keeps the report's default, so it is not the same
        // as one found invalid.
        if (const auto validity = logic.AdConfigsState().find(ad.Id); validity != logic.AdConfigsState().end()) {
            unit.IsValid = validity->second;
        }
        unit.ShouldBeNext = logic.ShouldBeNext(ad.Id);
        unit.WatchCount = logic.GetCurrentDayAdWatchCountById(ad.Id);
        return unit;
    };
    for (const InterstitialConfig& ad : _holder.Config.Interstitials) {
        container.AdUnits.push_back(describe(_interstitialLogic, ad, "interstitial", {ad.Image, ad.Video}));
    }
    for (const RewardedConfig& ad : _holder.Config.RewardedVideos) {
        container.AdUnits.push_back(describe(_rewardedLogic, ad, "rewarded_video", {ad.Video}));
    }
    container.Limits = {{.Type = "Interstitial",
                         .CurrentDayWatched = _interstitialLogic.InternalCurrentDayWatchCount(),
                         .CurrentWeekWatched = _interstitialLogic.InternalCurrentWeekWatchCount()},
                        {.Type = "Reward",
                         .CurrentDayWatched = _rewardedLogic.InternalCurrentDayWatchCount(),
                         .CurrentWeekWatched = _rewardedLogic.InternalCurrentWeekWatchCount()}};
    container.PlayerPayingType = PlayerPayingType();
    container.IsPlayerWhale = IsPlayerWhale();
    // Without the callback the amount stays at its default and says nothing about what the player
    // spent.
    if (_systemSettings.TotalMoneySpentCallback()) {
        container.PlayerTotalMoneySpent = _systemSettings.TotalMoneySpentCallback()();
    }
    return container;
}

// Purchases and language

void AdSystem::RegisterIAP(double price) {
    if (IsAdNetworkEnabled()) {
        _adNetwork->RegisterIAP(price);
    }
}

void AdSystem::RegisterDLC(const std::string& id) {
    if (IsAdNetworkEnabled()) {
        _adNetwork->RegisterDLC(id);
    }
}

// Affects the network only, and only if it is enabled at this moment: a language set earlier is
// not remembered and has to be set again.
void AdSystem::OverrideLanguage(Engine::SystemLanguage language) {
    if (IsAdNetworkEnabled()) {
        _adNetwork->OverrideLanguage(language);
    }
}

}  // namespace Torvane
