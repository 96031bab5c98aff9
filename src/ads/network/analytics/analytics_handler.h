#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ads/network/remote/ad_records.h"
#include "engine/data/json.h"

namespace Torvane {

class AdCommonSettings;
class AdNetworkSettings;
class AmplitudeWrapper;
class AppConfigProvider;
class PersistantStateManager;
class RuntimeStateManager;

/// The network's own analytics events: which event carries what, the one-time "initialization" and "install" events,
/// and the run counter. Nothing is sent without an app config.
///
///     analytics.SendAdCachedEvent("Interstitial", companyId, adSetId, customCreativeId, placementId, timer.Collect());
class AnalyticsHandler {
public:
    /// Longer texts go out in pieces of this many characters.
    static constexpr std::size_t AnalyticsStringFieldLimit = 1024;

    AnalyticsHandler(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                     AmplitudeWrapper& wrapper, AppConfigProvider& configProvider,
                     PersistantStateManager& persistantStateManager, RuntimeStateManager& runtimeStateManager);

    /// Once per build of the network, with an app config: the persisted index grows by one.
    void AdvanceCurrentSessionIndex();
    int CurrentSessionIndex();
    bool IsInitializedSuccessfully() const { return _isInitializedSuccessfully; }

    /// Sends "initialization" until one attempt succeeds, and "install" once per advertising id.
    void TrySendInitializationEvent(const std::string& userId);
    void SendAdWatchedEvent(const std::string& adType, const std::string& companyId, const std::string& creativeId,
                            const std::string& customCreativeId, bool click, bool fromCache,
                            const std::string& placementId, const std::map<std::string, float>& requestTimers);
    void SendAdFailedEvent(const std::string& adType, const std::string& reason,
                           const CompletedRequestInfo& requestInfo, RequestFlags requestFlags,
                           const std::optional<ErrorDto>& error);
    void SendAdCachedEvent(const std::string& adType, const std::string& companyId, const std::string& creativeId,
                           const std::string& customCreativeId, const std::string& placementId,
                           const std::map<std::string, float>& requestTimers);
    void SendRegisterIAPEvent(double price);
    void SendRegisterDLCEvent(const std::string& id);

    /// Without white space, in pieces of the field limit; none for an empty result.
    static std::vector<std::string> CompactAndSplitStringFieldToChunks(const std::string& text);

private:
    bool TryPrepare();
    bool IsReadyOrWarn(const char* skippedMessage);
    void TrySendFirstStartEvent(const std::string& userId);
    void LogEvent(const std::string& eventName, Engine::Json parameters,
                  std::function<void(bool success)> onCompleted = {});

    const AdCommonSettings& _commonSettings;
    const AdNetworkSettings& _networkSettings;
    AmplitudeWrapper& _wrapper;
    AppConfigProvider& _configProvider;
    PersistantStateManager& _persistantStateManager;
    RuntimeStateManager& _runtimeStateManager;
    bool _isPrepared = false;
    bool _isActive = false;
    std::string _lastInitializationUserId;
    bool _isInitializedSuccessfully = false;
};

}  // namespace Torvane
