#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/async/promise.h"
#include "social/accounts/social_system.h"
#include "social/accounts/social_system_avatar_loader.h"

namespace Services {
class ISignInPlatform;
struct SignInAnswer;
}  // namespace Services

namespace Game {

class AsyncManager;
class BackendManager;
class ISaveManager;
class ProfileManager;
class SignInPlatforms;
class WindowManager;
struct GameStateChangedSignal;
struct SaveDataDescription;

/// What both social systems share: their state, the sign-in and sign-out sequences, the attach of the account to the
/// backend profile, the automatic sign-in at start and the update of the player's name and picture. A system gives
/// its own steps; the base's steps throw "[GenericSocialSystem] You should implement this" at the call.
///
/// A sign-in runs `SocialAuthenticate`, `SaveKeys`, `AttachBackend` and `UpdateUser`, each once the one before has
/// resolved; a sign-out `SocialLogout`, `DetachBackend` and `DeleteKeys`. A second sign-in while one runs is refused,
/// and so is a second sign-out.
class GenericSocialSystem : public Service, public ISocialSystem, public IInitializable, public IDisposable {
public:
    bool IsLogged() const final { return _isLogged; }
    /// Attached, or the login record lists the identity, or at least the platform is signed in.
    bool IsAttached() const final;

    void Initialize() override;
    void Dispose() override;

    Promise<> Login() override;
    Promise<> Logout() override;
    std::string GetLeaderBoardId() const override { return {}; }
    void LogStatus() const override;
    AuthenticationType GetApiType() const override { return AuthenticationType::Anonymous; }

protected:
    /// The backend's steps of one platform's attach, and how its log lines name it.
    struct AttachPlan {
        /// "Facebook" or "GooglePlay": each line starts with it and ": ".
        std::string_view Name;
        std::string_view Channel;
        /// The line for another profile that holds no save, as each system has always written it.
        std::string_view EmptyCloudSaveLine;
        Promise<bool> (BackendManager::*Attach)(const std::string& id, const std::string& token);
        Promise<std::optional<SaveDataDescription>> (BackendManager::*SearchOnBC)(const std::string& id);
        Promise<> (BackendManager::*Rebind)(const std::string& id, const std::string& token);
        Promise<> (BackendManager::*LoginToOldProfile)(const std::string& id, const std::string& token,
                                                       const SaveDataDescription& save);
        Promise<> (BackendManager::*SearchOnPyx)(const std::string& id, const std::string& token);
        void (BackendManager::*AttachComplete)();
        /// The token is a one-time code: a fresh one before the attach, and again once another profile turned out to
        /// hold the identity, since the refused attach spent the first.
        bool RenewsToken = false;
    };

    // The steps of the sequences

    virtual Promise<> SocialAuthenticate();
    virtual Promise<> SocialLogout();
    virtual Promise<> SaveKeys();
    virtual Promise<> DeleteKeys();
    virtual Promise<> AttachBackend();
    virtual Promise<> DetachBackend();
    virtual Promise<> DownloadSaveData();
    /// Takes the platform's name, and then its picture, while the player has not chosen a name of their own.
    virtual Promise<> UpdateUser();
    virtual void OnGameStateChanged(const GameStateChangedSignal& signal);
    /// A fresh token in `_token`, for a plan that renews it.
    virtual Promise<> RenewToken();

    // What the systems run their steps through

    /// `refusal` is the message when the system cannot sign in now; empty when it can.
    Promise<> RunLogin(std::string_view name, std::string refusal);
    Promise<> RunLogout(std::string_view name);
    /// Attaches `_id` with `_token` as the plan says.
    Promise<> RunAttach(const AttachPlan& plan);
    /// Lets go of `_id` on the backend through the platform's detach.
    Promise<> RunDetach(std::string_view name, Promise<> (BackendManager::*detach)(const std::string& id));
    /// How the automatic sign-in at start tells of its failure.
    enum class StartFailure { ImportantException, Message };
    /// The automatic sign-in at start: when the device was signed in before, or start-up asks for it.
    void LoginOnStart(std::string_view name, std::string_view apiName, StartFailure failureLog);
    /// Keeps the identity on the device: the id in the preferences, the token in the protected store.
    void StoreIdentity(std::string id, std::string token);
    void ForgetIdentity();
    /// A promise of the platform's answer, which never rejects.
    Promise<Services::SignInAnswer> Answer(
        const std::function<void(const Owner* owner, std::function<void(const Services::SignInAnswer&)> done)>& ask);
    /// The platform's own state after a sequence.
    virtual bool IsPlatformSignedIn() const = 0;
    virtual Services::ISignInPlatform& Platform() const = 0;

    std::string _id;
    std::string _token;
    bool _isLogged = false;
    bool _brainCloudAttached = false;
    bool _loginProcess = false;
    bool _logoutProcess = false;

    Inject<AsyncManager> _asyncManager;
    Inject<SignalBus> _signalBus;
    Inject<ProfileManager> _profileManager;
    Inject<ISaveManager> _saveManager;
    Inject<BackendManager> _backendManager;
    Inject<WindowManager> _windowManager;
    Inject<SignInPlatforms> _signInPlatforms;

private:
    Promise<> RunSteps(std::initializer_list<Promise<> (GenericSocialSystem::*)()> steps);
    Promise<> ResolveConflict(const AttachPlan& plan);

    std::optional<SocialSystemAvatarLoader> _avatarLoader;
};

}  // namespace Game
