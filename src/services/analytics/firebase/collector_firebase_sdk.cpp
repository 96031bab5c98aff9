/*
 * Gates events and user properties by one switch and crash records by another, both off until
 * enabled. What passes goes to the outbox; what is refused is dropped, not kept for later.
 */
#include "services/analytics/firebase/collector_firebase_sdk.h"

#include "engine/async/waits.h"
#include "services/analytics/outbox/provider_outbox.h"

namespace Services {

using Engine::Json;

void CollectorFirebaseSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus status)> answer) {
    // The callback is a parameter, not a capture: the coroutine keeps its parameters, while the
    // lambda object itself is gone once this statement ends.
    StartRoutine([](std::function<void(DependencyStatus status)> answer) -> Engine::Routine {
        co_await Engine::Seconds(0);
        answer(DependencyStatus::Available);
    }(std::move(answer)));
}

void CollectorFirebaseSdk::LogEvent(const std::string& name, const Json& parameters) {
    if (_isAnalyticsCollected) {
        _outbox->Add(Service, Json::Object({{"kind", "event"}, {"name", name}, {"parameters", parameters}}));
    }
}

void CollectorFirebaseSdk::SetUserProperty(const std::string& name, const std::string& value) {
    if (!_isAnalyticsCollected) {
        return;
    }
    // First "3" is inserted and sent, "3" again stops here, and "4" replaces it and is sent.
    // Values refused above never enter the map, so they can still be sent once collection is on.
    const auto [sent, isNew] = _sentProperties.try_emplace(name, value);
    if (!isNew && sent->second == value) {
        return;
    }
    sent->second = value;
    _outbox->Add(Service, Json::Object({{"kind", "user_property"}, {"name", name}, {"value", value}}));
}

void CollectorFirebaseSdk::SetCustomKey(const std::string& key, const std::string& value) {
    _customKeys.Set(key, value);
}

void CollectorFirebaseSdk::LogException(const std::string& type, const std::string& message) {
    if (_isCrashCollected) {
        _outbox->Add(Service, Json::Object({{"kind", "non_fatal"},
                                            {"type", type},
                                            {"message", message},
                                            {"user_id", _userId},
                                            {"custom_keys", _customKeys}}));
    }
}

}  // namespace Services
