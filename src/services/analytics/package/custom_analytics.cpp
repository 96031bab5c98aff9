/*
 * Turns the host's calls into queued analytics events and ticks the parts that upload them.
 * LogEvent is the centre: it checks the enabled flag, the name and the white list, joins the run's
 * user properties with the event's own, and hands both to the queue. The revenue, version and
 * session calls build their properties and end up there too. Once a frame the trigger component
 * calls Update, which drives the scheduler and, when there is one, the address resolver. User
 * properties gather in the run's state, while session and version marks go to the persistent state
 * and are saved after each change.
 */
#include "services/analytics/package/custom_analytics.h"

#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/device/device.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "services/analytics/package/analytics_state_manager.h"
#include "services/analytics/package/custom_analytics_settings.h"
#include "services/analytics/package/event_queue.h"
#include "services/analytics/package/event_scheduler.h"
#include "services/analytics/package/ip_resolver.h"
#include "services/analytics/package/remote_event_logger.h"
#include "services/analytics/package/user_properties.h"

namespace Tvn {

using Engine::Format;
using Engine::Json;

void AnalyticsUpdateTrigger::OnUpdate() {
    // Null before Bind and again after ~CustomAnalytics. The component belongs to the host's
    // object and can outlive the pipeline, so its later frames must do nothing.
    if (_analytics) {
        _analytics->Update();
    }
}

std::string StringSerializer::GetInvariantCultureSafeString(const Json& value) {
    // Integers are caught before the general number case because a double holds whole numbers
    // exactly only up to 2^53: 9007199254740993 keeps its last digit here and would come out as
    // 9007199254740992 through AsDouble.
    if (value.IsBool() || value.IsInteger()) {
        return value.IsBool() ? Engine::ToString(value.AsBool()) : std::to_string(value.AsInt64());
    }
    // Shortest digits: 0 is "0", not "0.0".
    return value.IsNumber() ? Engine::ToString(value.AsDouble()) : value.ToText();
}

// The settings are kept by reference and must outlive this object, and their Context must not be
// null. The parts are built in the order in which they need each other: the queue and the tracker
// take the state manager, and the scheduler takes the trigger, the queue and the logger.
CustomAnalytics::CustomAnalytics(const CustomAnalyticsSettings& settings, UserIdChangedCallback onUserIdChanged)
    : _settings(settings),
      _stateManager(std::make_unique<AnalyticsStateManager>(settings)),
      _queue(std::make_unique<EventQueue>(settings, *_stateManager)),
      _userIdTracker(std::make_unique<UserIdTracker>(settings, *_stateManager, onUserIdChanged)) {
    _trigger = &settings.Context->AddComponent<AnalyticsUpdateTrigger>();
    _trigger->Bind(this);
    _triggerHandle = _trigger;
    // Decided once, here: a later change in the host's answer does not swap the logger. In an
    // editor run an unset IsEditorUploadAllowed counts as a no.
    if (!settings.IsEditor || (settings.IsEditorUploadAllowed && settings.IsEditorUploadAllowed())) {
        _logger = std::make_unique<RemoteEventLogger>(settings, *_stateManager, *_userIdTracker);
    } else {
        _logger = std::make_unique<EmptyEventLogger>();
    }
    _scheduler = std::make_unique<EventScheduler>(settings, *_trigger, *_stateManager, *_queue, *_logger);
    if (settings.UseObsoleteIpResolver) {
        _ipResolver =
            std::make_unique<IpResolver>(settings, *_trigger, [this](const std::string& ip) { OnIpDetected(ip); });
    }
    // A user id kept from an earlier run is reported at once, so the host need not wait for a
    // change to learn it. The callback runs inside the constructor, before the caller has the
    // finished object.
    if (const std::optional<Engine::Guid>& userId = _stateManager->PersistentState().UserId;
        userId && onUserIdChanged) {
        onUserIdChanged(*userId);
    }
}

// The body runs before the members are destroyed, so the routines stop while the queue, logger and
// scheduler still exist. The weak handle is asked instead of _trigger, which would dangle if the
// host's object went first.
CustomAnalytics::~CustomAnalytics() {
    if (AnalyticsUpdateTrigger* trigger = _triggerHandle.Get()) {
        trigger->Bind(nullptr);
        // The uploads and address requests under way reach into the parts of this pipeline.
        trigger->StopAllRoutines();
    }
}

void CustomAnalytics::Update() {
    _scheduler->Update();
    // Null unless the settings ask for UseObsoleteIpResolver.
    if (_ipResolver) {
        _ipResolver->Update();
    }
}

// What the host sends

void CustomAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!_settings.IsEnabled()) {
        return;
    }
    const AnalyticsLog log = _settings.Log();
    if (name.empty()) {
        log.Write(AnalyticsLogType::Error, "CustomAnalytics.SetUserProperty: trying to set property with empty name");
        return;
    }
    log.Guard([&] {
        // The tracker is told before the map changes, so the property's previous value is still in
        // the runtime state while it runs.
        _userIdTracker->TryMarkUserIdAsDirty(name, value);
        // Only events logged from now on carry the new value, because each queued event was given
        // its own copy of the map.
        _stateManager->RuntimeState().UserProperties[name] = value;
    });
}

