#pragma once

#include <map>

#include "core/prelude.h"
#include "engine/async/promise.h"
#include "engine/data/json.h"

namespace Services {
class IBackendClient;
}

namespace Game {

/// The social identities of the logged-in profile as promises: attach, detach and rebind per platform, the list of
/// identities and the reconnect probe.
///
/// An attach resolves true when the identity belongs to another profile, which the game settles with a choice of saves,
/// and false when it is attached or the profile already has an identity of that type.
class BrainCloudIdentityExtensions {
public:
    // Attach: resolves whether another profile holds the identity

    static Promise<bool> AttachFacebookPromise(Services::IBackendClient& client, std::string_view id,
                                               std::string_view token);
    /// The token is a one-time server code.
    static Promise<bool> AttachGooglePlayPromise(Services::IBackendClient& client, std::string_view id,
                                                 std::string_view token);
    static Promise<bool> AttachSteamPromise(Services::IBackendClient& client, std::string_view id,
                                            std::string_view token);
    static Promise<bool> AttachGameCenterPromise(Services::IBackendClient& client, std::string_view id);
    static Promise<bool> AttachApplePromise(Services::IBackendClient& client, std::string_view id,
                                            std::string_view token);

    // Detach: the profile may fall back to its anonymous identity

    static Promise<> DetachFacebookPromise(Services::IBackendClient& client, std::string_view id);
    static Promise<> DetachGooglePlayPromise(Services::IBackendClient& client, std::string_view id);
    static Promise<> DetachSteamPromise(Services::IBackendClient& client, std::string_view id);
    static Promise<> DetachGameCenterPromise(Services::IBackendClient& client, std::string_view id);
    static Promise<> DetachApplePromise(Services::IBackendClient& client, std::string_view id);

    // Rebind: the current profile takes the identity over from whichever profile holds it

    static Promise<> RebindFacebookPromise(Services::IBackendClient& client, std::string_view id,
                                           std::string_view token);
    static Promise<> RebindGooglePlayPromise(Services::IBackendClient& client, std::string_view id,
                                             std::string_view token);
    static Promise<> RebindSteamPromise(Services::IBackendClient& client, std::string_view id, std::string_view token);
    static Promise<> RebindGameCenterPromise(Services::IBackendClient& client, std::string_view id);
    static Promise<> RebindApplePromise(Services::IBackendClient& client, std::string_view id);
    /// The script "identity/identity_rebind"; a script that reports no success rejects with its whole reply.
    static Promise<> RebindIdentityPromise(Services::IBackendClient& client, std::string_view externalId,
                                           std::string_view authToken, std::string_view authType);

    // The session and the identities

    /// True when the client is logged in, or has logged in again with its stored identity; never rejects.
    static Promise<bool> TryReconnect(Services::IBackendClient& client);
    /// The profile's identities by type, such as {"Facebook": "<external id>"}; empty when they cannot be read.
    static Promise<std::map<std::string, Engine::Json>> GetIdentities(Services::IBackendClient& client);

private:
    static Promise<bool> Attach(Services::IBackendClient& client, std::string_view type, std::string_view id,
                                std::string_view token);
    static Promise<> Detach(Services::IBackendClient& client, std::string_view type, std::string_view id);
};

}  // namespace Game
