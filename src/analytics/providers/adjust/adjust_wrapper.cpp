/*
 * Starts the Adjust kit on Google builds for Android and sends it events and session parameters.
 * Construct comes first, because it sets the flag that guards each send; until then calls are
 * dropped, not queued. Level-ups, milestones and ads go through the LogEvent overloads, while a
 * purchase builds its own event, since it also carries revenue, receipt and transaction id.
 */
#include "analytics/providers/adjust/adjust_wrapper.h"

#include "core/context/configs.h"
#include "core/logging/log.h"
#include "engine/data/format.h"
#include "services/analytics/adjust/adjust_sdk.h"

namespace Game {

namespace {

void Trace(const std::string& message) {
    Log::Trace(GameLogTag::Analytics, message);
}

}  // namespace

// Keys are one above the index that LogLevelUp gets, so index 24 finds the entry for 25. Levels
// between the keys have no entry and send no milestone.
const std::map<int, std::string>& AdjustWrapper::LevelCompleteTokens() {
    static const std::map<int, std::string> tokens{{25, "m25lvq"},  {50, "m50lvx"},  {100, "m1h0lv"}, {150, "m1f5lv"},
                                                   {200, "m2h0lv"}, {250, "m2f5lv"}, {300, "m3h0lv"}, {400, "m4h0lv"},
                                                   {500, "m5h0lv"}, {600, "m6h0lv"}};
    return tokens;
}

void AdjustWrapper::Construct() {
    const Configs& configs = Configs::Get();
    if (configs.Platform != RuntimePlatform::Android || !configs.IsGoogle) {
        Trace("AdjustWrapper: Platform is not available");
        return;
    }
    Trace("AdjustWrapper: Start initialization");
    Initialize(_settings->AdjustToken, _settings->IsDevMode);
    // Set only after Start has returned, so that nothing is sent to a kit that has not been
    // started.
    _isInitialized = true;
    Trace("AdjustWrapper: Initialized");
}

void AdjustWrapper::Initialize(const std::string& adjustToken, bool isDevMode) {
    Trace(Format("AdjustWrapper: Initialize the kit, dev mode {0}", isDevMode));
    _adjust->Start(
        {.AppToken = adjustToken,
         .Environment = isDevMode ? Services::AdjustEnvironment::Sandbox : Services::AdjustEnvironment::Production,
         .LogLevel = isDevMode ? Services::AdjustLogLevel::Verbose : Services::AdjustLogLevel::Error,
         .LogDelegate = [](const std::string& message) { Trace("AdjustWrapper: " + message); }});
}

void AdjustWrapper::LogEvent(const std::string& token) {
    // Traced ahead of the check, so this line in the log does not prove that the event was sent.
    Trace("AdjustWrapper: LogEvent: token '" + token + "'");
    if (_isInitialized && !token.empty()) {
        _adjust->TrackEvent({.Token = token});
    }
}

void AdjustWrapper::LogEvent(const std::string& token, const std::string& parameterId,
                             const std::string& parameterValue) {
    Trace("AdjustWrapper: LogEvent: token '" + token + "', parameterId '" + parameterId + "', parameterValue '" +
          parameterValue + "'");
    if (!_isInitialized || token.empty()) {
        return;
    }
    Services::AdjustEvent event{.Token = token};
    // An empty id leaves out the parameter, but the event still goes.
    if (!parameterId.empty()) {
        event.CallbackParameters.Set(parameterId, parameterValue);
    }
    _adjust->TrackEvent(event);
}

void AdjustWrapper::SetSessionParameter(const std::string& param, const std::string& value) {
    Trace("AdjustWrapper: SetSessionParameter: param '" + param + "', value '" + value + "'");
    if (_isInitialized && !param.empty()) {
        _adjust->AddSessionCallbackParameter(param, value);
    }
}

void AdjustWrapper::SetLevelMaxIndex(int levelNumber) {
    // Callers pass one more than the level to report: 8 is sent as "7".
    SetSessionParameter(SessionLevelMaxParameter, Format("{0}", levelNumber - 1));
}

void AdjustWrapper::LogLevelUp(int levelIndex) {
    // Adjust attaches session parameters to later events, so setting this first lets the level-up
    // event carry the new maximum. Index 24 gives a maximum of "24", a level-up with "24" and then
    // the milestone for 25.
    SetLevelMaxIndex(levelIndex + 1);
    LogEvent(LevelUpEventToken, LevelUpLevelParameter, Format("{0}", levelIndex));
    const auto milestone = LevelCompleteTokens().find(levelIndex + 1);
    if (milestone != LevelCompleteTokens().end()) {
        LogEvent(milestone->second);
    }
}

void AdjustWrapper::LogLookAdv() {
    LogEvent(LookAdvEventToken);
}

void AdjustWrapper::LogRevenue(const std::string& productId, float amount, const std::string& receipt,
                               const std::string& transactionId) {
    // An empty product id drops the purchase, whereas an empty receipt or transaction id does not.
    if (!_isInitialized || productId.empty()) {
        return;
    }
    Services::AdjustEvent event{.Token = PurchaseEventToken,
                                .Revenue = amount,
                                .Currency = "USD",
                                .Receipt = receipt,
                                .TransactionId = transactionId};
    event.CallbackParameters.Set(PurchaseOrderNameParameter, productId);
    // The id travels twice, as the event's own transaction id and as a callback parameter.
    event.CallbackParameters.Set(PurchaseOrderIdParameter, transactionId);
    _adjust->TrackEvent(event);
}

}  // namespace Game
