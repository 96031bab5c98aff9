/*
 * Turns the client's callback-style identity calls into promises and folds their outcomes into a
 * few answers. The platform methods only choose an identity type text and pass on to Attach,
 * Detach or RebindIdentityPromise. Attach sorts failures by reason code, while a rebind runs as a
 * cloud script whose reply must also report success. GetIdentities goes through TryReconnect
 * first, so it can ask for the list even when the session had lapsed.
 */
#include "backend/adapters/brain_cloud_identity_extensions.h"

#include "backend/adapters/backend_call.h"
#include "backend/adapters/brain_cloud_failure_exception.h"
#include "backend/adapters/brain_cloud_script_extensions.h"
#include "backend/parsing/bc_response_parser.h"
#include "services/backend/backend_client.h"

namespace Game {

namespace {

/// The profile already has an identity of this type: counted as attached.
constexpr int DuplicateIdentityType = 40211;

/// The adapters keep no state, so their steps belong to the program.
Owner& Steps() {
    // Built at the first call and alive until the program exits, so the address given to Then
    // stays valid for steps that run long after the method has returned.
    static Owner steps;
    return steps;
}

}  // namespace

// Sends the identity and translates the outcome: a plain success gives false, two failure codes
// give true, one more gives false, and the rest stay failures. The three texts share one type, so
// swapped arguments compile unnoticed; note that RebindIdentityPromise takes its type last, not
// first.
Promise<bool> BrainCloudIdentityExtensions::Attach(Services::IBackendClient& client, std::string_view type,
                                                   std::string_view id, std::string_view token) {
    Promise<std::string> reply;
    client.Call("identity/attach", Json::Object({{"authType", type}, {"externalId", id}, {"token", token}}),
                BackendCall::Settle(reply));
    // The success step replaces the reply text with false, as nothing in that text is needed. The
    // handler behind it then sees the failures of the call.
    return Promise<bool>(
        reply.Then(&Steps(), [] { return false; }).Catch([](const BrainCloudFailureException& failure) {
            using namespace Services::BackendReason;
            // Both codes mean that another profile holds the identity. They become a normal
            // answer, not an error, so the caller can go on to offer the choice.
            if (failure.Code == SwitchingProfiles || failure.Code == MergeProfiles) {
                return true;
            }
            if (failure.Code == DuplicateIdentityType) {
                return false;
            }
            // Throwing inside the handler keeps the returned promise rejected, so other failures,
            // such as a refused token, still reach the caller with their code.
            throw failure;
        }));
}

Promise<bool> BrainCloudIdentityExtensions::AttachFacebookPromise(Services::IBackendClient& client, std::string_view id,
                                                                  std::string_view token) {
    return Attach(client, "Facebook", id, token);
}

Promise<bool> BrainCloudIdentityExtensions::AttachGooglePlayPromise(Services::IBackendClient& client,
                                                                    std::string_view id, std::string_view token) {
    return Attach(client, "Google", id, token);
}

Promise<bool> BrainCloudIdentityExtensions::AttachSteamPromise(Services::IBackendClient& client, std::string_view id,
                                                               std::string_view token) {
    return Attach(client, "Steam", id, token);
}

// This platform passes no token of its own, so the call carries an empty one to keep the arguments
// in the same shape.
Promise<bool> BrainCloudIdentityExtensions::AttachGameCenterPromise(Services::IBackendClient& client,
                                                                    std::string_view id) {
    return Attach(client, "GameCenter", id, "");
}

Promise<bool> BrainCloudIdentityExtensions::AttachApplePromise(Services::IBackendClient& client, std::string_view id,
                                                               std::string_view token) {
    return Attach(client, "Apple", id, token);
}

Promise<> BrainCloudIdentityExtensions::Detach(Services::IBackendClient& client, std::string_view type,
                                               std::string_view id) {
    Promise<std::string> reply;
    client.Call("identity/detach", Json::Object({{"authType", type}, {"externalId", id}}), BackendCall::Settle(reply));
    // The conversion to a promise without a value drops the reply text; a rejected call still
    // rejects. Unlike Attach, no failure code is treated as a success here.
    return reply;
}

Promise<> BrainCloudIdentityExtensions::DetachFacebookPromise(Services::IBackendClient& client, std::string_view id) {
    return Detach(client, "Facebook", id);
}

Promise<> BrainCloudIdentityExtensions::DetachGooglePlayPromise(Services::IBackendClient& client, std::string_view id) {
    return Detach(client, "Google", id);
}

Promise<> BrainCloudIdentityExtensions::DetachSteamPromise(Services::IBackendClient& client, std::string_view id) {
    return Detach(client, "Steam", id);
}

Promise<> BrainCloudIdentityExtensions::DetachGameCenterPromise(Services::IBackendClient& client, std::string_view id) {
    return Detach(client, "GameCenter", id);
}

Promise<> BrainCloudIdentityExtensions::DetachApplePromise(Services::IBackendClient& client, std::string_view id) {
    return Detach(client, "Apple", id);
}

Promise<> BrainCloudIdentityExtensions::RebindFacebookPromise(Services::IBackendClient& client, std::string_view id,
                                                              std::string_view token) {
    return RebindIdentityPromise(client, id, token, "Facebook");
}

Promise<> BrainCloudIdentityExtensions::RebindGooglePlayPromise(Services::IBackendClient& client, std::string_view id,
                                                                std::string_view token) {
    return RebindIdentityPromise(client, id, token, "Google");
}

Promise<> BrainCloudIdentityExtensions::RebindSteamPromise(Services::IBackendClient& client, std::string_view id,
                                                           std::string_view token) {
    return RebindIdentityPromise(client, id, token, "Steam");
}

Promise<> BrainCloudIdentityExtensions::RebindGameCenterPromise(Services::IBackendClient& client, std::string_view id) {
    return RebindIdentityPromise(client, id, "", "GameCenter");
}

// Takes no token, unlike AttachApplePromise, so the script receives an empty "authToken" for this
// type.
Promise<> BrainCloudIdentityExtensions::RebindApplePromise(Services::IBackendClient& client, std::string_view id) {
    return RebindIdentityPromise(client, id, "", "Apple");
}

Promise<> BrainCloudIdentityExtensions::RebindIdentityPromise(Services::IBackendClient& client,
                                                              std::string_view externalId, std::string_view authToken,
                                                              std::string_view authType) {
    // The script reads the token under "authToken", whereas the direct attach call sends it as
    // "token"; the two sets of keys are not interchangeable.
    const Json arguments = Json::Object({{"externalId", externalId}, {"authToken", authToken}, {"authType", authType}});
    // A rebind that the script turned down leaves the identity with the other profile, so it must not pass as done.
    return BackendCall::Read(
        BrainCloudScriptExtensions::RunScriptPromise(client, "identity/identity_rebind", arguments.ToString()),
        [](const std::string& reply) {
            // The call itself can succeed while the script reports a failure inside its reply.
            // Throwing turns that second kind into a rejection too.
            if (!BcResponseParser::ParseScriptResult(reply).success) {
                throw std::runtime_error(reply);
            }
        });
}

Promise<bool> BrainCloudIdentityExtensions::TryReconnect(Services::IBackendClient& client) {
    // A live session answers at once without any traffic, which makes the probe cheap enough to
    // put in front of other calls.
    if (client.IsAuthenticated()) {
        return Promise<bool>::Resolved(true);
    }
    Promise<std::string> reply;
    client.Reconnect(BackendCall::Settle(reply));
    // Both outcomes become a value, so callers branch on the flag and need no failure handler for
    // this step.
    return Promise<bool>(reply.Then(&Steps(), [] { return true; }).Catch([] { return false; }));
}

// Chains three steps: make sure of a session, fetch the list, turn it into a map. The client is
// captured by reference and used after this method has returned, so it must outlive the pending
// promise.
Promise<std::map<std::string, Json>> BrainCloudIdentityExtensions::GetIdentities(Services::IBackendClient& client) {
    using Identities = std::map<std::string, Json>;
    return Promise<Identities>(TryReconnect(client)
                                   .Then(&Steps(),
                                         [&client](bool isConnected) {
                                             Promise<std::string> reply;
                                             // Rejecting here skips the parsing step and lands in
                                             // the final handler, so no list call is made without
                                             // a session.
                                             if (!isConnected) {
                                                 reply.Reject("No session to read the identities in");
                                                 return reply;
                                             }
                                             client.Call("identity/list", Json::Object(), BackendCall::Settle(reply));
                                             return reply;
                                         })
                                   .Then([](const std::string& reply) {
                                       Identities identities;
                                       // With {"data": {"identities": {"Steam": "123"}}} the loop
                                       // runs once and stores "123" under "Steam".
                                       for (const auto& [type, id] :
                                            Json::Parse(reply)["data"]["identities"].Members()) {
                                           identities[type] = id;
                                       }
                                       return identities;
                                   })
                                   .Catch([] { return Identities{}; }));
}

}  // namespace Game
