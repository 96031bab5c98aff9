/*
 * Turns the kit's calls into JSON records told apart by their "kind" and adds them to the outbox.
 * `Start` stores the config, whose presence then serves as the started flag, while session
 * parameters gather in one object that goes into each event's record.
 */
#include "services/analytics/adjust/collector_adjust_sdk.h"

#include "services/analytics/outbox/provider_outbox.h"

namespace Services {

using Engine::Json;

namespace {

const char* NameOf(AdjustEnvironment environment) {
    return environment == AdjustEnvironment::Sandbox ? "sandbox" : "production";
}

}  // namespace

// The app token identifies the account to the real service; the collector needs none, so it is never sent.
void CollectorAdjustSdk::Start(AdjustConfig config) {
    if (_config) {
        return;
    }
    _config = std::move(config);
    _outbox->Add(Service, Json::Object({{"kind", "session_start"}, {"environment", NameOf(_config->Environment)}}));
    Log(AdjustLogLevel::Verbose, "Session started");
}

void CollectorAdjustSdk::TrackEvent(const AdjustEvent& event) {
    if (!_config) {
        return;
    }
    Json record = Json::Object({{"kind", "event"},
                                {"token", event.Token},
                                {"callback_parameters", event.CallbackParameters},
                                {"session_parameters", _sessionParameters}});
    // Currency, receipt and transaction id go only with a revenue. The test is for presence, so a
    // revenue of 0 still counts.
    if (event.Revenue) {
        record.Set("revenue", *event.Revenue);
        record.Set("currency", event.Currency);
        record.Set("receipt", event.Receipt);
        record.Set("transaction_id", event.TransactionId);
    }
    _outbox->Add(Service, std::move(record));
    Log(AdjustLogLevel::Verbose, "Event tracked: " + event.Token);
}

// Needs no `Start` first: a parameter set early waits here for the first event.
void CollectorAdjustSdk::AddSessionCallbackParameter(const std::string& key, const std::string& value) {
    _sessionParameters.Set(key, value);
}

// Reads `_config` unchecked, so it may run only after `Start` has filled it.
void CollectorAdjustSdk::Log(AdjustLogLevel level, const std::string& message) const {
    const bool isHeard = level == AdjustLogLevel::Error || _config->LogLevel == AdjustLogLevel::Verbose;
    if (isHeard && _config->LogDelegate) {
        _config->LogDelegate(message);
    }
}

}  // namespace Services
