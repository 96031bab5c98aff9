/*
 * Builds the ad network's analytics events and passes them to the wrapper, which sends, queues or
 * drops them. Each send first goes through a one-time preparation that needs an app config and
 * sets the user properties shared by all events. The initialization event leads to the install
 * event through its completion callback, and the saved state keeps the install event from being
 * repeated for the same user. The session index lives in that saved state too and is copied into
 * the properties during preparation, so it has to be advanced before the first event.
 */
#include "ads/network/analytics/analytics_handler.h"

#include <cwctype>

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/analytics/amplitude_wrapper.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/remote/request_timer.h"
#include "ads/network/state/persistant_state_manager.h"
#include "ads/network/state/runtime_state_manager.h"
#include "core/context/configs.h"
#include "engine/data/enum.h"
#include "engine/data/utf8.h"

namespace Torvane {

namespace {

// Each timer becomes a member of its own beside the event's other parameters, not a nested object.
void AddTimers(Engine::Json& parameters, const std::map<std::string, float>& requestTimers) {
    for (const auto& [name, seconds] : requestTimers) {
        parameters.Set(name, seconds);
    }
}

/// "name_0", "name_1", ... for the text's pieces; nothing for a text without any.
void AddChunks(Engine::Json& parameters, const std::string& name, const std::string& text) {
    const std::vector<std::string> chunks = AnalyticsHandler::CompactAndSplitStringFieldToChunks(text);
    for (std::size_t index = 0; index < chunks.size(); ++index) {
        parameters.Set(name + "_" + std::to_string(index), chunks[index]);
    }
}

// Unlike the numbered members of AddChunks, the pieces go into one array under a single name.
// Details that are empty or all whitespace leave the member out.
void AddErrorDetails(Engine::Json& parameters, const std::string& details) {
    std::vector<Engine::Json> pieces;
    for (std::string& chunk : AnalyticsHandler::CompactAndSplitStringFieldToChunks(details)) {
        pieces.emplace_back(std::move(chunk));
    }
    if (!pieces.empty()) {
        parameters.Set("error_details", Engine::Json::Array(std::move(pieces)));
    }
}

}  // namespace

AnalyticsHandler::AnalyticsHandler(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings,
                                   AmplitudeWrapper& wrapper, AppConfigProvider& configProvider,
                                   PersistantStateManager& persistantStateManager,
                                   RuntimeStateManager& runtimeStateManager)
    : _commonSettings(commonSettings),
      _networkSettings(networkSettings),
      _wrapper(wrapper),
      _configProvider(configProvider),
      _persistantStateManager(persistantStateManager),
      _runtimeStateManager(runtimeStateManager) {}

// Without an app config the session is not counted. Otherwise a stored index of 4 becomes 5 and is
// saved at once, so the count survives a run that ends early.
void AnalyticsHandler::AdvanceCurrentSessionIndex() {
    if (!_configProvider.IsConfigAvailable()) {
        return;
    }
    PersistantState& state = _persistantStateManager.CurrentState();
    const int sessionIndex = state.Analytics.SessionIndex + 1;
    _commonSettings.LogFormat(LogType::Log, "Torvane.AnalyticsHandler: advance session index to {0}", {sessionIndex});
    state.Analytics.SessionIndex = sessionIndex;
    _persistantStateManager.Save();
}

int AnalyticsHandler::CurrentSessionIndex() {
    return _persistantStateManager.CurrentState().Analytics.SessionIndex;
}

// The first call does the work, and later calls only return its stored outcome.
bool AnalyticsHandler::TryPrepare() {
    if (_isPrepared) {
        return _isActive;
    }
    // Set before the config is looked at, so a missing config is logged once and not looked for
    // again by later calls.
    _isPrepared = true;
    const std::optional<AdAppConfig>& appConfig = _configProvider.CurrentConfig();
    if (!appConfig) {
        _commonSettings.LogFormat(LogType::Log, "Torvane.AnalyticsHandler: no config provided for platform '{0}'",
                                  {_configProvider.CurrentPlatform()});
        return false;
    }
    _wrapper.SetUserProperty("project_name", appConfig->Name);
    _wrapper.SetUserProperty("adnetwork_version", AdNetworkConfig::Version);
    _wrapper.SetUserProperty("game_version", Game::Configs::Get().Version.Version);
    // This is a snapshot: advancing the index afterwards does not change the property.
    _wrapper.SetUserProperty("session_index", std::to_string(CurrentSessionIndex()));
    _isActive = true;
    return true;
}

// The check may itself run the preparation, so the first event of a run needs no separate setup
// call. The message names the event that was skipped.
bool AnalyticsHandler::IsReadyOrWarn(const char* skippedMessage) {
    if (TryPrepare()) {
        return true;
    }
    _commonSettings.Log(LogType::Warning, skippedMessage);
    return false;
}

void AnalyticsHandler::LogEvent(const std::string& eventName, Engine::Json parameters,
                                std::function<void(bool success)> onCompleted) {
    // The status can change during a run, so it is refreshed before each event. The wrapper copies
    // the properties into the body, so a queued event keeps the status it was logged with.
    _wrapper.SetUserProperty("quellon_status", std::string(Engine::EnumName(_runtimeStateManager.State.Status)));
    _wrapper.LogEvent(eventName, parameters, std::move(onCompleted));
}

// May be called repeatedly: it does nothing without a config, after a success or for an empty user
// id. A failed post leaves the success flag unset, so a later call tries again.
void AnalyticsHandler::TrySendInitializationEvent(const std::string& userId) {
    if (!TryPrepare()) {
        return;
    }
    _commonSettings.LogFormat(LogType::Log, "Torvane.AnalyticsHandler.TrySendInitializationEvent: User ID = {0}",
                              {userId});
    if (_isInitializedSuccessfully) {
        _commonSettings.Log(LogType::Log, "Torvane.AnalyticsHandler.TrySendInitializationEvent: already initialized");
        return;
    }
    if (userId.empty()) {
        _commonSettings.Log(LogType::Log, "Torvane.AnalyticsHandler.TrySendInitializationEvent: no UserID provided");
        return;
    }
    _commonSettings.Log(LogType::Log,
                        "Torvane.AnalyticsHandler.TrySendInitializationEvent: try to send initialization event");
    _lastInitializationUserId = userId;
    // The callback can run after this method has returned, so it copies the user id, and the
    // handler must still exist when it fires.
    LogEvent("initialization", Engine::Json::Object({{"ad_network_source", _networkSettings.ServiceKey()}}),
             [this, userId](bool success) {
                 _commonSettings.LogFormat(
                     LogType::Log,
                     "Torvane.AnalyticsHandler.SendInitializationEvent: initialization finished with status = {0}",
                     {success});
                 // The wrapper also reports success for an event it queued or filtered out, so
                 // this does not mean that the server has answered.
                 if (success) {
                     _isInitializedSuccessfully = true;
                 }
                 // Runs whatever the outcome, so a failed initialization does not hold back the
                 // install event.
                 TrySendFirstStartEvent(userId);
             });
}

// Both the flag and the id must match for the event to be skipped. After an install stored for
// "a", a call with "a" sends nothing, while a call with "b" sends again and then replaces the
// stored id. Only the latest id is kept, so returning to "a" would send once more.
void AnalyticsHandler::TrySendFirstStartEvent(const std::string& userId) {
    const AnalyticsState& analytics = _persistantStateManager.CurrentState().Analytics;
    if (analytics.IsFirstStartEventSent && analytics.FirstStartUserId == userId) {
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.AnalyticsHandler.TrySendFirstStartEvent: first start event was already sent for User ID = '{0}'",
            {userId});
        return;
    }
    LogEvent("install", Engine::Json::Object({{"ad_network_source", _networkSettings.ServiceKey()}}),
             [this, userId](bool success) {
                 _commonSettings.LogFormat(
                     LogType::Log,
                     "Torvane.AnalyticsHandler.TrySendFirstStartEvent: initialization finished with status = {0}",
                     {success});
                 // Leaving the saved state as it was lets a later call pass the check above and
                 // send the event again.
                 if (!success) {
                     return;
                 }
                 _commonSettings.LogFormat(
                     LogType::Log,
                     "Torvane.AnalyticsHandler.TrySendFirstStartEvent: save first start event with User ID = '{0}'",
                     {userId});
                 // The state is fetched anew because the callback may run long after the check
                 // that started it.
                 AnalyticsState& state = _persistantStateManager.CurrentState().Analytics;
                 state.IsFirstStartEventSent = true;
                 state.FirstStartUserId = userId;
                 // Flag and id are saved together, since the check needs both to recognise the
                 // user in a later run.
                 _persistantStateManager.Save();
                 _commonSettings.LogFormat(
                     LogType::Log,
                     "Torvane.AnalyticsHandler.TrySendFirstStartEvent: first start event with User ID = '{0}' saved",
                     {userId});
             });
}