void CustomAnalytics::LogEvent(const std::string& eventName, const Json& eventProperties,
                               const Engine::Guid& customSessionId, const Engine::Guid& customCorrelationId) {
    if (!_settings.IsEnabled()) {
        return;
    }
    const AnalyticsLog log = _settings.Log();
    if (eventName.empty()) {
        log.Write(AnalyticsLogType::Error, "CustomAnalytics.LogEvent: trying to log event with empty name");
        return;
    }
    // The session, version and revenue events made in this class pass through here as well. The
    // common set names just the level events, so with WhiteListAllEvents off the host has to list
    // names such as "start_session" or they are skipped.
    if (!_settings.WhiteListAllEvents && !_settings.WhiteListedEvents.contains(eventName)) {
        log.Write(AnalyticsLogType::Log, Format("CustomAnalytics.LogEvent: event '{0}' is skipped", eventName));
        return;
    }
    log.Guard([&] {
        // Built before Enqueue, so the queue size among the properties does not count this event.
        TextMap userProperties = BuildUserProperties();
        TextMap properties = BuildEventProperties(eventProperties, customCorrelationId);
        const Engine::Guid sessionId =
            customSessionId.IsEmpty() ? _stateManager->RuntimeState().SessionId : customSessionId;
        _queue->Enqueue(eventName, sessionId, _stateManager->PersistentState().UserId, std::move(userProperties),
                        std::move(properties));
    });
}

void CustomAnalytics::LogRevenue(const std::string& productId, int quantity, double price, const std::string& receipt,
                                 const std::string& signature, const std::string& revenueType,
                                 const Json& eventProperties, bool isVerified) {
    if (!_settings.IsEnabled()) {
        return;
    }
    // Works on a copy, so the caller's object stays as it was; null or any other non-object starts
    // from an empty one.
    Json properties = eventProperties.IsObject() ? eventProperties : Json::Object();
    properties.Set("productId", productId);
    properties.Set("quantity", quantity);
    properties.Set("price", price);
    properties.Set("receipt", receipt);
    properties.Set("signature", signature);
    properties.Set("revenueType", revenueType);
    properties.Set("isVerified", isVerified);
    // No session or correlation id is passed, so the event belongs to this run's session. The
    // values become text on the way: a quantity of 1 is sent as "1" and a price of 4.99 as "4.99".
    LogEvent(isVerified ? RevenueSuccessEvent : RevenueFailedEvent, properties);
}

void CustomAnalytics::OnIpDetected(const std::string& ip) {
    // Goes through the public setter, so an address that arrives while the pipeline is disabled is
    // dropped.
    SetUserProperty(UserProperties::Ip, ip);
}

// What each event carries

TextMap CustomAnalytics::BuildUserProperties() {
    CustomAnalyticsPersistentState& persistent = _stateManager->PersistentState();
    TextMap& runtime = _stateManager->RuntimeState().UserProperties;
    // Works on the run's own map, not on a copy: the facts stay there for the following events.
    // The values below change during a run, so they are written anew each time, over anything the
    // host set under those keys.
    AddStaticUserProperties(runtime);
    runtime[UserProperties::SessionIndex] = std::to_string(persistent.LastSessionIndex);
    runtime[UserProperties::CustomAnalyticsQueueSize] = std::to_string(_queue->TotalSize());
    // An older error stays in the map after the uploads recover.
    if (persistent.LastUploadError && !persistent.LastUploadError->empty()) {
        runtime[UserProperties::CustomAnalyticsLastUploadError] = *persistent.LastUploadError;
    }
    // Returns a copy, which the caller can move into the queue without emptying the run's map.
    return runtime;
}

