// The operations of `BackendManager` that attach a social identity to the player's profile and switch to the profile
// that holds one.

#include "analytics/game_analytics.h"
#include "backend/adapters/brain_cloud_authentication_extensions.h"
#include "backend/adapters/brain_cloud_identity_extensions.h"
#include "backend/adapters/brain_cloud_user_entity_extensions.h"
#include "backend/backend_manager.h"
#include "backend/backend_signals.h"
#include "backend/legacy_saves/facebook_save_data_provider.h"
#include "backend/legacy_saves/google_play_save_data_provider.h"
#include "core/context/configs.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/runtime/random.h"
#include "save/preferences_save_manager.h"
#include "save/save_manager.h"
#include "services/backend/backend_client.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/menu/accounts/save_resolve_window.h"

namespace Game {

namespace {

using Identities = BrainCloudIdentityExtensions;
using Entities = BrainCloudUserEntityExtensions;

/// How each platform's identity is attached, found, rebound and let go, and how the warnings name its user.
struct IdentityPlatform {
    // Resolves to true when the identity already belongs to another user, as AttachFacebook reads
    // it, and not when the attach succeeded. Treating true as success would skip the choice
    // between the two saves.
    Promise<bool> (*Attach)(Services::IBackendClient&, std::string_view, std::string_view);
    // An empty vector means that no profile with this identity holds a save. SearchSaveDataOnBC
    // turns that into nullopt and otherwise takes the first element.
    Promise<std::vector<SaveDataDescription>> (*SearchSaves)(Services::IBackendClient&, std::string_view);
    Promise<> (*Rebind)(Services::IBackendClient&, std::string_view, std::string_view);
    Promise<> (*Detach)(Services::IBackendClient&, std::string_view);
    // Used for the log alone, in the warning about several saves: two saves found through Steam
    // give "multiple save_data detected [2]. User Steam: " followed by the id.
    std::string_view UserLabel;
};

// Maps the type to its row of operations, so the generic steps below need no switch of their own.
// The rows are function-local statics, built once and kept until the program ends, so the returned
// reference stays valid inside callbacks that run much later.
const IdentityPlatform& PlatformOf(AuthenticationType type) {
    // The initialisers are positional and must follow the field order. The four function types
    // differ from one another, so a swap within a row does not compile, but a function of another
    // platform in this row would compile and go unnoticed.
    static const IdentityPlatform facebook{&Identities::AttachFacebookPromise, &Entities::SaveDataSearchFacebookPromise,
                                           &Identities::RebindFacebookPromise, &Identities::DetachFacebookPromise,
                                           "FB"};
    static const IdentityPlatform googlePlay{
        &Identities::AttachGooglePlayPromise, &Entities::SaveDataSearchGooglePlayPromise,
        &Identities::RebindGooglePlayPromise, &Identities::DetachGooglePlayPromise, "GP"};
    static const IdentityPlatform steam{&Identities::AttachSteamPromise, &Entities::SaveDataSearchSteamPromise,
                                        &Identities::RebindSteamPromise, &Identities::DetachSteamPromise, "Steam"};
    switch (type) {
        case AuthenticationType::Facebook:
            return facebook;
        case AuthenticationType::GooglePlay:
            return googlePlay;
        case AuthenticationType::Steam:
            return steam;
        // Types without a row throw instead of falling back to some platform. A new platform needs
        // a row here and also a case in AuthenticateWith, which has its own switch.
        default:
            throw std::invalid_argument("No identity of this kind is attached from the game");
    }
}

/// The installation's stored ids, which a log-in into another profile replaces.
struct StoredIds {
    // Replaced with "-1" before a log-in into another profile, so the real value survives a failed
    // log-in only through this copy.
    std::string AnonymousId;
    std::string ProfileId;

    // Has to run before either id is overwritten. The ids are held as strings of this object, so
    // later changes in the client do not reach the copy.
    static StoredIds Read(const Services::IBackendClient& client) {
        return {client.GetStoredAnonymousId(), client.GetStoredProfileId()};
    }

