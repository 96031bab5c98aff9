/*
 * Supplies the Google Play Games steps that the base class chains into its sign-in and sign-out
 * sequences. `Login` and `Logout` only start a sequence; the platform client's answers come back
 * as promises, and a rejected step keeps the later ones from running. The id and token pass from
 * the client into `_id` and `_token`, which the base's attach and detach work with.
 */
#include "social/accounts/google_play_system.h"

#include "backend/backend_manager.h"
#include "backend/identity/stored_social_identity.h"
#include "core/logging/log.h"
#include "engine/data/format.h"
#include "services/signin/sign_in_platform.h"
#include "social/accounts/sign_in_platforms.h"

namespace Game {

namespace {

constexpr std::string_view GooglePlayName = "GooglePlay";

}  // namespace

void GooglePlaySystem::Construct() {
    // The platform's own client needs no configuration: the test sign-in knows its accounts.
    const BackendManager& backend = *_backendManager;
    // The order of the operands matters: the login record is consulted only once the backend is
    // authenticated. Without an attached identity, the stored id and token stay unread.
    _brainCloudAttached =
        backend.IsAuthenticated() && backend.AuthDescription().IsIdentityExists(AuthenticationType::GooglePlay);
    if (_brainCloudAttached) {
        const StoredSocialIdentity stored = StoredSocialIdentity::Read(AuthenticationType::GooglePlay);
        _id = stored.UserId;
        _token = stored.Token;
    }
}

void GooglePlaySystem::Initialize() {
    // Taken before the automatic sign-in starts, so `IsLogged` already reflects the platform while
    // that runs.
    _isLogged = IsPlatformSignedIn();
    LoginOnStart(GooglePlayName, ApiName, StartFailure::ImportantException);
    GenericSocialSystem::Initialize();
}

Services::ISignInPlatform& GooglePlaySystem::Platform() const {
    return _signInPlatforms->GooglePlay();
}

bool GooglePlaySystem::IsPlatformSignedIn() const {
    return Platform().IsSignedIn();
}

Promise<> GooglePlaySystem::Login() {
    return RunLogin(GooglePlayName, Platform().IsAvailable() ? "" : "GooglePlay: Sign-in is not available");
}

Promise<> GooglePlaySystem::Logout() {
    return RunLogout(GooglePlayName);
}

Promise<> GooglePlaySystem::SocialAuthenticate() {
    Services::ISignInPlatform& platform = Platform();
    // A platform session that is still open is reused: the sequence goes straight on to `SaveKeys`
    // with the current user.
    if (platform.IsSignedIn()) {
        Log::Trace(GameLogTag::Social, "GooglePlay: User " + platform.GetUser().Id + " is already authenticated");
        return Promise<>::Resolved();
    }
    return Answer([&platform](const Owner* owner, auto done) { platform.SignIn(owner, std::move(done)); })
        .Then(this, [](const Services::SignInAnswer& answer) {
            // Tested before the general failure, since both carry the same text and only the
            // exception's type lets `IsSignInNotCompleted` tell a closed sheet or an offline
            // device from a real error.
            if (answer.IsUnreachable || answer.IsCancelled) {
                throw SignInNotCompletedError("Authentication failed");
            }
            if (!answer.IsSuccess()) {
                throw std::runtime_error("Authentication failed");
            }
        });
}

Promise<> GooglePlaySystem::SaveKeys() {
    const Services::ISignInPlatform& platform = Platform();
    // Half an identity is never stored: an id with an empty token rejects here, so `AttachBackend`
    // does not run.
    if (platform.GetUser().Id.empty() || platform.GetToken().empty()) {
        return Promise<>::Rejected(std::runtime_error("User id/token is invalid"));
    }
    StoreIdentity(platform.GetUser().Id, platform.GetToken());
    return Promise<>::Resolved();
}

Promise<> GooglePlaySystem::GetNewAccessToken() {
    Services::ISignInPlatform& platform = Platform();
    return Answer([&platform](const Owner* owner, auto done) { platform.RenewToken(owner, std::move(done)); })
        .Then(this, [this, &platform](const Services::SignInAnswer& answer) {
            if (!answer.IsSuccess()) {
                throw std::runtime_error("GooglePlay: No new server code: " + answer.Error);
            }
            // The fresh code is read back from the client, not from the answer. After a failed
            // renewal the throw above leaves the old token in memory and in the store.
            _token = platform.GetToken();
            StoredSocialIdentity::WriteToken(AuthenticationType::GooglePlay, _token);
        });
}

Promise<> GooglePlaySystem::AttachBackend() {
    // The base calls these members on the backend manager; `RenewsToken` makes it come back
    // through `RenewToken` to `GetNewAccessToken`. Designated initializers must keep the order in
    // which `AttachPlan` declares its fields.
    return RunAttach(
        {.Name = GooglePlayName,
         .Channel = "google_play:BC",
         .EmptyCloudSaveLine = "GooglePlay: Cloud save is empty, accept local and rebind GooglePLay to current profile",
         .Attach = &BackendManager::GooglePlayAttach,
         .SearchOnBC = &BackendManager::GooglePlaySearchSaveDataOnBC,
         .Rebind = &BackendManager::GooglePlayRebind,
         .LoginToOldProfile = &BackendManager::GooglePlayLoginToOldProfile,
         .SearchOnPyx = &BackendManager::GooglePlaySearchSaveDataOnPyx,
         .AttachComplete = &BackendManager::GooglePlayAttachComplete,
         .RenewsToken = true});
}

Promise<> GooglePlaySystem::SocialLogout() {
    if (Platform().IsSignedIn()) {
        Platform().SignOut();
    }
    return Promise<>::Resolved();
}

Promise<> GooglePlaySystem::DetachBackend() {
    return RunDetach(GooglePlayName, &BackendManager::DetachGooglePlay);
}

Promise<> GooglePlaySystem::DeleteKeys() {
    // Runs last in a sign-out, because `DetachBackend` still needs `_id`.
    ForgetIdentity();
    return Promise<>::Resolved();
}

void GooglePlaySystem::LogStatus() const {
    // Id and token are logged only as present or not, never by value.
    Log::Trace(GameLogTag::Social, Format("GooglePlay: Status: Auth: {0}, UserId: {1}, Token: {2}, Attached: {3}",
                                          _isLogged, !_id.empty(), !_token.empty(), _brainCloudAttached));
}

}  // namespace Game