void CustomAnalytics::AddStaticUserProperties(TextMap& properties) const {
    // A value that the host set wins, and each is worked out at most once a run.
    const auto add = [&](const char* key, const auto& compute) {
        // The test comes before compute(), so a fact already in the map costs only a lookup. It
        // also means that a fact which changes during the run, such as the language, keeps its
        // first value.
        if (!properties.contains(key)) {
            properties[key] = compute();
        }
    };
    const Engine::DeviceFacts& facts = Engine::Device::Facts();
    const CustomAnalyticsPersistentState& persistent = _stateManager->PersistentState();
    add(UserProperties::DevicePlatform, [&] { return facts.Platform; });
    add(UserProperties::Store, [&] { return _settings.Store; });
    add(UserProperties::LibraryVersion, [] { return std::string(Version::LibraryVersion); });
    add(UserProperties::DeviceType, [&] { return facts.Type; });
    add(UserProperties::DeviceId, [] { return Engine::Device::GetId(); });
    add(UserProperties::DeviceModel, [&] { return facts.Model; });
    add(UserProperties::Ram, [&] { return std::to_string(facts.MemoryMegabytes); });
    add(UserProperties::Cpu,
        [&] { return Format("{0}; {1} MHz; x{2}", facts.Processor, facts.ProcessorMegahertz, facts.ProcessorCount); });
    add(UserProperties::Vram, [&] { return std::to_string(facts.GraphicsMemoryMegabytes); });
    add(UserProperties::Gpu, [&] {
        return Format("{0}; {1}; v{2}; {3}", facts.GraphicsVendor, facts.GraphicsDevice, facts.GraphicsVersion,
                      facts.GraphicsApi);
    });
    add(UserProperties::OsFamily, [&] { return facts.OperatingSystemFamily; });
    add(UserProperties::OsName, [&] { return facts.OperatingSystem; });
    add(UserProperties::Version, [&] { return _settings.AppVersion; });
    // Until TryLogUpdateVersion has stored a start version, the current one stands in, which is
    // the value it would store.
    add(UserProperties::StartVersion, [&] { return persistent.StartVersion.value_or(_settings.AppVersion); });
    add(UserProperties::Language, [&] { return Engine::EnumName(facts.Language); });
    add(UserProperties::FirstSeen, [&] { return persistent.FirstSeen.ToString("G"); });
}

TextMap CustomAnalytics::BuildEventProperties(const Json& eventProperties, const Engine::Guid& correlationId) {
    TextMap properties;
    for (const Engine::JsonMember& member : eventProperties.Members()) {
        properties[member.Key] = StringSerializer::GetInvariantCultureSafeString(member.Value);
    }
    // Written after the event's own members, so the id wins over a member with the same key.
    if (!correlationId.IsEmpty()) {
        properties["custom_correlation_id"] = correlationId.ToString();
    }
    return properties;
}

// Versions and sessions

void CustomAnalytics::TryLogUpdateVersion() {
    const AnalyticsLog log = _settings.Log();
    CustomAnalyticsPersistentState& persistent = _stateManager->PersistentState();
    const std::string& version = _settings.AppVersion;
    // A version never stored is an empty optional, which equals no string, so a first run goes on
    // to the code below.
    if (persistent.LastTrackedVersion == version) {
        log.Write(AnalyticsLogType::Log,
                  Format("CustomAnalytics.TryLogUpdateVersion: version is up to date with '{0}'", version));
        return;
    }
    const std::string previous = persistent.LastTrackedVersion.value_or("");
    if (previous.empty()) {
        log.Write(AnalyticsLogType::Log,
                  Format("CustomAnalytics.TryLogUpdateVersion: fresh start on '{0}' detected", version));
    } else {
        log.Write(
            AnalyticsLogType::Log,
            Format("CustomAnalytics.TryLogUpdateVersion: update from '{0}' to '{1}' detected", previous, version));
        // With "1.2.0" stored and "1.3.0" running, the event carries both; "1.3.0" is stored
        // afterwards, so the next call returns early. A fresh start sends no event.
        LogEvent("update_version", Json::Object({{"current_version", version}, {"previous_version", previous}}));
    }
    // Set once and then left alone, so it keeps naming the first version tracked through later
    // updates.
    if (persistent.StartVersion.value_or("").empty()) {
        persistent.StartVersion = version;
    }
    persistent.LastTrackedVersion = version;
    _stateManager->SavePersistentState();
}

