/*
 * Creates the backend client and runs log-ins against it, leaving the outcome in static members
 * that other code can read. `OnCreate` has to run first, since the log-ins dereference `Wrapper`.
 * The anonymous path calls the backend directly, while the Facebook, Google Play and Steam
 * routines each fill a `SocialLogIn` and share `AuthenticateSocial`, which needs a stored
 * identity. Both paths end in `Accept` on success. A failure is logged, and a refused social
 * identity is also deleted and noted in `NeedForceLogin`.
 */
#include "backend/startup/brain_cloud_initializer.h"

#include "backend/adapters/brain_cloud_authentication_extensions.h"
#include "backend/adapters/brain_cloud_failure_exception.h"
#include "backend/identity/stored_social_identity.h"
#include "engine/async/routine.h"
#include "engine/base/console.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "services/backend/http_backend_client.h"

namespace Game {

const ComponentType<BrainCloudInitializer> brainCloudInitializerType;

Services::IBackendClient* BrainCloudInitializer::Wrapper = nullptr;
bool BrainCloudInitializer::IsAuthenticated = false;
// `Anonymous` doubles as "no service was refused", since `OnSocialFailure` writes only the service
// of a social log-in here.
AuthenticationType BrainCloudInitializer::NeedForceLogin = AuthenticationType::Anonymous;

namespace {

using LogInCall = Promise<AuthenticationDescription> (*)(Services::IBackendClient&, std::string_view, std::string_view);

}  // namespace

// What differs between the social services. The string views do not own their text; the callers
// pass literals, which outlive a suspended routine.
struct BrainCloudInitializer::SocialLogIn {
    AuthenticationType Service;
    LogInCall Call;
    std::string_view TryTrace;
    /// These take the record or the error.
    std::string_view SuccessTrace;
    std::string_view ErrorTrace;
};

AuthenticationDescription& BrainCloudInitializer::AuthDescription() {
    static AuthenticationDescription record;
    return record;
}

void BrainCloudInitializer::Describe(Fields& fields) {
    fields("BackendUrl", BackendUrl);
    fields("TimeoutSeconds", TimeoutSeconds);
}

void BrainCloudInitializer::OnCreate() {
    // The component owns the client that `Wrapper` points to, so both must outlast the scene that
    // made them.
    Object().KeepAcrossScenes();
    _client = std::make_unique<Services::HttpBackendClient>(
        Services::BackendSettings{.Url = BackendUrl, .TimeoutSeconds = TimeoutSeconds});
    Wrapper = _client.get();
    // Static members outlive the object, so a second creation in the same process must clear what
    // the previous one left.
    IsAuthenticated = false;
    AuthDescription() = {};
    NeedForceLogin = AuthenticationType::Anonymous;
}

void BrainCloudInitializer::OnDestroy() {
    // `Wrapper` may already point to the client of a newer initializer, and that one has to stay.
    if (Wrapper == _client.get()) {
        Wrapper = nullptr;
    }
}

Routine BrainCloudInitializer::Authenticate() {
    co_await AuthenticateAnonymous();
}

Routine BrainCloudInitializer::AuthenticateAnonymous() {
    Console::Info("[BrainCloudInitializer] Try auth anonymously");
    try {
        Accept(co_await BrainCloudAuthenticationExtensions::AuthenticateAnonymousPromise(*Wrapper),
               AuthenticationType::Anonymous, "[BrainCloudInitializer] Anonymous auth success. AuthDescription: [{0}]");
    } catch (const std::exception& error) {
        // `IsAuthenticated` is not touched, so after a failed first log-in it still has the false
        // from `OnCreate`.
        Console::Warning(Format("[BrainCloudInitializer] Anonymous auth error: {0}", error.what()));
    }
}

Routine BrainCloudInitializer::AuthenticateFacebook() {
    return AuthenticateSocial(
        {.Service = AuthenticationType::Facebook,
         .Call = BrainCloudAuthenticationExtensions::AuthenticateFacebookPromise,
         .TryTrace = "[BrainCloudInitializer] Try auth by Facebook",
         .SuccessTrace = "[BrainCloudInitializer] Auth by Facebook success. AuthDescription: [{0}]",
         .ErrorTrace = "[BrainCloudInitializer] Facebook auth error: {0}"});
}

Routine BrainCloudInitializer::AuthenticateGooglePlay() {
    return AuthenticateSocial(
        {.Service = AuthenticationType::GooglePlay,
         .Call = BrainCloudAuthenticationExtensions::AuthenticateGooglePromise,
         .TryTrace = "[BrainCloudInitializer] Try auth by GooglePlay",
         .SuccessTrace = "[BrainCloudInitializer] Auth by GooglePlay success. AuthDescription: [{0}]",
         .ErrorTrace = "[BrainCloudInitializer] GooglePlay auth error: {0}"});
}

/// No sign-in stores a Steam identity yet, so this ends at once; it never reads another service's identity.
Routine BrainCloudInitializer::AuthenticateSteam() {
    return AuthenticateSocial({.Service = AuthenticationType::Steam,
                               .Call = BrainCloudAuthenticationExtensions::AuthenticateSteamPromise,
                               .TryTrace = "[BrainCloudInitializer] Try auth by Steam",
                               .SuccessTrace = "[BrainCloudInitializer] Auth by Steam success. AuthDescription: [{0}]",
                               .ErrorTrace = "[BrainCloudInitializer] Steam auth error: {0}"});
}

Routine BrainCloudInitializer::AuthenticateSocial(SocialLogIn logIn) {
    Console::Info(logIn.TryTrace);
    // The identity lives in the routine's frame, so the views of its id and token stay valid while
    // the call is awaited.
    const StoredSocialIdentity identity = StoredSocialIdentity::Read(logIn.Service);
    if (!identity.IsComplete()) {
        co_return;
    }
    try {
        Accept(co_await logIn.Call(*Wrapper, identity.UserId, identity.Token), logIn.Service, logIn.SuccessTrace);
    } catch (const std::exception& error) {
        OnSocialFailure(logIn, error);
    }
}

void BrainCloudInitializer::Accept(AuthenticationDescription record, AuthenticationType type, std::string_view trace) {
    // The caller's type replaces whatever the record came with, so the stored record names the
    // log-in that was really made.
    record.currentAuthType = type;
    // From here on `record` is moved from, so the trace reads the stored copy. The flag is set
    // last, when the record it vouches for is in place.
    AuthDescription() = std::move(record);
    Console::Info(Format(trace, AuthDescription().ToString()));
    IsAuthenticated = true;
}

void BrainCloudInitializer::OnSocialFailure(const SocialLogIn& logIn, const std::exception& error) {
    Console::Warning(Format(logIn.ErrorTrace, error.what()));
    // Only this exception type carries a code to judge. Any other error, or a code that is no
    // refusal, keeps the stored identity for a later try.
    const auto* failure = dynamic_cast<const BrainCloudFailureException*>(&error);
    if (failure && StoredSocialIdentity::IsRefusal(failure->Code)) {
        StoredSocialIdentity::Delete(logIn.Service);
        NeedForceLogin = logIn.Service;
    }
}

}  // namespace Game