// Reports an ad that was shown, including whether it was clicked and whether it came from the
// cache. The request timers are added last, under their own names.
void AnalyticsHandler::SendAdWatchedEvent(const std::string& adType, const std::string& companyId,
                                          const std::string& creativeId, const std::string& customCreativeId,
                                          bool click, bool fromCache, const std::string& placementId,
                                          const std::map<std::string, float>& requestTimers) {
    if (!IsReadyOrWarn("Torvane.AnalyticsHandler.SendAdWatchedEvent: event is skipped, not ready to use yet")) {
        return;
    }
    Engine::Json parameters = Engine::Json::Object({{"ad_type", adType},
                                                    {"company_id", companyId},
                                                    {"creative_id", creativeId},
                                                    {"custom_creative_id", customCreativeId},
                                                    {"click", click},
                                                    {"from_cache", fromCache},
                                                    {"placement_id", placementId},
                                                    {"ad_network_source", _networkSettings.ServiceKey()}});
    AddTimers(parameters, requestTimers);
    LogEvent("ad_watched", std::move(parameters));
}

// Reports a failed request or show with as much of the exchange as is known. The request and
// response texts are cut into numbered members because one string field has a length limit.
void AnalyticsHandler::SendAdFailedEvent(const std::string& adType, const std::string& reason,
                                         const CompletedRequestInfo& requestInfo, RequestFlags requestFlags,
                                         const std::optional<ErrorDto>& error) {
    if (!IsReadyOrWarn("Torvane.AnalyticsHandler.SendAdFailedEvent: event is skipped, not ready to use yet")) {
        return;
    }
    Engine::Json parameters = Engine::Json::Object({{"ad_type", adType},
                                                    {"reason", reason},
                                                    {"background", requestFlags.Background},
                                                    {"from_cache", requestFlags.FromCache},
                                                    {"url", requestInfo.Url},
                                                    {"ad_network_source", _networkSettings.ServiceKey()}});
    // An error without a name still contributes its details below.
    if (error && !error->ErrorName.empty()) {
        parameters.Set("error_name", error->ErrorName);
    }
    if (error) {
        AddErrorDetails(parameters, error->ErrorDetails);
    }
    AddChunks(parameters, "request", requestInfo.Request);
    AddChunks(parameters, "response", requestInfo.Response);
    // The timer is optional, and a failure without one is sent with no timings.
    if (requestInfo.RequestTimer) {
        AddTimers(parameters, requestInfo.RequestTimer->Collect());
    }
    LogEvent("ad_failed", std::move(parameters));
}

