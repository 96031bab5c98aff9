#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/weak.h"
#include "engine/data/json.h"
#include "engine/scene/component.h"
#include "services/analytics/package/analytics_state.h"
#include "services/analytics/package/user_id_tracker.h"

namespace Tvn {

class AnalyticsStateManager;
class CustomAnalytics;
class EventQueue;
class EventScheduler;
class IEventLogger;
class IpResolver;
struct CustomAnalyticsSettings;

/// Drives the pipeline every frame from the host's lasting object, and carries the routines of its uploads.
class AnalyticsUpdateTrigger final : public Engine::Component {
public:
    void Bind(CustomAnalytics* analytics) { _analytics = analytics; }
    void OnUpdate() override;

private:
    CustomAnalytics* _analytics = nullptr;
};

/// The front of the maker's own event pipeline: it adds the player's user properties and the device's facts to each
/// event, queues it on the device, and keeps the pipeline's session and version events.
class CustomAnalytics {
public:
    static constexpr const char* RevenueSuccessEvent = "Revenue (Verified)";
    static constexpr const char* RevenueFailedEvent = "Revenue (Unverified)";
    /// A preference above 0 lets an editor run upload; player builds always do.
    static constexpr const char* ServerUsageKey = "CustomAnalytics_ServerUsage";

    /// Builds the whole pipeline.
    CustomAnalytics(const CustomAnalyticsSettings& settings, UserIdChangedCallback onUserIdChanged);
    ~CustomAnalytics();

    void Update();

    void SetUserProperty(const std::string& name, const std::string& value);
    /// `eventProperties` is an object or null; an empty session id means this run's.
    void LogEvent(const std::string& eventName, const Engine::Json& eventProperties,
                  const Engine::Guid& customSessionId = {}, const Engine::Guid& customCorrelationId = {});
    void LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                    const std::string& signature, const std::string& revenueType, const Engine::Json& eventProperties,
                    bool isVerified);

    void TryLogUpdateVersion();
    void StartNewSession(const Engine::DateTime& time, const Engine::Guid& correlationId);
    void EndPreviousSession(const Engine::DateTime& time, const Engine::Guid& correlationId);
    void OnIpDetected(const std::string& ip);

    const std::optional<Engine::Guid>& UserId() const;
    Engine::TimeSpan TimeToFlush() const;
    /// Counted on the disk.
    int QueueSize() const;

    AnalyticsStateManager& GetStateManager() { return *_stateManager; }

private:
    TextMap BuildUserProperties();
    void AddStaticUserProperties(TextMap& properties) const;
    static TextMap BuildEventProperties(const Engine::Json& eventProperties, const Engine::Guid& correlationId);

    const CustomAnalyticsSettings& _settings;
    std::unique_ptr<AnalyticsStateManager> _stateManager;
    std::unique_ptr<EventQueue> _queue;
    std::unique_ptr<UserIdTracker> _userIdTracker;
    AnalyticsUpdateTrigger* _trigger = nullptr;
    /// Empties when the host's object is gone.
    Engine::Weak<AnalyticsUpdateTrigger> _triggerHandle;
    std::unique_ptr<IEventLogger> _logger;
    std::unique_ptr<EventScheduler> _scheduler;
    std::unique_ptr<IpResolver> _ipResolver;
};

/// Turns property values into the texts that the receiver takes.
struct StringSerializer {
    /// Null is empty, booleans "True" or "False", numbers with a point and their shortest digits.
    static std::string GetInvariantCultureSafeString(const Engine::Json& value);
};

}  // namespace Tvn
