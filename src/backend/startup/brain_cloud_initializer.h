#pragma once

#include "backend/records/authentication_description.h"
#include "core/prelude.h"

namespace Services {
class HttpBackendClient;
class IBackendClient;
}  // namespace Services

namespace Game {

struct StoredSocialIdentity;

/// Owns the backend client for the whole run and makes the first log-in, before any container exists. The first
/// scene's start-up waits for `Authenticate`; `BackendManager` then takes over the client and the result.
class BrainCloudInitializer final : public Component {
public:
    /// Where the backend's calls go.
    std::string BackendUrl = "http://brassvale.local/backend";
    /// A call without an answer by then fails.
    float TimeoutSeconds = 10;

    /// The one client of the run; null before the object is made.
    static Services::IBackendClient* Wrapper;
    /// The start-up log-in succeeded.
    static bool IsAuthenticated;
    /// The start-up log-in's record; the start-up writes the cloud save's id, and the level of an adopted save, into
    /// it. Made on first use, since its defaults ask the device.
    static AuthenticationDescription& AuthDescription();
    /// The service whose stored identity the backend refused; its sign-in starts anew when the game starts.
    static AuthenticationType NeedForceLogin;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// The start-up log-in, which is anonymous. It never fails: read `IsAuthenticated`.
    Routine Authenticate();
    Routine AuthenticateAnonymous();
    /// These log in with the identity that a sign-in stored, and end at once without a complete one.
    Routine AuthenticateFacebook();
    Routine AuthenticateGooglePlay();
    Routine AuthenticateSteam();

private:
    struct SocialLogIn;

    /// By value, since the routine outlives the call.
    Routine AuthenticateSocial(SocialLogIn logIn);
    static void Accept(AuthenticationDescription record, AuthenticationType type, std::string_view trace);
    static void OnSocialFailure(const SocialLogIn& logIn, const std::exception& error);

    std::unique_ptr<Services::HttpBackendClient> _client;
};

}  // namespace Game
