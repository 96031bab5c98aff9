#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/owner.h"
#include "engine/data/json.h"

namespace Services {

/// The reason codes that a game may want to tell apart.
namespace BackendReason {
constexpr int UnknownIdentity = 40206;
constexpr int SwitchingProfiles = 40207;
constexpr int MergeProfiles = 40212;
constexpr int UnableToValidatePlayer = 40302;
constexpr int PlayerSessionExpired = 40303;
constexpr int TokenDoesNotMatchUser = 40307;
constexpr int MissingRecord = 40345;
constexpr int ReceiptRefused = 40360;
constexpr int PurchasePending = 40901;
constexpr int AlreadyConsumed = 40902;
constexpr int TokenInvalid = 550008;
constexpr int TokenExpired = 550009;
/// These two come from the client itself.
constexpr int NoConnection = 90001;
constexpr int UnreadableReply = 90002;
}  // namespace BackendReason

struct BackendFailure {
    /// The HTTP status; 0 when no answer came.
    int Status = 0;
    int ReasonCode = 0;
    /// {"status", "reason_code", "status_message"} as JSON text.
    std::string Error;
};

/// One of the two is called on a later frame, never inside the call, unless their owner is gone by then.
struct BackendCallbacks {
    /// Gets the whole reply, {"data": ..., "status": 200}, as JSON text.
    using Success = std::function<void(const std::string& reply)>;
    using Failure = std::function<void(const BackendFailure& failure)>;

    BackendCallbacks(const Engine::Owner* owner, Success onSuccess, Failure onFailure);

    void Succeed(const std::string& reply) const;
    void Fail(const BackendFailure& failure) const;

private:
    Engine::Lifetime _lifetime;
    Success _onSuccess;
    Failure _onFailure;
};

enum class RealtimeStatus { Disconnected, Connecting, Connected };

/// The game's connection to the backend: one player's session, calls that run in the order in which they were made,
/// and a channel on which the backend tells of events.
///
///     client.RunScript("service_time", {}, {this, [](const std::string& reply) { ... }, [](const BackendFailure&) {
///     ... }});
class IBackendClient {
public:
    virtual ~IBackendClient() = default;

    /// Logs in as this installation; the first time, that makes a profile. A log-in answers the log-in record.
    virtual void AuthenticateAnonymous(BackendCallbacks callbacks) = 0;
    /// Logs in to the profile that holds an identity of a type such as "Facebook" or "Google". It never makes one.
    virtual void AuthenticateExternal(std::string_view type, std::string_view id, std::string_view token,
                                      BackendCallbacks callbacks) = 0;
    /// Logs in again with the stored anonymous id. It never makes a profile.
    virtual void Reconnect(BackendCallbacks callbacks) = 0;
    /// From a log-in until the backend reports that its session has expired.
    virtual bool IsAuthenticated() const = 0;

    /// The profile of the last log-in, kept between runs.
    virtual std::string GetStoredProfileId() const = 0;
    virtual void ResetStoredProfileId() = 0;
    /// Puts back a profile id read before, as when a log-in to another profile failed.
    virtual void SetStoredProfileId(std::string id) = 0;
    /// The installation's own identity, a secret; empty before the first log-in.
    virtual std::string GetStoredAnonymousId() const = 0;
    /// An id that is too short to be a secret, such as "-1", is replaced by a new one at the next log-in.
    virtual void SetStoredAnonymousId(std::string id) = 0;

    /// Runs any operation, named "<service>/<operation>", in the current session.
    virtual void Call(std::string_view operation, Engine::Json arguments, BackendCallbacks callbacks) = 0;

    void RunScript(std::string_view name, Engine::Json data, BackendCallbacks callbacks);
    /// `accessList` is {"other": 0, 1 or 2}: other players may do nothing, read, or also write.
    void CreateEntity(std::string_view type, Engine::Json data, Engine::Json accessList, BackendCallbacks callbacks);
    void ListEntities(std::string_view type, BackendCallbacks callbacks);
    /// A version of -1 replaces whichever is stored.
    void UpdateEntity(std::string_view id, std::string_view type, Engine::Json data, int version,
                      BackendCallbacks callbacks);
    /// `rules` is such as {"level": "SET#12", "helpCount": "INC#1"}.
    void ProcessStatistics(Engine::Json rules, BackendCallbacks callbacks);

    /// Success is reported when the channel is up; failure when it cannot be opened or is lost later. A failure is held
    /// back for two seconds, so that a caller may simply try again. Enabling anew drops the earlier callbacks.
    virtual void EnableRealtime(BackendCallbacks callbacks) = 0;
    virtual void DisableRealtime() = 0;
    virtual RealtimeStatus GetRealtimeStatus() const = 0;
    /// Hears the events of a service ("chat", "messaging") as the JSON text {"service", "operation", "data"}.
    virtual void AddRealtimeListener(const Engine::Owner* owner, std::string service,
                                     BackendCallbacks::Success listener) = 0;
    virtual void RemoveRealtimeListeners() = 0;
};

}  // namespace Services
