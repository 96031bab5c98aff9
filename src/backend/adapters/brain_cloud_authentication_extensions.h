#pragma once

#include "backend/records/authentication_description.h"
#include "core/prelude.h"
#include "engine/async/promise.h"

namespace Services {
class IBackendClient;
}

namespace Game {

/// Log-ins as promises of the log-in record. A social identity logs in only to a profile that already holds it.
class BrainCloudAuthenticationExtensions {
public:
    /// The client keeps this installation's identity, so only a first run makes a profile.
    static Promise<AuthenticationDescription> AuthenticateAnonymousPromise(Services::IBackendClient& wrapper);
    static Promise<AuthenticationDescription> AuthenticateFacebookPromise(Services::IBackendClient& wrapper,
                                                                          std::string_view id, std::string_view token);
    static Promise<AuthenticationDescription> AuthenticateGooglePromise(Services::IBackendClient& wrapper,
                                                                        std::string_view id, std::string_view token);
    static Promise<AuthenticationDescription> AuthenticateSteamPromise(Services::IBackendClient& wrapper,
                                                                       std::string_view id, std::string_view token);
    static Promise<AuthenticationDescription> AuthenticateGameCenterPromise(Services::IBackendClient& wrapper,
                                                                            std::string_view id);
    static Promise<AuthenticationDescription> AuthenticateApplePromise(Services::IBackendClient& wrapper,
                                                                       std::string_view id, std::string_view token);
    /// Logs in again as the installation of the previous session; it never makes a profile.
    static Promise<> ReconnectPromise(Services::IBackendClient& wrapper);

private:
    static Promise<AuthenticationDescription> AuthenticateExternal(Services::IBackendClient& wrapper,
                                                                   std::string_view type, std::string_view id,
                                                                   std::string_view token);
};

}  // namespace Game