// Carries the same ad ids as the watched event but no click or cache flag, as the ad has only been
// stored so far.
void AnalyticsHandler::SendAdCachedEvent(const std::string& adType, const std::string& companyId,
                                         const std::string& creativeId, const std::string& customCreativeId,
                                         const std::string& placementId,
                                         const std::map<std::string, float>& requestTimers) {
    if (!IsReadyOrWarn("Torvane.AnalyticsHandler.SendAdCachedEvent: event is skipped, not ready to use yet")) {
        return;
    }
    Engine::Json parameters = Engine::Json::Object({{"ad_type", adType},
                                                    {"company_id", companyId},
                                                    {"creative_id", creativeId},
                                                    {"custom_creative_id", customCreativeId},
                                                    {"placement_id", placementId},
                                                    {"ad_network_source", _networkSettings.ServiceKey()}});
    AddTimers(parameters, requestTimers);
    LogEvent("ad_cached", std::move(parameters));
}

// Purchase events carry no ad source, only the price beside the shared user properties.
void AnalyticsHandler::SendRegisterIAPEvent(double price) {
    if (IsReadyOrWarn("Torvane.AnalyticsHandler.SendRegisterIAPEvent: event is skipped, not ready to use yet")) {
        LogEvent("RegisteredIAP", Engine::Json::Object({{"price", price}}));
    }
}

void AnalyticsHandler::SendRegisterDLCEvent(const std::string& id) {
    if (IsReadyOrWarn("Torvane.AnalyticsHandler.SendRegisterDLCEvent: event is skipped, not ready to use yet")) {
        LogEvent("RegisteredDLC", Engine::Json::Object({{"id", id}}));
    }
}

// Removes all whitespace, then cuts the rest into pieces of at most AnalyticsStringFieldLimit
// characters. If the limit were 4, "ab cd ef" would become "abcdef" and then "abcd" and "ef".
// Empty or all-whitespace text gives no pieces, which is why callers then add no member.
std::vector<std::string> AnalyticsHandler::CompactAndSplitStringFieldToChunks(const std::string& text) {
    // By code point, so that no piece ends inside a character of a text from the ad server.
    std::u32string compact;
    for (const char32_t character : Engine::Utf8::Decode(text)) {
        if (!std::iswspace(static_cast<wint_t>(character))) {
            compact += character;
        }
    }
    std::vector<std::string> chunks;
    // The limit counts code points, so a piece may take more bytes than that once encoded. substr
    // stops at the end of the text, so the last piece may be shorter.
    for (std::size_t offset = 0; offset < compact.size(); offset += AnalyticsStringFieldLimit) {
        chunks.push_back(Engine::Utf8::Encode(std::u32string_view(compact).substr(offset, AnalyticsStringFieldLimit)));
    }
    return chunks;
}

}  // namespace Torvane