    // Puts both ids back after a failed log-in. It works for both callers, whether they reset the
    // profile id, as LoginToOldProfile does, or left it alone, as SwitchToFacebookProfile does.
    void Restore(Services::IBackendClient& client) const {
        client.SetStoredAnonymousId(AnonymousId);
        // An empty id means there was none to restore, so the stored one is reset rather than
        // overwritten with an empty string.
        if (ProfileId.empty()) {
            client.ResetStoredProfileId();
        } else {
            client.SetStoredProfileId(ProfileId);
        }
    }
};

/// The server of older builds hands each save over once, and answers this text from then on.
bool IsMigratedLegacySave(const std::string& save) {
    // An exact comparison with the server's answer. The text is not JSON and IsNoSave would not
    // catch it, so without this test it would be offered to the player as a save.
    if (save != "migrated") {
        return false;
    }
    Log::Trace(GameLogTag::Backend, "Save_data on Pyxmoor detected, but user already migrated");
    return true;
}

// Compares text without parsing it: an empty string and "{}" count as no save, while "{ }" with a
// space inside counts as one and would be offered to the player.
bool IsNoSave(const std::string& save) {
    return save.empty() || save == "{}";
}

}  // namespace

// The steps of the attach, each after the gate

Promise<bool> BackendManager::FacebookAttach(const std::string& id, const std::string& token) {
    return AttachIdentity(AuthenticationType::Facebook, id, token);
}

Promise<bool> BackendManager::GooglePlayAttach(const std::string& id, const std::string& token) {
    return AttachIdentity(AuthenticationType::GooglePlay, id, token);
}

Promise<bool> BackendManager::SteamAttach(const std::string& id, const std::string& token) {
    return AttachIdentity(AuthenticationType::Steam, id, token);
}

// Resolves to the platform's conflict answer, where true means the identity is held by another
// user and a search for that user's save is the next step. The flag is still set when the promise
// settles; AttachFacebook, which runs the whole sequence itself, clears it at its end.
Promise<bool> BackendManager::AttachIdentity(AuthenticationType type, const std::string& id, const std::string& token) {
    // Set before the gate, so that no push slips in while the attach waits for it.
    _identityAttachProcess = true;
    // The id and token are captured by value because the gate may open after this call has
    // returned, when the caller's strings may be gone. The other steps capture theirs for the same
    // reason.
    return _wrapperPromise.Then(this, [type, id, token](Services::IBackendClient* client) {
        return PlatformOf(type).Attach(*client, id, token);
    });
}

Promise<std::optional<SaveDataDescription>> BackendManager::FacebookSearchSaveDataOnBC(const std::string& id) {
    return SearchSaveDataOnBC(AuthenticationType::Facebook, id);
}

Promise<std::optional<SaveDataDescription>> BackendManager::GooglePlaySearchSaveDataOnBC(const std::string& id) {
    return SearchSaveDataOnBC(AuthenticationType::GooglePlay, id);
}

Promise<std::optional<SaveDataDescription>> BackendManager::SteamSearchSaveDataOnBC(const std::string& id) {
    return SearchSaveDataOnBC(AuthenticationType::Steam, id);
}

// Reduces the list of found saves to at most one. No save gives nullopt, which is not an error; a
// failed search rejects the promise instead, so a caller can tell the two apart.
Promise<std::optional<SaveDataDescription>> BackendManager::SearchSaveDataOnBC(AuthenticationType type,
                                                                               const std::string& id) {
    return _wrapperPromise
        .Then(this, [type, id](Services::IBackendClient* client) { return PlatformOf(type).SearchSaves(*client, id); })
        .Then([type, id](const std::vector<SaveDataDescription>& saves) -> std::optional<SaveDataDescription> {
            // Has to come before front(), which is undefined on an empty vector.
            if (saves.empty()) {
                return std::nullopt;
            }
            // Several saves are logged but do not stop the search. With three found, the warning
            // shows [3] and the first in the order of the reply is used; nothing here sorts or
            // compares them.
            if (saves.size() > 1) {
                Log::TraceWarning(GameLogTag::Backend,
                                  Format("Warning, multiple save_data detected [{0}]. User {1}: {2}", saves.size(),
                                         PlatformOf(type).UserLabel, id));
            }
            return saves.front();
        });
}

Promise<> BackendManager::FacebookRebind(const std::string& id, const std::string& token) {
    return RebindIdentity(AuthenticationType::Facebook, id, token);
}

Promise<> BackendManager::GooglePlayRebind(const std::string& id, const std::string& token) {
    return RebindIdentity(AuthenticationType::GooglePlay, id, token);
}

Promise<> BackendManager::SteamRebind(const std::string& id, const std::string& token) {
    return RebindIdentity(AuthenticationType::Steam, id, token);
}

// Moves the identity to the current profile. Stored ids, the local save and the save entity id
// stay as they are, which is why it fits the cases where the player keeps the local save or the
// other profile has none.
Promise<> BackendManager::RebindIdentity(AuthenticationType type, const std::string& id, const std::string& token) {
    return _wrapperPromise.Then(this, [type, id, token](Services::IBackendClient* client) {
        return PlatformOf(type).Rebind(*client, id, token);
    });
}

Promise<> BackendManager::FacebookLoginToOldProfile(const std::string& id, const std::string& token,
                                                    const SaveDataDescription& save) {
    return LoginToOldProfile(AuthenticationType::Facebook, id, token, save);
}

Promise<> BackendManager::GooglePlayLoginToOldProfile(const std::string& id, const std::string& token,
                                                      const SaveDataDescription& save) {
    return LoginToOldProfile(AuthenticationType::GooglePlay, id, token, save);
}

Promise<> BackendManager::SteamLoginToOldProfile(const std::string& id, const std::string& token,
                                                 const SaveDataDescription& save) {
    return LoginToOldProfile(AuthenticationType::Steam, id, token, save);
}

// Logs in to the profile that holds the identity and takes over its save. The save is the one
// found earlier by SearchSaveDataOnBC; it is not fetched again after the log-in.
Promise<> BackendManager::LoginToOldProfile(AuthenticationType type, const std::string& id, const std::string& token,
                                            const SaveDataDescription& save) {
    return _wrapperPromise.Then(this, [this, type, id, token, save](Services::IBackendClient* client) {
        // The installation leaves its profile only once the other one has let it in: the anonymous id is this
        // profile's one key, and a log-in that failed with "-1" stored would lose the profile for good.
        const StoredIds before = StoredIds::Read(*client);
        // Both ids are replaced before the authentication starts, and the copy above is taken
        // before that. Reading them any later would record "-1" as the value to restore.
        client->SetStoredAnonymousId("-1");
        client->ResetStoredProfileId();
        // The handler for errors stands before the step that adopts the save, so it answers a
        // failed log-in only. Once the log-in has succeeded, an error while adopting the save does
        // not bring the old ids back.
        return AuthenticateWith(type, id, token)
            .Catch(this,
                   [client, before](const std::exception_ptr& error) {
                       before.Restore(*client);
                       // Passing the error on keeps the next step from running. If it were
                       // swallowed here, the cloud save would be adopted although the installation
                       // is still in its old profile.
                       std::rethrow_exception(error);
                   })
            .Then([this, save] {
                // The save and its entity id are in place before the real-time connection is
                // renewed for the new profile.
                AdoptCloudSave(save);
                ReconnectRtt();
            });
    });
}

// Chooses the manager's own authentication method. These are members rather than functions taking
// a client, so they have no place in the table of PlatformOf.
Promise<> BackendManager::AuthenticateWith(AuthenticationType type, const std::string& id, const std::string& token) {
    switch (type) {
        case AuthenticationType::Facebook:
            return AuthenticateFacebook(id, token);
        case AuthenticationType::GooglePlay:
            return AuthenticateGooglePlay(id, token);
        case AuthenticationType::Steam:
            return AuthenticateSteam(id, token);
        default:
            throw std::invalid_argument("No identity of this kind is attached from the game");
    }
}

// Shared by both ways of switching profile, and meant to run only after the log-in has succeeded:
// it replaces the save on the device, and the entity id it sets belongs to the profile just
// entered.
void BackendManager::AdoptCloudSave(const SaveDataDescription& save) {
    _saveManager->AcceptSaveData(save.save_data);
    _authDescription.saveEntityId = save.id;
    // The save on the device is now the cloud save itself, so none of the other profile's may hold pushes back.
    _cloudLevel = 0;
}

// Saves of the older builds' server and of the platform's saved game, offered once after an attach

Promise<> BackendManager::FacebookSearchSaveDataOnPyx(const std::string& id, const std::string& token) {
    return TakePyxSave(FacebookSaveDataProvider().GetSaveData(*_asyncManager, Configs::Get().BvBackendUrl, id, token),
                       "facebook:Pyx", nullptr);
}

// Asks the older server first and the platform's saved game only when that server has no save. An
// answer of "migrated" or an error ends the search without the second look.
Promise<> BackendManager::GooglePlaySearchSaveDataOnPyx(const std::string& id, const std::string& token) {
    return TakePyxSave(GooglePlaySaveDataProvider(_savedGames.Get())
                           .GetSaveData(*_asyncManager, Configs::Get().BvBackendUrl, id, token),
                       "google_play:Pyx", &BackendManager::GooglePlaySearchSaveDataOnGPGS);
}

// Handles the answer of the older server for either platform. A null whenEmpty means there is no
// further place to look. The channel names the source of the save in the analytics, should the
// player choose it.
Promise<> BackendManager::TakePyxSave(Promise<std::string> search, std::string channel,
                                      Promise<> (BackendManager::*whenEmpty)()) {
    return search
        .Then(this,
              [this, channel = std::move(channel), whenEmpty](const std::string& save) {
                  // Tested before the check for an empty save and finishes at once, so a save that
                  // was already handed over does not lead on to the saved game.
                  if (IsMigratedLegacySave(save)) {
                      return Promise<>::Resolved();
                  }
                  if (IsNoSave(save)) {
                      Log::Trace(GameLogTag::Backend, whenEmpty ? "Empty save_data on Pyxmoor detected, check GPGS"
                                                                : "Empty save_data on Pyxmoor detected, do nothing");
                      // For Google Play the returned promise also covers the second search, so the
                      // caller waits for both. For Facebook the pointer is null and the step is
                      // finished.
                      return whenEmpty ? (this->*whenEmpty)() : Promise<>::Resolved();
                  }
                  Log::Trace(GameLogTag::Backend, "save_data on Pyxmoor detected, resolve conflict");
                  return OfferImportedSave(save, channel);
              })
        .Catch([](const std::exception_ptr& error) {
            Log::TraceFormat(GameLogTag::Backend, "Some Pyx error {0}", MessageOf(error));
        });
}

// Has its own error handler, so when it runs as the second search of TakePyxSave its errors are
// logged as GPGS ones and do not reach the handler there.
Promise<> BackendManager::GooglePlaySearchSaveDataOnGPGS() {
    return GooglePlaySaveDataProvider(_savedGames.Get())
        .GetSaveDataFromGPGS(*_asyncManager, Configs::Get().BvBackendUrl)
        .Then(this,
              [this](const std::string& save) {
                  // The saved game was never marked as handed over, so only an empty one is passed by.
                  if (IsNoSave(save)) {
                      Log::Trace(GameLogTag::Backend, "Empty save_data on GPGS detected, do nothing");
                      return Promise<>::Resolved();
                  }
                  Log::Trace(GameLogTag::Backend, "save_data on GPGS detected, resolve conflict");
                  return OfferImportedSave(save, "google_play:GPGS");
              })
        .Catch([](const std::exception_ptr& error) {
            Log::TraceFormat(GameLogTag::Backend, "Some GPGS error {0}", MessageOf(error));
        });
}

// Offers a save from outside this backend and accepts it only if the player picks it. Unlike
// AdoptCloudSave it leaves the save entity id and the cloud level alone, since no profile is
// switched and the save has no entity on the backend.
Promise<> BackendManager::OfferImportedSave(const std::string& save, const std::string& channel) {
    // The team of those days is no team on this backend.
    PreferencesTextSaveStorage container = PreferencesSaveManager::LoadContainerFromString(save);
    container.SetMyTeamServerId("");
    // Taken after the team id is cleared. The same text is shown in the window and accepted later,
    // so the raw input with its old team is never stored.
    std::string cleaned = container.GetJson();
    // Shown as if it were a cloud save, though it never goes to the backend as such: its dates read as none.
    SaveDataDescription imported(cleaned);
    // A fresh id for the description given to the window. It is not kept as the save entity id.
    imported.id = Random::NewGuid().ToString();
    return ShowSaveResolveWindow(imported, channel).Then(this, [this, cleaned = std::move(cleaned)](bool isChosen) {
        // A choice of the local save needs no work: the import is dropped and the device's save
        // stays active.
        if (isChosen) {
            _saveManager->AcceptSaveData(cleaned);
        }
    });
}

Promise<> BackendManager::DetachFacebook(const std::string& id) {
    return DetachIdentity(AuthenticationType::Facebook, id);
}

Promise<> BackendManager::DetachGooglePlay(const std::string& id) {
    return DetachIdentity(AuthenticationType::GooglePlay, id);
}

Promise<> BackendManager::DetachSteam(const std::string& id) {
    return DetachIdentity(AuthenticationType::Steam, id);
}

// Only the identity is released on the backend. The stored ids and the save on the device are not
// touched, so the player stays in the same profile.
Promise<> BackendManager::DetachIdentity(AuthenticationType type, const std::string& id) {
    return _wrapperPromise.Then(
        this, [type, id](Services::IBackendClient* client) { return PlatformOf(type).Detach(*client, id); });
}

// The whole Facebook attach in one

Promise<bool> BackendManager::AttachFacebook(const std::string& id, const std::string& token) {
    // Runs attach, search, choice and switch as one chain. It resolves to false when a step fails
    // with an error that reaches the handler below, and otherwise to what CheckContext returns.
    return _wrapperPromise
        .Then(this,
              [this, id, token](Services::IBackendClient* client) {
                  _identityAttachProcess = true;
                  return Identities::AttachFacebookPromise(*client, id, token);
              })
        .Then([this, id, token](bool isConflict) {
            // True leads to the choice between two profiles' saves; false means the identity is
            // now attached, and only the older server is left to ask.
            if (isConflict) {
                return AttachFacebookConflict(id, token);
            }
            Log::Trace(GameLogTag::Backend, "Facebook attach success, check Pyxmoor for save_data by Facebook");
            // The search yields no value, so true is supplied here. The explicit Promise<bool>
            // gives both returns of the lambda one type, which the deduction of its return type
            // requires.
            return Promise<bool>(FacebookSearchSaveDataOnPyx(id, token).Then(this, [] { return true; }));
        })
        .Then([this](bool isAttached) { return CheckContext(isAttached); })
        .Catch([](const std::exception_ptr& error) {
            Log::TraceFormat(GameLogTag::Backend, "Facebook attach failed: {0}", MessageOf(error));
            return false;
        })
        .Finally([this] { _identityAttachProcess = false; });
}

// Settles the case of an identity held by another profile. It resolves to true on all three ways
// out: no cloud save, local save chosen, cloud save chosen. A caller cannot tell from the result
// whether the profile was switched.
Promise<bool> BackendManager::AttachFacebookConflict(const std::string& id, const std::string& token) {
    Log::Trace(GameLogTag::Backend, "Identity already attached to another user, check saves");
    return SearchSaveDataOnBC(AuthenticationType::Facebook, id)
        .Then(this,
              [this, id, token](const std::optional<SaveDataDescription>& cloud) {
                  // With no save in the other profile there is nothing to choose between, so the
                  // player is not asked and the identity moves to the current profile.
                  if (!cloud) {
                      Log::Trace(GameLogTag::Backend,
                                 "Cloud save is empty, accept local and rebind Facebook to current profile");
                      return RebindIdentity(AuthenticationType::Facebook, id, token);
                  }
                  Log::Trace(GameLogTag::Backend, "Cloud save is not empty, show save resolve window");
                  // The found save is copied into the callback because the optional is gone by the
                  // time the player answers.
                  return Promise<>(ShowSaveResolveWindow(*cloud, "facebook:BC")
                                       .Then(this, [this, id, token, save = *cloud](bool isCloudChosen) {
                                           if (!isCloudChosen) {
                                               Log::Trace(GameLogTag::Backend,
                                                          "Local save chosen, rebind Facebook to current profile");
                                               return RebindIdentity(AuthenticationType::Facebook, id, token);
                                           }
                                           Log::Trace(GameLogTag::Backend,
                                                      "Cloud save chosen, re-authenticate to old profile by Facebook");
                                           return SwitchToFacebookProfile(id, token, save);
                                       }));
              })
        .Then([] { return true; });
}

// Does the log-in and the adoption of LoginToOldProfile for the chain of AttachFacebook, with the
// differences noted below.
Promise<> BackendManager::SwitchToFacebookProfile(const std::string& id, const std::string& token,
                                                  const SaveDataDescription& save) {
    // Taken directly instead of through the gate: AttachFacebookConflict gets here after its
    // search has already passed the gate.
    Services::IBackendClient& client = Client();
    const StoredIds before = StoredIds::Read(client);
    // This one keeps the stored profile id, and keeps the real-time channel as it is.
    client.SetStoredAnonymousId("-1");
    // As in LoginToOldProfile, the ids are restored for a failed log-in only, and the rethrown
    // error skips the adoption and ends in AttachFacebook as false.
    return AuthenticateFacebook(id, token)
        .Catch(this,
               [&client, before](const std::exception_ptr& error) {
                   before.Restore(client);
                   std::rethrow_exception(error);
               })
        .Then([this, save] { AdoptCloudSave(save); });
}

// The choice of saves

Promise<bool> BackendManager::ShowSaveResolveWindow(const SaveDataDescription& cloudSave, const std::string& channel) {
    // Resolves to true for the cloud save and false for the local one. Either pointer may be null,
    // and both cases count as having no manager.
    MenuWindowManager* windowManager = _menuWindowManagerMirror ? _menuWindowManagerMirror->GetManager() : nullptr;
    if (!windowManager) {
        // Thrown directly rather than returned as a rejected promise. The callers here run inside
        // promise callbacks, so it reaches their error handlers like any other failure.
        throw std::runtime_error("Can't show SaveResolveWindow, manager is null");
    }
    // Copied into both callbacks and also returned, so the copies have to share one state. It
    // stays pending until one of the two callbacks runs, and the attach waits with it.
    Promise<bool> choice;
    // The local save is passed as a pointer to the active storage, not as a copy, so that storage
    // must stay in place while the window uses it.
    SaveResolveWindow::WindowParams params{.LocalSave = &_saveManager->GetActiveStorage(),
                                           .CloudSave = cloudSave,
                                           .LocalChosen =
                                               [this, choice] {
                                                   // The local choice is reported under the fixed name
                                                   // "device", whichever source the other save came
                                                   // from; the cloud choice reports the channel, such
                                                   // as "facebook:BC".
                                                   ReportSavesConflict("device");
                                                   choice.Resolve(false);
                                               },
                                           .CloudChosen =
                                               [this, choice, channel] {
                                                   // Fired before the promise is resolved, so listeners
                                                   // hear of the choice before the steps waiting on it
                                                   // accept the save.
                                                   _signalBus->Fire(ServerApiLoadedSignal{});
                                                   ReportSavesConflict(channel);
                                                   choice.Resolve(true);
                                               }};
    windowManager->Show<SaveResolveWindow>({std::move(params)});
    return choice;
}

// Without an analytics group the report is skipped and the choice goes on as usual.
void BackendManager::ReportSavesConflict(const std::string& channel) {
    if (_gameAnalyticsGroup) {
        _gameAnalyticsGroup->SavesConflict(channel);
    }
}

// Resolves to the save text of the current profile, or to an empty string when it has none. It
// does not put the save into the save manager; that is left to the caller.
Promise<std::string> BackendManager::DownloadSaveData() {
    Log::Trace(GameLogTag::Backend, "Start load save from BrainCloud for user: " + _authDescription.userDescription.id);
    // Checked before waiting for the gate, so a call made too early is rejected at once instead of
    // being held until a log-in.
    if (!_isAuthenticated) {
        return Promise<std::string>::Rejected(std::runtime_error("User is not authenticated"));
    }
    return _wrapperPromise
        .Then(this, [](Services::IBackendClient* client) { return Entities::SaveDataSearchPromise(*client); })
        .Then([this](const std::vector<SaveDataDescription>& saves) {
            if (saves.empty()) {
                // The save entity id keeps its previous value in this case.
                return std::string();
            }
            if (saves.size() > 1) {
                Log::TraceWarning(GameLogTag::Backend,
                                  Format("Warning, multiple save_data detected [{0}]. ", saves.size()) +
                                      "User: " + _authDescription.userDescription.id);
            }
            Log::Trace(GameLogTag::Backend, "Accepted save_data: " + saves.front().id);
            // Remembers which entity the text came from, the same field AdoptCloudSave sets. With
            // two saves found, this is the id of the first, matching the text returned below.
            _authDescription.saveEntityId = saves.front().id;
            return saves.front().save_data;
        });
}

}  // namespace Game