void CustomAnalytics::StartNewSession(const Engine::DateTime& time, const Engine::Guid& correlationId) {
    const AnalyticsLog log = _settings.Log();
    CustomAnalyticsPersistentState& persistent = _stateManager->PersistentState();
    CustomAnalyticsRuntimeState& runtime = _stateManager->RuntimeState();
    // The ids match when this run has started its session and nothing has ended it since; a second
    // start then needs an id of its own.
    if (persistent.LastSessionId == runtime.SessionId) {
        log.Write(AnalyticsLogType::Log,
                  Format("CustomAnalytics.StartNewSession: start session: session '{0}' is already started, create "
                         "new session",
                         runtime.SessionId.ToString()));
        runtime.SessionId = NewAnalyticsGuid();
    }
    log.Write(AnalyticsLogType::Log,
              Format("CustomAnalytics.StartNewSession: start session '{0}'", runtime.SessionId.ToString()));
    LogEvent("start_session",
             Json::Object({{"session_time", ToUtcTimeText(time)},
                           {"session_id", runtime.SessionId.ToString()},
                           {"session_index", persistent.LastSessionIndex}}),
             runtime.SessionId, correlationId);
    // Kept on disk until EndPreviousSession clears it, so a session cut short by a crash can still
    // be ended by a later run. This happens even if LogEvent skipped the event.
    persistent.LastSessionId = runtime.SessionId;
    _stateManager->SavePersistentState();
}

void CustomAnalytics::EndPreviousSession(const Engine::DateTime& time, const Engine::Guid& correlationId) {
    const AnalyticsLog log = _settings.Log();
    CustomAnalyticsPersistentState& persistent = _stateManager->PersistentState();
    if (persistent.LastSessionId.IsEmpty()) {
        log.Write(AnalyticsLogType::Warning, "CustomAnalytics.EndPreviousSession: no previous session found");
        return;
    }
    const Engine::Guid sessionId = persistent.LastSessionId;
    log.Write(AnalyticsLogType::Log,
              Format("CustomAnalytics.EndPreviousSession: end session '{0}'", sessionId.ToString()));
    // Sent under the stored id, which may come from an earlier run, and not under this run's.
    LogEvent("end_session",
             Json::Object({{"session_time", ToUtcTimeText(time)},
                           {"session_id", sessionId.ToString()},
                           {"session_index", persistent.LastSessionIndex}}),
             sessionId, correlationId);
    persistent.LastSessionId = {};
    // Raised only after the event is logged, so both ends of a session share a number: one started
    // at index 4 also ends at 4, and the next starts at 5. Starting twice without an end repeats
    // the index.
    persistent.LastSessionIndex += 1;
    _stateManager->SavePersistentState();
}

// What the host reads

const std::optional<Engine::Guid>& CustomAnalytics::UserId() const {
    // A reference into the persistent state: it follows later changes, so copy it to keep a value.
    return _stateManager->PersistentState().UserId;
}

Engine::TimeSpan CustomAnalytics::TimeToFlush() const {
    const Engine::DateTime due = _stateManager->RuntimeState().LastFlushTime + _settings.DefaultFlushInterval;
    const Engine::DateTime now = Engine::Time::UtcNow();
    // With a 30 second interval and the last flush at 12:00:00, this gives 10 seconds at 12:00:20
    // and zero, never a negative span, from 12:00:30 on.
    return due > now ? due - now : Engine::TimeSpan();
}

int CustomAnalytics::QueueSize() const {
    // Builds the whole list of stored ids just to count it, so the cost grows with the queue.
    return static_cast<int>(_stateManager->GetPersistedEvents().size());
}

}  // namespace Tvn
