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
AuthenticationType BrainCloudInitializer::NeedForceLogin = AuthenticationType::Anonymous;

namespace {

using LogInCall = Promise<AuthenticationDescription> (*)(Services::IBackendClient&, std::string_view, std::string_view);

}  // namespace

struct BrainCloudInitializer::SocialLogIn {
    AuthenticationType Service;
    std::string_view Name;
    LogInCall Call;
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
    Object().KeepAcrossScenes();
    _client = std::make_unique<Services::HttpBackendClient>(
        Services::BackendSettings{.Url = BackendUrl, .TimeoutSeconds = TimeoutSeconds});
    Wrapper = _client.get();
    IsAuthenticated = false;
    AuthDescription() = {};
    NeedForceLogin = AuthenticationType::Anonymous;
}

void BrainCloudInitializer::OnDestroy() {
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
               AuthenticationType::Anonymous, "Anonymous auth success");
    } catch (const std::exception& error) {
        Console::Warning(Format("[BrainCloudInitializer] Anonymous auth error: {0}", error.what()));
    }
}

Routine BrainCloudInitializer::AuthenticateFacebook() {
    return AuthenticateSocial(
        {AuthenticationType::Facebook, "Facebook", BrainCloudAuthenticationExtensions::AuthenticateFacebookPromise});
}

Routine BrainCloudInitializer::AuthenticateGooglePlay() {
    return AuthenticateSocial(
        {AuthenticationType::GooglePlay, "GooglePlay", BrainCloudAuthenticationExtensions::AuthenticateGooglePromise});
}

Routine BrainCloudInitializer::AuthenticateSteam() {
    return AuthenticateSocial(
        {AuthenticationType::Steam, "Steam", BrainCloudAuthenticationExtensions::AuthenticateSteamPromise});
}

Routine BrainCloudInitializer::AuthenticateSocial(SocialLogIn logIn) {
    Console::Info(Format("[BrainCloudInitializer] Try auth by {0}", logIn.Name));
    const StoredSocialIdentity identity = StoredSocialIdentity::Read(logIn.Service);
    if (!identity.IsComplete()) {
        co_return;
    }
    try {
        Accept(co_await logIn.Call(*Wrapper, identity.UserId, identity.Token), logIn.Service,
               Format("Auth by {0} success", logIn.Name));
    } catch (const std::exception& error) {
        OnSocialFailure(logIn, error);
    }
}

void BrainCloudInitializer::Accept(AuthenticationDescription record, AuthenticationType type, std::string_view trace) {
    record.currentAuthType = type;
    AuthDescription() = std::move(record);
    Console::Info(Format("[BrainCloudInitializer] {0}. AuthDescription: [{1}]", trace, AuthDescription().ToString()));
    IsAuthenticated = true;
}

void BrainCloudInitializer::OnSocialFailure(const SocialLogIn& logIn, const std::exception& error) {
    Console::Warning(Format("[BrainCloudInitializer] {0} auth error: {1}", logIn.Name, error.what()));
    const auto* failure = dynamic_cast<const BrainCloudFailureException*>(&error);
    if (failure && StoredSocialIdentity::IsRefusal(failure->Code)) {
        StoredSocialIdentity::Delete(logIn.Service);
        NeedForceLogin = logIn.Service;
    }
}

}  // namespace Game
