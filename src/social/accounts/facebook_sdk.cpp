/*
 * Signs the player in and out with Facebook by supplying the steps that the sequences of
 * GenericSocialSystem run. At a log-in the dialog's token goes to _accessToken, the account's id
 * and e-mail go to the saved record, and SaveKeys turns both into the _id and _token that the
 * attach to the backend sends. Construct must have loaded the record before Initialize compares
 * the kit's state with the profile's. Steps report failure by a rejected promise, which ends the
 * sequence, while platform queries resolve even on failure and leave the check to their reader.
 */
#include "social/accounts/facebook_sdk.h"

#include "backend/backend_manager.h"
#include "backend/identity/stored_social_identity.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/storage/preferences.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "services/signin/sign_in_platform.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "social/accounts/sign_in_platforms.h"
#include "social/accounts/social_system_signals.h"
#include "social/achievements/achievement_signals.h"
#include "social/profile/profile_manager.h"
#include "social/profile/random_name_builder.h"

namespace Game {

namespace {

// The prefix of log lines and errors. ApiName, in lower case, is the one compared with the save
// channel, so the two are not interchangeable.
constexpr std::string_view FacebookName = "Facebook";
/// What older versions kept of the account in the preferences.
constexpr std::string_view LegacyPreferencesKey = "facebook_data";

}  // namespace

// Restores the state of the last run. The account counts as attached only if the backend is
// authenticated and the profile lists a Facebook identity; otherwise _id and _token are not read
// here, and SaveKeys fills them at the next log-in.
void FacebookSDK::Construct() {
    _facebookLoginSettings = _saveManager->GetActiveStorage().GetFacebookLoginSettings();
    const BackendManager& backend = *_backendManager;
    const bool isIdentityExists = backend.AuthDescription().IsIdentityExists(AuthenticationType::Facebook);
    _brainCloudAttached = backend.IsAuthenticated() && isIdentityExists;
    Log::Trace(GameLogTag::Social,
               Format("Facebook: Construct, isAttached = {0}, isBCAuth = {1}, isIdentityExists = {2}",
                      _brainCloudAttached, backend.IsAuthenticated(), isIdentityExists));
    if (_brainCloudAttached) {
        const StoredSocialIdentity stored = StoredSocialIdentity::Read(AuthenticationType::Facebook);
        _id = stored.UserId;
        _token = stored.Token;
    }
    // The old entry is dropped without being read. The check spares a flush on starts where it is
    // already gone.
    if (Preferences::HasKey(LegacyPreferencesKey)) {
        Preferences::DeleteKey(LegacyPreferencesKey);
        Preferences::Flush();
    }
}

Services::ISignInPlatform& FacebookSDK::Platform() const {
    return _signInPlatforms->Facebook();
}

bool FacebookSDK::IsInitialized() const {
    return Platform().IsAvailable();
}

bool FacebookSDK::IsLoggedIn() const {
    return Platform().IsSignedIn();
}

void FacebookSDK::Initialize() {
    // The test sign-in is ready as soon as the backend can be reached, which is when the kit reports itself ready.
    if (IsInitialized()) {
        OnFacebookInitialized();
    }
    // Read once more because OnFacebookInitialized does not run when the platform is unavailable,
    // and because it may itself have started a log-in or a log-out.
    _isLogged = IsLoggedIn();
    GenericSocialSystem::Initialize();
}

// Chooses between three ways on: no signed-in user leads to a possible automatic log-in, a user
// that the profile knows gets a refresh of the picture, and a user that the profile lacks is
// logged out.
void FacebookSDK::OnFacebookInitialized() {
    _isLogged = IsLoggedIn();
    if (!_isLogged) {
        ForceLoginCheck();
        return;
    }
    const BackendManager& backend = *_backendManager;
    const bool isIdentityExists = backend.AuthDescription().IsIdentityExists(AuthenticationType::Facebook);
    // Without authentication the identity list cannot prove that the account was removed, so the
    // user is kept. Only an authenticated backend that lacks the identity leads to the log-out
    // below.
    if (isIdentityExists || !backend.IsAuthenticated()) {
        GetInfoFromApi()
            .Then(this, [] { Log::Trace(GameLogTag::Social, "Facebook: Loaded all info from api"); })
            .Catch([](const std::exception_ptr& error) {
                Log::TraceErrorFormat(GameLogTag::Social, "Facebook: OnInit get info from api error: {0}",
                                      MessageOf(error));
            });
        return;
    }
    // The kit remembers an account that the profile no longer holds.
    Log::Trace(GameLogTag::Social,
               Format("Facebook: Force logout: isLogged = {0}, isAttached = {1}, isIdentityExists = {2}", _isLogged,
                      IsAttached(), isIdentityExists));
    // Nobody waits for this log-out, so its rejection is dropped here.
    Logout().IgnoreRejection();
}

// Logs in again only if LoginOnStart finds a trace of an earlier log-in; a failure is then traced
// as a plain message.
void FacebookSDK::ForceLoginCheck() {
    LoginOnStart(FacebookName, ApiName, StartFailure::Message);
}

Promise<> FacebookSDK::Login() {
    // An empty string lets the sequence start; any other text becomes the rejection, before the
    // platform is asked for anything.
    return RunLogin(FacebookName, IsInitialized() ? "" : "Facebook: Api is not initialized yet");
}

Promise<> FacebookSDK::Logout() {
    return RunLogout(FacebookName);
}

// Signing in on the platform

Promise<> FacebookSDK::SocialAuthenticate() {
    // A signed-in user skips the dialog, and with it the gift and the refresh of the record.
    // _accessToken may then be unset, in which case SaveKeys relies on a stored token.
    if (IsLoggedIn()) {
        Log::Trace(GameLogTag::Social, "Facebook: User is already authenticated");
        return Promise<>::Resolved();
    }
    // The order matters: the token must be there before the query, and the query's answer is what
    // fills the record.
    return LoginWithPermissions({"public_profile", "email"})
        .Then(this, &FacebookSDK::LogPermission)
        .Then([this] { return ApiQuery("/me?fields=id,name,email", "GET"); })
        .Then(&FacebookSDK::UpdateFacebookInfo);
}

Promise<> FacebookSDK::LoginWithPermissions(std::vector<std::string> /*permissions*/) {
    // The test sign-in grants both permissions that the game asks for, as "/me/permissions" tells.
    Services::ISignInPlatform& platform = Platform();
    return Answer([&platform](const Owner* owner, auto done) { platform.SignIn(owner, std::move(done)); })
        .Then(this, [this, &platform](const Services::SignInAnswer& answer) {
            // Giving up or having no connection throws its own error type, which
            // IsSignInNotCompleted can tell from a real failure.
            if (answer.IsUnreachable || answer.IsCancelled) {
                throw SignInNotCompletedError("Facebook: Api error: " + answer.Error);
            }
            // A success without a token is also a failure, since the attach needs one.
            if (!answer.IsSuccess() || platform.GetToken().empty()) {
                throw std::runtime_error("Facebook: Api error: " + answer.Error);
            }
            // Must be set before the gift, which reads the user id from it.
            _accessToken = AccessToken{.Token = platform.GetToken(), .UserId = platform.GetUser().Id};
            GrantFirstLoginGift();
        });
}

// Needs _accessToken to be set. The test is whether the list is empty, not whether it holds this
// user, so a second account on the same save gets nothing.
void FacebookSDK::GrantFirstLoginGift() {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    if (!save.Read(FacebookLoginUsers).empty()) {
        return;
    }
    // The record is written and saved before the coins are added, so the next log-in finds the
    // list filled.
    save.Write(FacebookLoginUsers, {_accessToken->UserId});
    _saveManager->Save();
    const int gift = _economicSystem->CurrentEconomy().CoinSettings.FacebookLoginGift;
    _coinManager->Increase(gift, true);
    // Two events go out: the connection counts as 1, the coins as their amount, so a gift of 50
    // reports 50.
    _signalBus->Fire(AchievementEventSignal{EAchievementEventType::FacebookConnected, 1, {}});
    _signalBus->Fire(AchievementEventSignal{EAchievementEventType::CoinRewardReceived, gift, {}});
}

Promise<> FacebookSDK::LogPermission() {
    Log::Trace(GameLogTag::Social, "Facebook: Login success, access token received");
    // Rejecting here keeps the chain from querying the account without a token.
    if (!_accessToken) {
        return Promise<>::Rejected(std::runtime_error("Access token is null"));
    }
    for (const char* permission : {"public_profile", "email"}) {
        Log::Trace(GameLogTag::Social, std::string("Facebook: Permission: ") + permission);
    }
    return Promise<>::Resolved();
}

// Resolves for failed queries too, with the error inside the answer, so each reader has to check
// it.
Promise<Services::SignInAnswer> FacebookSDK::ApiQuery(std::string path, std::string /*method*/) {
    // Every query of the game reads, so the test sign-in takes them all as GET.
    Services::ISignInPlatform& platform = Platform();
    return Answer([&platform, path](const Owner* owner, auto done) { platform.Query(owner, path, std::move(done)); });
}

Promise<> FacebookSDK::UpdateFacebookInfo(const Services::SignInAnswer& answer) {
    // This rejection ends the log-in before SaveKeys, and the record stays as it was.
    if (!answer.IsSuccess()) {
        Log::TraceWarning(GameLogTag::Social, "Facebook: " + answer.Error);
        return Promise<>::Rejected(std::runtime_error(answer.Error));
    }
    Log::Trace(GameLogTag::Social, "Facebook: Load user info " + answer.Result.ToString());
    Log::Trace(GameLogTag::Social, "Facebook: Check name is changed");
    // The account's name is taken over once per record; an account without a name falls back to
    // the name in the backend's description.
    if (_facebookLoginSettings.IsFirstLogin) {
        const std::string& name = answer.Result["name"].AsString();
        _profileManager->SetUsername(name.empty() ? _backendManager->AuthDescription().userDescription.name : name)
            .IgnoreRejection();
        // Cleared without waiting for the rename, whose rejection is ignored. From here
        // GetGiftCount returns 0.
        _facebookLoginSettings.IsFirstLogin = false;
    }
    Log::Trace(GameLogTag::Social, "Facebook: Setup email and id");
    _facebookLoginSettings.Email = answer.Result["email"].AsString();
    // The id comes from the dialog's token, not from the answer. SaveKeys reads it next and
    // refuses an empty one.
    _facebookLoginSettings.Id = _accessToken ? _accessToken->UserId : "";
    StoreSettings();
    _saveManager->Save(true);
    // Fired after the record is stored, so that listeners find the new values.
    _signalBus->Fire(FacebookLoginChangedSignal{});
    return Promise<>::Resolved();
}

// Also clears the token in memory, so a caller that still needs a token from an older save must
// copy it first, as SaveKeys does.
void FacebookSDK::StoreSettings() {
    _facebookLoginSettings.AccessToken.clear();
    _saveManager->GetActiveStorage().SetFacebookLoginSettings(_facebookLoginSettings);
}

// The identity

std::string FacebookSDK::Credential() const {
    if (_accessToken) {
        return _accessToken->Token;
    }
    const std::string stored = StoredSocialIdentity::Read(AuthenticationType::Facebook).Token;
    // The record's own token is the last resort. An empty result means that no source has one,
    // which SaveKeys rejects.
    return stored.empty() ? _facebookLoginSettings.AccessToken : stored;
}

Promise<> FacebookSDK::SaveKeys() {
    const std::string credential = Credential();
    // The attach sends _id and _token as they are, so both are cleared and the sequence stops
    // unless id and token are both known.
    if (_facebookLoginSettings.Id.empty() || credential.empty()) {
        _id.clear();
        _token.clear();
        return Promise<>::Rejected(std::runtime_error("User id/token is invalid"));
    }
    // Comes before StoreSettings, which wipes the old copy: the token is in its new place before
    // it leaves the record.
    StoreIdentity(_facebookLoginSettings.Id, credential);
    if (!_facebookLoginSettings.AccessToken.empty()) {
        // A token of an older save has moved to the protected store.
        StoreSettings();
        _saveManager->Save();
    }
    return Promise<>::Resolved();
}

Promise<> FacebookSDK::AttachBackend() {
    // Relies on SaveKeys having set _id and _token. The member pointers tell the shared attach
    // which backend calls belong to Facebook.
    return RunAttach(
        {.Name = FacebookName,
         .Channel = "facebook:BC",
         .EmptyCloudSaveLine = "Facebook: Cloud save is empty, accept local and rebind Facebook to current profile",
         .Attach = &BackendManager::FacebookAttach,
         .SearchOnBC = &BackendManager::FacebookSearchSaveDataOnBC,
         .Rebind = &BackendManager::FacebookRebind,
         .LoginToOldProfile = &BackendManager::FacebookLoginToOldProfile,
         .SearchOnPyx = &BackendManager::FacebookSearchSaveDataOnPyx,
         .AttachComplete = &BackendManager::FacebookAttachComplete});
}

// Replaces the base version, which also sets the name; here UpdateFacebookInfo has dealt with the
// name.
Promise<> FacebookSDK::UpdateUser() {
    return GetInfoFromApi();
}

Promise<> FacebookSDK::GetInfoFromApi() {
    // Both queries start at once, as neither needs the other's answer.
    const Promise<> picture =
        ApiQuery("/me/picture?type=square&height=256&width=256", "GET")
            .Then(this, [this](const Services::SignInAnswer& answer) {
                const std::string& png = answer.Result["png"].AsString();
                // An account without a picture answers with an error, and the avatar stays.
                return answer.IsSuccess() && !png.empty() ? _profileManager->SetAvatar(png) : Promise<>::Resolved();
            });
    const Promise<> permissions =
        ApiQuery("/me/permissions", "GET").Then(this, [](const Services::SignInAnswer& answer) {
            // The answer is only logged, and an error in it does not fail the refresh.
            if (!answer.Error.empty()) {
                Log::Trace(GameLogTag::Social, "Facebook: Permissions: " + answer.Error);
            } else if (answer.Result.IsObject()) {
                Log::Trace(GameLogTag::Social, "Facebook: Permissions: " + answer.Result.ToString());
            }
        });
    return Promise<>::All({picture, permissions});
}

// Signing out

Promise<> FacebookSDK::SocialLogout() {
    if (IsLoggedIn()) {
        Platform().SignOut();
        Log::Trace(GameLogTag::Social, "Facebook: User logout");
    }
    // Asked of the platform again rather than assumed, so the flag follows its real state.
    _isLogged = IsLoggedIn();
    return Promise<>::Resolved();
}

Promise<> FacebookSDK::DetachBackend() {
    // Runs before DeleteKeys, since the detach needs the _id that DeleteKeys clears.
    return RunDetach(FacebookName, &BackendManager::DetachFacebook);
}

Promise<> FacebookSDK::DeleteKeys() {
    ForgetIdentity();
    // The whole record returns to its defaults, so IsFirstLogin is true again and the next
    // account's name is taken over. The list of gift receivers is separate and stays, which keeps
    // the gift from being granted twice.
    _facebookLoginSettings = FacebookLoginSettings{.Username = _randomNameBuilder->GetName()};
    StoreSettings();
    // Left in place, this channel would make LoginOnStart log in again at the next start. A
    // channel of another system is not touched.
    if (_saveManager->GetSaveChannel() == ApiName) {
        Preferences::DeleteKey("save_channel");
        Preferences::Flush();
    }
    _saveManager->Save();
    return Promise<>::Resolved();
}

int FacebookSDK::GetGiftCount() {
    return _facebookLoginSettings.IsFirstLogin ? _economicSystem->CurrentEconomy().CoinSettings.FacebookLoginGift : 0;
}

void FacebookSDK::LogStatus() const {
    // Id and token appear only as whether they exist, never by value.
    Log::Trace(GameLogTag::Social, Format("Facebook: Status: Auth: {0}, UserId: {1}, Token: {2}, Attached: {3}",
                                          _isLogged, !_id.empty(), _accessToken.has_value(), _brainCloudAttached));
}

}  // namespace Game
