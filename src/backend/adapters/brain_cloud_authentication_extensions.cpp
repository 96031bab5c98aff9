/*
 * Turns the client's callback log-ins into promises. The social log-ins differ only in the type
 * name and credentials they pass to `AuthenticateExternal`, while the anonymous one has a client
 * call of its own; both routes parse the reply with the same reader. A failure from the client or
 * a reply that cannot be parsed reaches the caller as a rejected promise.
 */
#include "backend/adapters/brain_cloud_authentication_extensions.h"

#include "backend/adapters/backend_call.h"
#include "backend/parsing/bc_response_parser.h"

namespace Game {

Promise<AuthenticationDescription> BrainCloudAuthenticationExtensions::AuthenticateAnonymousPromise(
    Services::IBackendClient& wrapper) {
    Promise<std::string> reply;
    wrapper.AuthenticateAnonymous(BackendCall::Settle(reply));
    return BackendCall::Read(reply, BcResponseParser::ParseAuthentication);
}

Promise<AuthenticationDescription> BrainCloudAuthenticationExtensions::AuthenticateFacebookPromise(
    Services::IBackendClient& wrapper, std::string_view id, std::string_view token) {
    return AuthenticateExternal(wrapper, "Facebook", id, token);
}

Promise<AuthenticationDescription> BrainCloudAuthenticationExtensions::AuthenticateGooglePromise(
    Services::IBackendClient& wrapper, std::string_view id, std::string_view token) {
    return AuthenticateExternal(wrapper, "Google", id, token);
}

Promise<AuthenticationDescription> BrainCloudAuthenticationExtensions::AuthenticateSteamPromise(
    Services::IBackendClient& wrapper, std::string_view id, std::string_view token) {
    return AuthenticateExternal(wrapper, "Steam", id, token);
}

Promise<AuthenticationDescription> BrainCloudAuthenticationExtensions::AuthenticateGameCenterPromise(
    Services::IBackendClient& wrapper, std::string_view id) {
    // This log-in takes no token, so the shared call gets an empty one.
    return AuthenticateExternal(wrapper, "GameCenter", id, "");
}

Promise<AuthenticationDescription> BrainCloudAuthenticationExtensions::AuthenticateApplePromise(
    Services::IBackendClient& wrapper, std::string_view id, std::string_view token) {
    return AuthenticateExternal(wrapper, "Apple", id, token);
}

Promise<> BrainCloudAuthenticationExtensions::ReconnectPromise(Services::IBackendClient& wrapper) {
    Promise<std::string> reply;
    wrapper.Reconnect(BackendCall::Settle(reply));
    // The reply text is dropped unparsed: the caller learns only whether the log-in succeeded, and
    // gets no new log-in record.
    return reply;
}

Promise<AuthenticationDescription> BrainCloudAuthenticationExtensions::AuthenticateExternal(
    Services::IBackendClient& wrapper, std::string_view type, std::string_view id, std::string_view token) {
    // Copies of a promise share one state, so the copy held by the client's callbacks settles the
    // one that `Read` is chained to.
    Promise<std::string> reply;
    wrapper.AuthenticateExternal(type, id, token, BackendCall::Settle(reply));
    return BackendCall::Read(reply, BcResponseParser::ParseAuthentication);
}

}  // namespace Game
