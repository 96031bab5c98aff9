#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/owner.h"
#include "services/analytics/firebase/firebase_sdk.h"

namespace Services {

class ProviderOutbox;

/// The kit as the game's server collects it: events, user properties and crash reports go through the outbox as
/// records of "firebase", each only while its kind of collection is on. Its libraries are always there.
class CollectorFirebaseSdk final : public IFirebaseSdk, public Engine::Owner {
public:
    static constexpr char Service[] = "firebase";

    explicit CollectorFirebaseSdk(std::shared_ptr<ProviderOutbox> outbox) : _outbox(std::move(outbox)) {}

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus status)> answer) override;
    void SetAnalyticsCollectionEnabled(bool isEnabled) override { _isAnalyticsCollected = isEnabled; }
    void LogEvent(const std::string& name, const Engine::Json& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCrashlyticsCollectionEnabled(bool isEnabled) override { _isCrashCollected = isEnabled; }
    void SetCrashlyticsUserId(const std::string& userId) override { _userId = userId; }
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void LogException(const std::string& type, const std::string& message) override;

private:
    std::shared_ptr<ProviderOutbox> _outbox;
    bool _isAnalyticsCollected = false;
    bool _isCrashCollected = false;
    std::string _userId;
    Engine::Json _customKeys = Engine::Json::Object();
    /// The last value of each user property sent in this run. The service keeps a property's last value, so the same
    /// value again would tell it nothing, and the game sets all its properties again at every change of one.
    std::map<std::string, std::string, std::less<>> _sentProperties;
};

}  // namespace Services
