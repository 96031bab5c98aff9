#pragma once

#include <functional>
#include <string>

#include "engine/data/json.h"

namespace Services {

/// What the kit found when it checked the libraries it needs.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

/// The app-analytics and crash-report kit.
class IFirebaseSdk {
public:
    virtual ~IFirebaseSdk() = default;

    /// Answers on the main thread on a later frame.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus status)> answer) = 0;

    // Analytics

    virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
    /// `parameters` is a JSON object of texts and numbers.
    virtual void LogEvent(const std::string& name, const Engine::Json& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    // Crash reports

    virtual void SetCrashlyticsCollectionEnabled(bool isEnabled) = 0;
    virtual void SetCrashlyticsUserId(const std::string& userId) = 0;
    /// Goes with every later report.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    /// A caught exception, reported as not fatal.
    virtual void LogException(const std::string& type, const std::string& message) = 0;
};

}  // namespace Services
