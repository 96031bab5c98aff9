/*
 * Runs the log-in, log-out and attach sequences that the sign-in systems share. A derived system
 * calls RunLogin or RunLogout, which call back into its overridden steps one after another, and
 * its attach step hands RunAttach a plan of backend calls. The steps share _id, _token and
 * _brainCloudAttached, so the identity must be stored before the attach and forgotten only after
 * the detach. Failures travel as rejected promises, get the system's name as a prefix, and keep
 * the distinction between a sign-in that was not completed and a real error.
 */
#include "social/accounts/generic_social_system.h"

#include "backend/backend_manager.h"
#include "backend/identity/stored_social_identity.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "services/signin/sign_in_platform.h"
#include "social/accounts/sign_in_platforms.h"
#include "social/profile/profile_manager.h"
#include "ui/framework/dialogs/infinity_loading_window.h"
#include "ui/framework/windows/window_manager.h"

namespace Game {

namespace {

constexpr std::string_view NotImplemented = "[GenericSocialSystem] You should implement this";

/// A failure of a step, as the sequence reports it: the system's prefix and the step's own text, of the same kind.
[[noreturn]] void ThrowPrefixed(std::string_view name, const std::exception_ptr& error) {
    // For example, "User id/token is invalid" from Facebook becomes "Facebook: User id/token is
    // invalid".
    const std::string message = std::string(name) + ": " + MessageOf(error);
    // Only this type survives the rewrapping; other exceptions come out as std::runtime_error,
    // whatever they were.
    if (IsSignInNotCompleted(error)) {
        throw SignInNotCompletedError(message);
    }
    throw std::runtime_error(message);
}

}  // namespace

// An exception_ptr shows its type only when rethrown, hence the throw and catch. The pointer must
// not be null, as rethrowing a null one is undefined.
bool IsSignInNotCompleted(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SignInNotCompletedError&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Wider than _brainCloudAttached: a platform sign-in alone is enough. RunAttach and RunDetach test
// the narrower flag, so this one cannot stand in for it there.
bool GenericSocialSystem::IsAttached() const {
    return _brainCloudAttached || _backendManager->AuthDescription().IsIdentityExists(GetApiType()) || _isLogged;
}

// Dispose undoes this subscription, so an override of Initialize has to call this version as well.
void GenericSocialSystem::Initialize() {
    _signalBus->Subscribe(this, &GenericSocialSystem::OnGameStateChanged);
}

void GenericSocialSystem::Dispose() {
    _signalBus->Unsubscribe(this, &GenericSocialSystem::OnGameStateChanged);
    // The loader exists only after UpdateUser has found a picture to load.
    if (_avatarLoader) {
        _avatarLoader->Dispose();
    }
}

Promise<> GenericSocialSystem::Login() {
    return Promise<>::Rejected(std::runtime_error("[GenericSocialSystem] Generic system don't allowed"));
}

Promise<> GenericSocialSystem::Logout() {
    return Promise<>::Rejected(std::runtime_error("[GenericSocialSystem] Generic system don't allowed"));
}

void GenericSocialSystem::LogStatus() const {
    Log::Trace(GameLogTag::Social, "GenericSocialSystem: Status: false");
}

// The steps a system must give

Promise<> GenericSocialSystem::SocialAuthenticate() {
    // The base steps throw, so a sequence that reaches a step without an override fails instead of
    // skipping it.
    throw std::logic_error(std::string(NotImplemented));
}

Promise<> GenericSocialSystem::SocialLogout() {
    throw std::logic_error(std::string(NotImplemented));
}

Promise<> GenericSocialSystem::SaveKeys() {
    throw std::logic_error(std::string(NotImplemented));
}

Promise<> GenericSocialSystem::DeleteKeys() {
    throw std::logic_error(std::string(NotImplemented));
}

Promise<> GenericSocialSystem::AttachBackend() {
    throw std::logic_error(std::string(NotImplemented));
}

Promise<> GenericSocialSystem::DetachBackend() {
    throw std::logic_error(std::string(NotImplemented));
}

Promise<> GenericSocialSystem::DownloadSaveData() {
    throw std::logic_error(std::string(NotImplemented));
}

// Needed only by a system whose attach plan sets RenewsToken.
Promise<> GenericSocialSystem::RenewToken() {
    throw std::logic_error(std::string(NotImplemented));
}

void GenericSocialSystem::OnGameStateChanged(const GameStateChangedSignal& /*signal*/) {}

// The update of the player's name and picture

Promise<> GenericSocialSystem::UpdateUser() {
    // A name that the player chose stays; a generated one gives way to the platform's.
    if (_profileManager->IsCustomName()) {
        // Ends the whole update, so a player with a custom name keeps the avatar as well.
        return Promise<>::Resolved();
    }
    return _profileManager->SetUsername(Platform().GetUser().Name).Then(this, [this] {
        // An account without any picture keeps the player's avatar; one still loading is waited for.
        if (!Platform().GetUserPicture()) {
            return Promise<>::Resolved();
        }
        // Held in a member because loading goes on after this function returns; a loader from an
        // earlier update is replaced.
        _avatarLoader.emplace(*_asyncManager, Platform());
        return Promise<>(_avatarLoader->Load(10, 0.1f).Then(
            this, [this](const std::string& png) { return _profileManager->SetAvatar(png); }));
    });
}

// The sequences

Promise<> GenericSocialSystem::RunLogin(std::string_view name, std::string refusal) {
    // A non-empty refusal is the caller's reason not to start, and it is reported without touching
    // the process flag.
    if (!refusal.empty()) {
        return Promise<>::Rejected(std::runtime_error(std::move(refusal)));
    }
    if (_loginProcess) {
        return Promise<>::Rejected(std::runtime_error(std::string(name) + ": Login sequence already in process"));
    }
    Log::Trace(GameLogTag::Social, std::string(name) + ": Start login");
    // Set before the first step, so that a second call made while the sequence runs is refused.
    _loginProcess = true;
    // Each step feeds the next: the sign-in yields the token, SaveKeys sets the identity, the
    // attach sends it, and the user is updated last.
    return RunSteps({&GenericSocialSystem::SocialAuthenticate, &GenericSocialSystem::SaveKeys,
                     &GenericSocialSystem::AttachBackend, &GenericSocialSystem::UpdateUser})
        .Catch(this, [name](const std::exception_ptr& error) { ThrowPrefixed(name, error); })
        .Finally([this] {
            // Runs after success and failure alike; a flag left set by a failed log-in would
            // refuse every later one.
            _loginProcess = false;
            // The platform is asked because the outcome of the sequence does not tell: if the
            // sign-in worked and the attach failed, the promise is rejected but the user is still
            // signed in.
            _isLogged = IsPlatformSignedIn();
            LogStatus();
        });
}

// Mirrors RunLogin with its own flag. The keys go last because the detach needs the user id; a
// failed detach therefore leaves them in place, though the platform has already signed out.
Promise<> GenericSocialSystem::RunLogout(std::string_view name) {
    if (_logoutProcess) {
        return Promise<>::Rejected(std::runtime_error(std::string(name) + ": Logout sequence already in process"));
    }
    Log::Trace(GameLogTag::Social, std::string(name) + ": Start logout");
    _logoutProcess = true;
    return RunSteps({&GenericSocialSystem::SocialLogout, &GenericSocialSystem::DetachBackend,
                     &GenericSocialSystem::DeleteKeys})
        .Catch(this, [name](const std::exception_ptr& error) { ThrowPrefixed(name, error); })
        .Finally([this] {
            _logoutProcess = false;
            _isLogged = IsPlatformSignedIn();
            LogStatus();
        });
}

// Links the steps so that each starts when the one before has resolved; with steps A, B and C, a
// rejected B means C never runs. Calls through the member pointers are virtual, so the overrides
// run. An empty list gives a resolved promise.
Promise<> GenericSocialSystem::RunSteps(std::initializer_list<Promise<> (GenericSocialSystem::*)()> steps) {
    Promise<> chain = Promise<>::Resolved();
    for (const auto step : steps) {
        // The step is captured by value, since the initializer list may be gone by the time it
        // runs.
        chain = chain.Then(this, [this, step] { return (this->*step)(); });
    }
    return chain;
}

// The attach

Promise<> GenericSocialSystem::RunAttach(const AttachPlan& plan) {
    const std::string name(plan.Name);
    // Being attached already counts as success, so the log-in goes on to the update of the user.
    if (_brainCloudAttached) {
        Log::Trace(GameLogTag::Social, name + ": Already attached");
        return Promise<>::Resolved();
    }
    Log::Trace(GameLogTag::Social, name + ": Start attach");
    BackendManager& backend = *_backendManager;
    // A plan that asks for a new token needs an override of RenewToken, as the base one throws.
    const Promise<> token = plan.RenewsToken ? RenewToken() : Promise<>::Resolved();
    // The plan is copied into each callback because the caller's may be a temporary. _id and
    // _token are read only when the step runs, after any renewal.
    return token.Then(this, [this, &backend, plan] { return (backend.*plan.Attach)(_id, _token); })
        .Then([this, &backend, plan, name](bool isTaken) {
            // True means that the identity belongs to another user of the backend, and the
            // player's saves must be settled first. Otherwise the remaining search runs and the
            // attach is done.
            if (isTaken) {
                return ResolveConflict(plan);
            }
            Log::Trace(GameLogTag::Social, name + ": No conflicts on BC, searching save_data on Pyx");
            return (backend.*plan.SearchOnPyx)(_id, _token);
        })
        .Then([this, &backend, plan, name] {
            Log::Trace(GameLogTag::Social, name + ": Attach result success");
            // Set only after the conflict or the search is finished, before AttachComplete tells
            // the backend.
            _brainCloudAttached = true;
            (backend.*plan.AttachComplete)();
        })
        .Catch([this, &backend, plan, name](const std::exception_ptr& error) {
            Log::TraceFormat(GameLogTag::Social, name + ": Attach failed. {0}", MessageOf(error));
            // AttachComplete is called on this path too, so the backend learns of the end of the
            // attach either way.
            _brainCloudAttached = false;
            (backend.*plan.AttachComplete)();
            // Keeps the promise rejected; swallowing the error here would let the log-in carry on
            // as if attached.
            std::rethrow_exception(error);
        });
}

// Settles whose save wins. No cloud save, or the local one chosen, moves the identity to the
// current profile; the cloud save chosen logs in to the old profile instead.
Promise<> GenericSocialSystem::ResolveConflict(const AttachPlan& plan) {
    const std::string name(plan.Name);
    Log::Trace(GameLogTag::Social, name + ": Identity already attached to another user on BC, check saves");
    BackendManager& backend = *_backendManager;
    const Promise<> token = plan.RenewsToken ? RenewToken() : Promise<>::Resolved();
    return token.Then(this, [this, &backend, plan] { return (backend.*plan.SearchOnBC)(_id); })
        .Then([this, &backend, plan, name](const std::optional<SaveDataDescription>& save) {
            // With nothing in the cloud there is nothing to choose, so the player is not asked.
            if (!save) {
                Log::Trace(GameLogTag::Social, std::string(plan.EmptyCloudSaveLine));
                return (backend.*plan.Rebind)(_id, _token);
            }
            Log::Trace(GameLogTag::Social, name + ": Cloud save is not empty, show save resolve window");
            Promise<bool> choice;
            try {
                choice = backend.ShowSaveResolveWindow(*save, std::string(plan.Channel));
            } catch (const std::exception& error) {
                // Logged here for its cause, then thrown on so that RunAttach marks the attach as
                // failed.
                Log::TraceErrorFormat(GameLogTag::Social, name + ": Can't show SaveResolveWindow: {0}", error.what());
                throw;
            }
            // The save is copied, because the reference is not valid beyond this callback while
            // the player's choice may come much later.
            return Promise<>(choice.Then(this, [this, &backend, plan, name, cloud = *save](bool isCloudChosen) {
                if (isCloudChosen) {
                    Log::Trace(GameLogTag::Social,
                               name + ": Cloud save chosen, re-authenticate to old profile by " + name);
                    return (backend.*plan.LoginToOldProfile)(_id, _token, cloud);
                }
                Log::Trace(GameLogTag::Social, name + ": Local save chosen, rebind " + name + " to current profile");
                return (backend.*plan.Rebind)(_id, _token);
            }));
        });
}

// With no id or no attachment there is nothing to undo, and both cases resolve, so that a log-out
// still reaches DeleteKeys.
Promise<> GenericSocialSystem::RunDetach(std::string_view name,
                                         Promise<> (BackendManager::*detach)(const std::string& id)) {
    if (_id.empty()) {
        Log::Trace(GameLogTag::Social, std::string(name) + ": Start detach, but userId is empty");
        return Promise<>::Resolved();
    }
    if (!_brainCloudAttached) {
        Log::Trace(GameLogTag::Social, std::string(name) + ": Start detach, but not attached");
        return Promise<>::Resolved();
    }
    // The flag falls only once the backend has detached; after a rejection the system still counts
    // as attached.
    return ((*_backendManager).*detach)(_id).Then(this, [this] { _brainCloudAttached = false; });
}

// Turns a platform call that answers through a callback into a promise. It does not reject on a
// failed answer: errors and cancellation arrive inside the SignInAnswer. The promise stays pending
// until the callback is called.
Promise<Services::SignInAnswer> GenericSocialSystem::Answer(
    const std::function<void(const Owner* owner, std::function<void(const Services::SignInAnswer&)> done)>& ask) {
    Promise<Services::SignInAnswer> answer;
    // The callback holds a copy of the promise that shares its state with the one returned, so
    // resolving it answers the caller.
    ask(this, [answer](const Services::SignInAnswer& reply) { answer.Resolve(reply); });
    return answer;
}

// The device's memory of the account

void GenericSocialSystem::LoginOnStart(std::string_view name, std::string_view apiName, StartFailure failureLog) {
    // One trace is enough: an attachment, a stored identity, a save channel of this system, or a
    // log-in demanded by the backend's start-up. A new player has none of them and sees no
    // sign-in.
    const bool wasSignedIn = IsAttached() || StoredSocialIdentity::Has(GetApiType()) ||
                             _saveManager->GetSaveChannel() == apiName ||
                             BrainCloudInitializer::NeedForceLogin == GetApiType();
    if (!wasSignedIn) {
        Log::Trace(GameLogTag::Social, std::string(name) + ": Keys not found");
        return;
    }
    Log::Trace(GameLogTag::Social, std::string(name) + ": Previously logged, start auth on start");
    // Calls the derived system's log-in. The error ends in the log, as nobody waits for this
    // promise, and the loading window is hidden whether or not the log-in worked.
    Login()
        .Catch(this,
               [failureLog](const std::exception_ptr& error) {
                   if (failureLog == StartFailure::ImportantException) {
                       Log::TraceException(error, true);
                   } else {
                       Log::Trace(GameLogTag::Social, MessageOf(error));
                   }
               })
        .Finally([this] { _windowManager->Hide<InfinityLoadingWindow>(); });
}

void GenericSocialSystem::StoreIdentity(std::string id, std::string token) {
    _id = std::move(id);
    _token = std::move(token);
    // Written from the members, because the parameters have been moved from by now.
    StoredSocialIdentity::Write(GetApiType(), {.UserId = _id, .Token = _token});
}

// Clears memory and device together; a stored identity left behind would count as an earlier
// log-in in LoginOnStart.
void GenericSocialSystem::ForgetIdentity() {
    _id.clear();
    _token.clear();
    StoredSocialIdentity::Delete(GetApiType());
}

}  // namespace Game
