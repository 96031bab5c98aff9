/*
 * Keeps the game's session with the backend and runs the calls for the cloud save, teams, chat,
 * profile, leaderboards and mail. Most calls wait on a gate, `_wrapperPromise`, which OpenSession
 * or RestoreSession resolves with the client; a pause, a lost network or a new log-in swaps it for
 * a fresh one and rejects those still waiting. `_authDescription` is the shared record of the
 * player: a log-in replaces it whole, and later steps read and update it. A failed log-in or
 * reconnect arms a countdown that Tick runs down. Many calls end with a check of the game's state,
 * which can reject a result although the backend has done the work.
 */
#include "backend/backend_manager.h"

#include "backend/adapters/brain_cloud_authentication_extensions.h"
#include "backend/adapters/brain_cloud_chat_extensions.h"
#include "backend/adapters/brain_cloud_failure_exception.h"
#include "backend/adapters/brain_cloud_file_extensions.h"
#include "backend/adapters/brain_cloud_friend_extensions.h"
#include "backend/adapters/brain_cloud_global_entity_extensions.h"
#include "backend/adapters/brain_cloud_group_extensions.h"
#include "backend/adapters/brain_cloud_leader_board_extensions.h"
#include "backend/adapters/brain_cloud_messaging_extensions.h"
#include "backend/adapters/brain_cloud_script_extensions.h"
#include "backend/adapters/brain_cloud_user_entity_extensions.h"
#include "backend/adapters/brain_cloud_user_extensions.h"
#include "backend/adapters/reason_codes.h"
#include "backend/backend_signals.h"
#include "backend/identity/stored_social_identity.h"
#include "backend/parsing/bc_response_parser.h"
#include "backend/server_api_context_exception.h"
#include "backend/startup/brain_cloud_initializer.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/runtime/time.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"
#include "save/storage/preferences_text_save_storage.h"
#include "services/backend/backend_client.h"
#include "social/profile/profile_settings.h"

namespace Game {

namespace {

// Tick takes a negative timeout as "no log-in planned", so the value must stay below 0; 0 itself
// would count as due.
constexpr float NotDue = -1;

/// 0 for a failure that did not come from the backend.
int ReasonCodeOf(const std::exception_ptr& error) {
    // An exception_ptr can only be looked into by throwing it again. `error` must hold an
    // exception, since rethrowing a null one is undefined.
    try {
        std::rethrow_exception(error);
    } catch (const BrainCloudFailureException& failure) {
        return failure.Code;
    } catch (...) {
        return 0;
    }
}

}  // namespace

// Life

void BackendManager::Construct() {
    // Read once here so that OnNetworkStatusChanged has a state to compare with; it ignores a
    // signal that brings no change.
    _networkState = _networkManager->GetNetworkState();
    if (BrainCloudInitializer::IsAuthenticated) {
        // The start-up has already logged in, so its session and record are adopted instead of
        // logging in a second time.
        TakeOverStartUpSession();
    } else {
        // A log-in follows once the network is found.
        _authDescription = MakeOfflineRecord();
    }
}

// Does what Authenticate does after a log-in, but without the search for saves: the record comes
// ready from the initializer.
void BackendManager::TakeOverStartUpSession() {
    _backendConnected = true;
    RegisterRttCallbacks();
    ConnectRtt();
    _authDescription = BrainCloudInitializer::AuthDescription();
    OpenSession();
}

void BackendManager::OpenSession() {
    // Settled before the gate opens: the score push that waits below builds the id of the
    // country's board from this location.
    UpdateUserLocation();
    UpdateSDKAvailability();
    // They wait on the gate, which opens below; what they change is no one's to wait for.
    UserUpdateLastActive().IgnoreRejection();
    LeaderBoardPlayerPushScore().IgnoreRejection();
    // From here the calls that waited on the gate can go through, and new ones need not wait.
    _wrapperPromise.Resolve(&Client());
    _isAuthenticated = true;
    // Calls off a retry that an earlier failure may have armed, or Tick would count on towards it
    // after the next pause.
    _reauthenticateTimeout = NotDue;
    _signalBus->Fire(ServerApiLoadedSignal{});
}

// Fills a record from the local save so that the player's id, name, level and team can be read
// before any log-in. AcceptLogIn later replaces it as a whole, so nothing written here outlives a
// log-in unless the backend or the save brings it again.
AuthenticationDescription BackendManager::MakeOfflineRecord() const {
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    const DateTime now = Time::LocalNow();
    AuthenticationDescription record;
    record.userDescription.id = save.GetMyServerId();
    record.userDescription.name = save.GetProfileSettings().Name;
    record.userDescription.last_level = save.GetCurrentLevel();
    record.userDescription.team_id = save.GetMyTeamServerId();
    record.userDescription.last_active_at = now;
    record.locationInfo = save.GetLocationInfo();
    record.sdkAvailabilitiesDescription = save.GetSdkAvailabilityDescription();
    record.created = now;
    record.lastLogin = now;
    record.previousLogin = now;
    return record;
}

Services::IBackendClient& BackendManager::Client() const {
    // Callers get a reference and need not test it. Inside a promise step the throw becomes a
    // rejection of that chain.
    if (!BrainCloudInitializer::Wrapper) {
        throw std::logic_error("BackendManager: there is no backend client");
    }
    return *BrainCloudInitializer::Wrapper;
}

void BackendManager::Initialize() {
    _signalBus->Subscribe(this, &BackendManager::OnApplicationPause);
    _signalBus->Subscribe(this, &BackendManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &BackendManager::OnLevelProgress);
    _signalBus->Subscribe(this, &BackendManager::OnNetworkStatusChanged);
}

void BackendManager::Dispose() {
    // The bus holds `this` for the four handlers of Initialize, so this has to run before the
    // manager is destroyed.
    _signalBus->UnsubscribeAll(this);
}

void BackendManager::Tick() {
    // Without a network the countdown stands still and is not reset; it goes on from where it
    // stopped once the state changes.
    if (_networkState == NetworkManager::ENetworkState::Error) {
        return;
    }
    // Asks the manager's session, not the client's: a log-in whose save search failed leaves the client with a session
    // of its own, and must be retried too.
    if (_isAuthenticated || _reauthenticateTimeout < 0) {
        return;
    }
    // With 0.02 s left and frames of 0.016 s, the first tick leaves 0.004 and the second reaches
    // -0.012, which starts the log-in.
    _reauthenticateTimeout -= Time::UnscaledDelta();
    if (_reauthenticateTimeout <= 0) {
        // Disarmed before the log-in starts, so that a countdown that lands on exactly 0 does not
        // fire again on the next tick. Only another failure arms it anew.
        _reauthenticateTimeout = NotDue;
        Log::Trace(GameLogTag::Backend, "Start re-authentication");
        Authenticate();
    }
}

// Logging in

void BackendManager::Authenticate() {
    Log::Trace(GameLogTag::Backend, "Start authentication");
    // Tick, a network change and an expired session can each ask for a log-in while one is still
    // running. A second one would replace the gate that the first is about to open, so it is
    // dropped.
    if (_authProcess) {
        Log::Trace(GameLogTag::Backend, "Authentication already at process");
        return;
    }
    _authProcess = true;
    // Whoever waited on the old gate is rejected, and calls made from now on wait on the new one,
    // which OpenSession resolves when this log-in succeeds.
    ReplaceGate("Auth reject ", "Auto reject before authentication");
    // A failure in the log-in, in the search for saves or in OnLoggedIn ends in the one Catch,
    // which arms the retry. Finally clears the flag on success and failure alike; if it stayed
    // set, no later log-in could start.
    AuthenticateInternal()
        .Then(this,
              [this] {
                  // Set as soon as the backend accepts the player, before the saves are known.
                  // From then on a resume or a returning network goes through Reconnect instead of
                  // a full log-in.
                  _backendConnected = true;
                  RegisterRttCallbacks();
                  // A log-in of its own, not taken over from the start-up, opens the real-time channel too, or the
                  // team's chat and private messages would only come at the next reload.
                  ConnectRtt();
                  Log::Trace(GameLogTag::Backend,
                             "Authenticated, start search save_data for user [" + Client().GetStoredProfileId() + "]");
                  return BrainCloudUserEntityExtensions::SaveDataSearchPromise(Client());
              })
        .Then(&BackendManager::OnLoggedIn)
        .Catch(&BackendManager::OnLogInFailed)
        .Finally([this] { _authProcess = false; });
}

// Picks one way to log in. With a Facebook identity stored but incomplete, the player comes in
// anonymously and a Google Play identity is not looked at. A refused identity does not fall back
// within this attempt: ForgetIfRefused deletes it and lets the failure through, and the retry then
// chooses among what is left.
Promise<> BackendManager::AuthenticateInternal() {
    using SocialLogIn = Promise<> (BackendManager::*)(const std::string&, const std::string&);
    // The order of the entries is the priority. A service added here needs a member function that
    // takes the user id and the token in that order.
    const std::pair<AuthenticationType, SocialLogIn> services[] = {
        {AuthenticationType::Facebook, &BackendManager::AuthenticateFacebook},
        {AuthenticationType::GooglePlay, &BackendManager::AuthenticateGooglePlay}};
    // The first service that the device was signed in to decides, even when its identity is incomplete.
    for (const auto& [service, logIn] : services) {
        if (StoredSocialIdentity::Has(service)) {
            const StoredSocialIdentity identity = StoredSocialIdentity::Read(service);
            return identity.IsComplete() ? ForgetIfRefused((this->*logIn)(identity.UserId, identity.Token), service)
                                         : AuthenticateAnonymous();
        }
    }
    return AuthenticateAnonymous();
}

Promise<> BackendManager::AuthenticateAnonymous() {
    return AcceptLogIn(BrainCloudAuthenticationExtensions::AuthenticateAnonymousPromise(Client()),
                       AuthenticationType::Anonymous, "Anonymous auth success. AuthDescription: [{0}]");
}

Promise<> BackendManager::AuthenticateFacebook(const std::string& id, const std::string& token) {
    Log::Trace(GameLogTag::Backend, "Try auth by Facebook");
    return AcceptLogIn(BrainCloudAuthenticationExtensions::AuthenticateFacebookPromise(Client(), id, token),
                       AuthenticationType::Facebook, "Facebook auth success. AuthDescription: [{0}]");
}

Promise<> BackendManager::AuthenticateGooglePlay(const std::string& id, const std::string& token) {
    Log::Trace(GameLogTag::Backend, "Try auth by GooglePlay");
    return AcceptLogIn(BrainCloudAuthenticationExtensions::AuthenticateGooglePromise(Client(), id, token),
                       AuthenticationType::GooglePlay, "Auth by Google success. AuthDescription: [{0}]");
}

Promise<> BackendManager::AuthenticateSteam(const std::string& id, const std::string& token) {
    Log::Trace(GameLogTag::Backend, "Try auth by Steam");
    return AcceptLogIn(BrainCloudAuthenticationExtensions::AuthenticateSteamPromise(Client(), id, token),
                       AuthenticationType::Steam, "Steam auth success. AuthDescription: [{0}]");
}

Promise<> BackendManager::AuthenticateGameCenter(const std::string& id) {
    Log::Trace(GameLogTag::Backend, "Try auth by GameCenter");
    return AcceptLogIn(BrainCloudAuthenticationExtensions::AuthenticateGameCenterPromise(Client(), id),
                       AuthenticationType::GameCenter, "");
}

Promise<> BackendManager::AuthenticateApple(const std::string& id, const std::string& token) {
    Log::Trace(GameLogTag::Backend, "Try auth by Apple");
    return AcceptLogIn(BrainCloudAuthenticationExtensions::AuthenticateApplePromise(Client(), id, token),
                       AuthenticationType::Apple, "Auth by Apple success. AuthDescription: [{0}]");
}

// The common end of the log-ins: marks the record with the service used and makes it the current
// one. `_authDescription` stays as it was when the log-in fails, since this step is then skipped.
Promise<> BackendManager::AcceptLogIn(const Promise<AuthenticationDescription>& logIn, AuthenticationType type,
                                      std::string_view success) {
    // The text is copied into the callback because that runs after this function has returned,
    // when the characters behind the view may be gone.
    return logIn.Then(this, [this, type, success = std::string(success)](AuthenticationDescription record) {
        record.currentAuthType = type;
        _authDescription = std::move(record);
        if (!success.empty()) {
            Log::TraceFormat(GameLogTag::Backend, success, _authDescription.ToString());
        }
    });
}

// Deletes the stored identity only when the backend refuses it. A failure for another reason, such
// as one that gives the code 0 without counting as a refusal, leaves it in place for the next
// attempt.
Promise<> BackendManager::ForgetIfRefused(const Promise<>& logIn, AuthenticationType service) {
    return logIn.Catch(this, [service](const std::exception_ptr& error) {
        if (StoredSocialIdentity::IsRefusal(ReasonCodeOf(error))) {
            StoredSocialIdentity::Delete(service);
        }
        // Thrown on so that the log-in still counts as failed; swallowing it here would let
        // Authenticate go on without a session.
        std::rethrow_exception(error);
    });
}

// Takes the first save that was found and then opens the session. With none found no entity id is
// set here, and a record without one makes the first PushSaveData create the entity instead of
// updating it.
void BackendManager::OnLoggedIn(const std::vector<SaveDataDescription>& saves) {
    if (!saves.empty()) {
        if (saves.size() > 1) {
            Log::TraceWarning(GameLogTag::Backend, Format("Multiple save_data detected [{0}]. ", saves.size()) +
                                                       "User: " + _authDescription.userDescription.id);
        }
        Log::Trace(GameLogTag::Backend, "Save data found, accept: " + saves[0].id);
        // Set before the gate opens, because a push that waits there reads the id to choose
        // between creating and updating.
        _authDescription.saveEntityId = saves[0].id;
        const std::optional<PreferencesTextSaveStorage> cloud = PreferencesTextSaveStorage::TryLoad(saves[0].save_data);
        // PushSaveData refuses a storage below this level. A cloud save that cannot be read counts
        // as 0, so it does not hold back a push from a storage at level 0 or above.
        _cloudLevel = cloud ? cloud->GetCurrentLevel() : 0;
    }
    OpenSession();
}

// Leaves the gate alone: calls that wait on it keep waiting for the retry, unless a pause, a state
// change or a lost network rejects them first.
void BackendManager::OnLogInFailed(const std::exception_ptr& error) {
    Log::TraceErrorFormat(GameLogTag::Backend, "Authentication error {0}", MessageOf(error));
    _reauthenticateTimeout = ReauthenticateDelay;
    _isAuthenticated = false;
}

// The short way back after a pause or a lost network: the client resumes its session, while the
// record and the known cloud save stay as they are. If that fails, the countdown leads to
// Authenticate, the full log-in, and not to another reconnect.
void BackendManager::Reconnect() {
    BrainCloudAuthenticationExtensions::ReconnectPromise(Client())
        .Then(this, &BackendManager::RestoreSession)
        .Catch([this](const std::exception_ptr& error) {
            Log::TraceFormat(GameLogTag::Backend, "Reconnect error {0}", MessageOf(error));
            _reauthenticateTimeout = ReauthenticateDelay;
        });
}

void BackendManager::RestoreSession() {
    // A log-in may have opened the session while the reconnect was under way. The gate is then
    // resolved already and the channel set up, so both are left alone.
    if (_isAuthenticated && _wrapperPromise.IsResolved()) {
        return;
    }
    // Goes straight to a restart of the channel, since the status that ConnectRtt relies on may
    // still say connected after a break.
    ReconnectRtt();
    // Opens the gate without the steps of OpenSession: the location is not merged again and
    // ServerApiLoadedSignal is not fired a second time.
    _wrapperPromise.Resolve(&Client());
    _isAuthenticated = true;
    _reauthenticateTimeout = NotDue;
}

// The gate

void BackendManager::ReplaceGate(std::string_view trace, const std::string& reason) {
    // Keeps a handle on the old gate, and the new one is in place before the old is rejected. A
    // handler that reacts to the rejection by calling again thus waits on the new gate and not on
    // the one being given up.
    const Gate abandoned = _wrapperPromise;
    _wrapperPromise = Gate();
    // A gate that was resolved or rejected has already answered its callers, so it is just let go.
    // New calls wait in either case, because the replacement starts out pending.
    if (abandoned.IsPending()) {
        Log::Trace(GameLogTag::Backend, std::string(trace) + EnumName(abandoned.GetState()));
        // The calls that waited hear of it; the gate itself need not.
        abandoned.IgnoreRejection();
        abandoned.Reject(reason);
    }
}

// What a log-in brings

void BackendManager::UpdateUserLocation() {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    const LocationDescription saved = save.GetLocationInfo();
    // A reference into the record, so the merge below changes what BoardId and the other calls
    // read later.
    LocationDescription& backend = _authDescription.locationInfo;
    // The backend's country wins when it has one. Say it has none: a save with country "DE" and no
    // region lends just the country, and the backend's other fields stay; a save with "DE" and a
    // region replaces the whole location. With "FR" from the backend, both cases keep the
    // backend's location.
    if (saved.region.empty()) {
        if (backend.country.empty()) {
            backend.country = saved.country;
        }
    } else if (backend.country.empty()) {
        backend = saved;
    }
    // Written back so that the save and the record agree, whichever of them supplied the location.
    save.SetLocationInfo(backend);
    _signalBus->Fire(LocationInfoUpdatedSignal{backend});
    Log::TraceFormat(GameLogTag::Backend, "User location updated: {0}", backend.ToString());
}

void BackendManager::UpdateSDKAvailability() {
    // Goes one way, from the backend to the save: whatever the save held is overwritten by the
    // log-in's record.
    _saveManager->GetActiveStorage().SetSdkAvailabilityDescription(_authDescription.sdkAvailabilitiesDescription);
    Log::TraceFormat(GameLogTag::Backend, "SDK availabilities updated: {0}",
                     _authDescription.sdkAvailabilitiesDescription.ToString());
}

// The real-time channel

void BackendManager::RegisterRttCallbacks() {
    // This runs again with every full log-in. Without the removal a second pair of listeners would
    // be added, and each event would be handled twice.
    Client().RemoveRealtimeListeners();
    Client().AddRealtimeListener(this, "chat", [this](const std::string& event) { ChatCallback(event); });
    Client().AddRealtimeListener(this, "messaging",
                                 [this](const std::string& json) { PrivateMessagingCallback(json); });
}

void BackendManager::ConnectRtt() {
    // Starts the channel only from rest, so one that is connecting or already connected is not
    // started twice.
    if (Client().GetRealtimeStatus() == Services::RealtimeStatus::Disconnected) {
        ConnectRttInternal();
    }
}

void BackendManager::ConnectRttInternal() {
    // The client reports a failure on a later frame, so the retry cannot recurse.
    Client().EnableRealtime({this, [this](const std::string&) { OnRttConnectSuccess(); },
                             [this](const Services::BackendFailure& failure) {
                                 OnRttConnectFail(
                                     BrainCloudFailureException(failure.ReasonCode, failure.Error, failure.Status));
                             }});
}

// Turns the channel off and on whatever its status, in contrast to ConnectRtt. It serves a failed
// connection as well as a restored session.
void BackendManager::ReconnectRtt() {
    Log::Trace(GameLogTag::Backend, "RTT reconnect.");
    Client().DisableRealtime();
    ConnectRttInternal();
}

void BackendManager::OnRttConnectSuccess() {
    Log::Trace(GameLogTag::Backend, "RTT is Enabled.");
    // The player's team decides: without a team id in the record there is no chat channel to join.
    if (!_authDescription.userDescription.team_id.empty()) {
        ConnectTeamChat();
    }
}

// The channel can come up before the session is open, so this waits on the gate as other calls do.
// The team id is copied now, which means that a record replaced in the meantime does not change
// the team asked for.
void BackendManager::ConnectTeamChat() {
    const std::string teamId = _authDescription.userDescription.team_id;
    _wrapperPromise
        .Then(this,
              [teamId](Services::IBackendClient* client) {
                  return BrainCloudChatExtensions::ChatChannelGetIdPromise(*client, teamId);
              })
        .Then([this](const std::string& channelId) { return ChatConnect(channelId, 10); })
        .Catch([](const std::exception_ptr& error) {
            Log::TraceFormat(GameLogTag::Backend, "Team chat reconnect failed: {0}", MessageOf(error));
        });
}

void BackendManager::OnRttConnectFail(const BrainCloudFailureException& failure) {
    Log::TraceFormat(GameLogTag::Backend, "RTT is Disabled. {0}", failure.what());
    ReconnectRtt();
}

// Signals

void BackendManager::OnApplicationPause(const ApplicationPauseSignal& signal) {
    // The gate is replaced on a pause even when it was open, so a call made while paused waits for
    // the resume. Clearing `_isAuthenticated` is what lets the resume reconnect.
    if (signal.Flag) {
        ReplaceGate("Pause reject ", "Auto reject: Application paused");
        // Before any log-in has succeeded there is nothing to resume; the countdown or a network
        // change then brings the first one.
        _isAuthenticated = false;
    } else if (_backendConnected && !_isAuthenticated) {
        Reconnect();
    }
}

// Calls that still wait for a session are rejected, so a request made in one state is not sent
// after the game has moved on to another.
void BackendManager::OnGameStateChanged(const GameStateChangedSignal& /*signal*/) {
    // A gate that holds a session stays.
    if (_wrapperPromise.IsPending()) {
        ReplaceGate("State changed reject ", "Auto reject: Game state changed");
    }
}

void BackendManager::OnLevelProgress(const LevelProgressSignal& signal) {
    // Passed in play, so the context check of its end always turns it down: the scores are posted all the same.
    UserPassLevel(signal.LevelNumber).IgnoreRejection();
}

void BackendManager::OnNetworkStatusChanged(const NetworkStatusChangedSignal& /*signal*/) {
    const NetworkManager::ENetworkState state = _networkManager->GetNetworkState();
    // `_networkState` has to be updated before the branches below, as Tick reads it too and stands
    // still while it says Error.
    if (state == _networkState) {
        return;
    }
    _networkState = state;
    Log::TraceFormat(GameLogTag::Backend, "Network changed {0}", state);
    // A network that returns leads to one of two ways in. After an earlier log-in, say Error and
    // then Availability with `_backendConnected` set, the session is resumed; on a device that
    // started offline the full log-in runs. With a session open nothing is done.
    if (state == NetworkManager::ENetworkState::Availability && !_isAuthenticated) {
        if (_backendConnected) {
            Reconnect();
        } else {
            Authenticate();
        }
    } else if (state == NetworkManager::ENetworkState::Error) {
        // Calls in waiting fail at once instead of hanging until the network is back.
        // `_backendConnected` is kept, which is why the return goes through Reconnect.
        ReplaceGate("Network reject ", Format("Auto reject: Network state {0}", state));
        _isAuthenticated = false;
    }
}

// Context checks

void BackendManager::CheckContext() const {
    CheckState({GameState::Empty, GameState::Menu}, "ServerApi context exception, expecting Menu state, not {0}");
}

// The wider check, for results that are still of use while a level loads. In LevelLoading
// CheckContext throws and this one passes.
void BackendManager::CheckGlobalContext() const {
    CheckState({GameState::Empty, GameState::Menu, GameState::LevelLoading},
               "ServerApi context exception, expecting Global context, not {0}");
}

// Throws for a state outside `allowed`; called as the last step of a chain, that turns the result
// into a rejection. Without a game manager there is no state to judge, and the check passes.
void BackendManager::CheckState(std::initializer_list<GameState> allowed, std::string_view message) const {
    if (!_gameManager) {
        return;
    }
    const GameState state = _gameManager->GetCurrentState();
    if (std::ranges::find(allowed, state) == allowed.end()) {
        throw ServerApiContextException(Format(message, state));
    }
}

// The cloud save and the time

Promise<> BackendManager::PushSaveData(ISaveStorage& storage) {
    // While an identity is being attached the profile may be about to change, so the push is
    // turned down at once and does not wait on the gate.
    if (_identityAttachProcess) {
        return Promise<>::Rejected(std::runtime_error("Identity attach at process, save push not allowed"));
    }
    // Keeps an older local save from overwriting a newer cloud one. With `_cloudLevel` at 12, a
    // storage at 11 is rejected and the message names level 13, while a storage at 12 goes
    // through.
    if (storage.GetCurrentLevel() < _cloudLevel) {
        return Promise<>::Rejected(std::runtime_error(
            Format("The cloud save has gone further, to level {0}: it is kept, and taken when the game starts again",
                   _cloudLevel + 1)));
    }
    const std::string teamId = storage.GetMyTeamServerId();
    // A team id is expected to contain a hyphen: "a1-b2" stays and "12345" is cleared. This comes
    // before the texts are taken, so the cleared id is what reaches the backend.
    if (!teamId.empty() && teamId.find('-') == std::string::npos) {
        storage.SetMyTeamServerId("");
    }
    // Taken now, since the storage may be replaced before the gate opens.
    const std::string validated = _saveManager->ValidateSaveData(storage);
    const std::string json = storage.GetJson();
    // Both texts are carried along because the choice between them depends on the entity id, which
    // a log-in still under way may yet fill in.
    return _wrapperPromise.Then(this, [this, validated, json](Services::IBackendClient* client) {
        return _authDescription.saveEntityId.empty() ? CreateSaveData(*client, validated)
                                                     : UpdateSaveData(*client, json);
    });
}

// Makes the first cloud save. The id from the reply goes into the record, so the next push updates
// this entity and does not make another.
Promise<> BackendManager::CreateSaveData(Services::IBackendClient& client, const std::string& save) {
    Log::Trace(GameLogTag::Backend, "No save id detected, create new save_data on BrainCloud. User: [" +
                                        _authDescription.userDescription.id + "]");
    // Fired before the request is sent: a listener cannot take the save entity as existing yet.
    _signalBus->Fire(UserRegisteredOnBackendSignal{});
    return BrainCloudUserEntityExtensions::SaveDataCreatePromise(client, save)
        .Then(this, [this](const std::string& id) { _authDescription.saveEntityId = id; })
        .Catch([](const std::exception_ptr& error) {
            Log::TraceFormat(GameLogTag::Backend, "Fail to create user entity (save_data) on BrainCloud. {0}",
                             MessageOf(error));
            // The Catch is there for the log alone; the failure is passed on so that the one who
            // pushed hears of it.
            std::rethrow_exception(error);
        });
}

// Overwrites the known entity and then notes the player's activity. That note is part of the
// chain, so the push is also rejected when the save went through but the note failed.
Promise<> BackendManager::UpdateSaveData(Services::IBackendClient& client, const std::string& save) {
    Log::Trace(GameLogTag::Backend, "Start push save_data to BrainCloud. User: [" +
                                        _authDescription.userDescription.id + "], save: [" +
                                        _authDescription.saveEntityId + "]");
    return BrainCloudUserEntityExtensions::SaveDataUpdatePromise(client, _authDescription.saveEntityId, save)
        .Catch(this,
               [this](const std::exception_ptr& error) {
                   // An expired session starts a full log-in, yet this push is still rejected and
                   // not sent again. The caller has to push anew, and that push waits on the gate
                   // which Authenticate has just replaced.
                   if (ReasonCodeOf(error) == ReasonCodes::PLAYER_SESSION_EXPIRED) {
                       Authenticate();
                   }
                   std::rethrow_exception(error);
               })
        .Then([this] { return UserUpdateLastActive(); });
}

Promise<std::string> BackendManager::GetNtpTime() {
    return _wrapperPromise.Then(this, [](Services::IBackendClient* client) {
        return BrainCloudScriptExtensions::RunScriptPromise(*client, "service_time", "");
    });
}

// Teams

Promise<> BackendManager::InMenu(const Promise<>& result) {
    // Looks at the game's state when the answer arrives, not when the call is made. A rejection
    // from here does not undo anything: a team left or joined on the backend stays so.
    return result.Then(this, [this] { CheckContext(); });
}

// Adds the id of the team's chat channel. If the id cannot be fetched the whole promise is
// rejected, so a caller does not receive a team without its channel. `mutable` lets the callback
// write to its own copy of the team.
Promise<TeamDescription> BackendManager::WithChannel(Services::IBackendClient& client, TeamDescription team) {
    const std::string teamId = team.id;
    return BrainCloudChatExtensions::ChatChannelGetIdPromise(client, teamId)
        .Then(this, [team = std::move(team)](const std::string& channelId) mutable {
            team.chat_id = channelId;
            return team;
        });
}

// Works out the player's role by looking up their id among the members; a player who is not on the
// list gets NONE. The role is set on the returned team and not in the player's record.
Promise<TeamDescription> BackendManager::CompleteTeam(Services::IBackendClient& client, TeamDescription team) {
    const auto self = std::ranges::find(team.members, _authDescription.userDescription.id, &UserDescription::id);
    team.team_role = self == team.members.end() ? EClanRole::NONE : self->team_role;
    return WithChannel(client, std::move(team));
}

Promise<TeamDescription> BackendManager::TeamCreate(const std::string& name, const std::string& language, bool isOpen,
                                                    int minLevel, const std::string& description) {
    // The arguments are copied into the callback, since the gate may open long after the caller's
    // strings are gone. The location and the player are read when it opens, so a log-in that comes
    // first supplies fresh ones.
    return InMenu(_wrapperPromise.Then(this, [=, this](Services::IBackendClient* client) {
        const LocationDescription& location = _authDescription.locationInfo;
        return BrainCloudGroupExtensions::GroupCreatePromise(*client, name, language, location.country, location.city,
                                                             isOpen, minLevel, description,
                                                             _authDescription.userDescription)
            .Then(this, [this, client](TeamDescription team) {
                // Whoever creates a team owns it, so the role is set directly, without the search
                // that CompleteTeam makes.
                team.team_role = EClanRole::OWNER;
                return WithChannel(*client, std::move(team));
            });
    }));
}

Promise<TeamDescription> BackendManager::TeamJoin(const std::string& teamId) {
    return InMenu(_wrapperPromise.Then(this, [this, teamId](Services::IBackendClient* client) {
        return BrainCloudGroupExtensions::GroupJoinPromise(*client, teamId, _authDescription.userDescription)
            .Then(this, [this, client](TeamDescription team) {
                team.team_role = EClanRole::MEMBER;
                return WithChannel(*client, std::move(team));
            });
    }));
}

Promise<> BackendManager::TeamLeave(const std::string& teamId) {
    return InMenu(_wrapperPromise.Then(this, [teamId](Services::IBackendClient* client) {
        return BrainCloudGroupExtensions::GroupLeavePromise(*client, teamId);
    }));
}

// Gives no value, and not a failure, for a player without a team, whether the backend sends an
// empty result or the reason code for a missing record. Other failures are passed on. There is no
// menu check, so it also answers during a level.
Promise<std::optional<TeamDescription>> BackendManager::TeamGetMine(const std::string& groupId) {
    using MaybeTeam = std::optional<TeamDescription>;
    return _wrapperPromise
        .Then(this,
              [this, groupId](Services::IBackendClient* client) {
                  return BrainCloudGroupExtensions::GroupGetMinePromise(*client, groupId)
                      .Then(this, [this, client](const MaybeTeam& team) -> Promise<MaybeTeam> {
                          // The return type is spelled out because the two branches yield
                          // different types, which the lambda could not deduce.
                          if (!team) {
                              return Promise<MaybeTeam>::Resolved(std::nullopt);
                          }
                          return CompleteTeam(*client, *team).Then(this, [](TeamDescription mine) {
                              return MaybeTeam(std::move(mine));
                          });
                      });
              })
        .Catch(this, [](const std::exception_ptr& error) -> MaybeTeam {
            // The backend's word for a player without a team.
            if (ReasonCodeOf(error) == ReasonCodes::MISSING_RECORD) {
                return std::nullopt;
            }
            std::rethrow_exception(error);
        });
}

Promise<TeamDescription> BackendManager::TeamGet(const std::string& groupId) {
    return InMenu(_wrapperPromise.Then(this, [this, groupId](Services::IBackendClient* client) {
        return BrainCloudGroupExtensions::GroupGetByIdPromise(*client, groupId)
            .Then(this, [this, client](TeamDescription team) { return CompleteTeam(*client, std::move(team)); });
    }));
}

Promise<std::vector<TeamDescription>> BackendManager::TeamList(const std::string& country,
                                                               const std::string& language) {
    return InMenu(_wrapperPromise.Then(this, [country, language](Services::IBackendClient* client) {
        return BrainCloudGroupExtensions::GroupGetListPromise(*client, country, language, 50);
    }));
}

Promise<std::vector<TeamDescription>> BackendManager::TeamSearch(const std::string& name, const std::string& country,
                                                                 const std::string& language) {
    return InMenu(_wrapperPromise.Then(this, [name, country, language](Services::IBackendClient* client) {
        return BrainCloudGroupExtensions::GroupGetByNamePromise(*client, name, country, language);
    }));
}

// The owner is told first and the join request follows, so a message that fails means no request
// is made. The last step drops the returned team, as the caller only needs to know that the
// request went out.
Promise<> BackendManager::TeamRequestEnter(const TeamDescription& team) {
    return InMenu(
        _wrapperPromise.Then(this, [this, teamId = team.id, owner = team.owner](Services::IBackendClient* client) {
            return BrainCloudMessagingExtensions::TeamJoinRequestMessagePromise(*client, owner)
                .Then(this,
                      [this, client, teamId] {
                          return BrainCloudGroupExtensions::GroupJoinPromise(*client, teamId,
                                                                             _authDescription.userDescription);
                      })
                .Then([](const TeamDescription&) {});
        }));
}

// Resolves with false when the approval did not make the user a member, and then sends no message.
// True means that both the approval and the message to the user succeeded.
Promise<bool> BackendManager::TeamJoinRequestAccept(const TeamDescription& team, const std::string& userId) {
    return InMenu(_wrapperPromise.Then(this, [this, teamId = team.id, userId](Services::IBackendClient* client) {
        return BrainCloudGroupExtensions::GroupApproveJoinRequestPromise(*client, teamId, userId)
            .Then(this, [this, client, teamId, userId](bool joined) -> Promise<bool> {
                if (!joined) {
                    return Promise<bool>::Resolved(false);
                }
                return BrainCloudMessagingExtensions::TeamJoinResponseMessagePromise(*client, userId, teamId)
                    .Then(this, [] { return true; });
            });
    }));
}

// Rejects the request, bars the user and tells them. The team is shared with the caller, who sees
// the longer ban list too, and it stays longer even if one of the last two requests fails.
Promise<> BackendManager::TeamJoinRequestReject(const std::shared_ptr<TeamDescription>& team,
                                                const std::string& userId) {
    return InMenu(_wrapperPromise.Then(this, [this, team, userId](Services::IBackendClient* client) {
        return BrainCloudGroupExtensions::GroupRejectJoinRequestPromise(*client, team->id, userId)
            .Then(this, [client, team, userId] {
                // Has to come before the summary is sent, because that request is built from
                // `*team`. The id is added without a look for duplicates.
                team->ban_list.push_back(userId);
                return Promise<>::All(
                    {BrainCloudGroupExtensions::GroupUpdateSummaryDataPromise(*client, *team),
                     BrainCloudMessagingExtensions::TeamJoinResponseMessagePromise(*client, userId, "")});
            });
    }));
}

// Like TeamBanUser below, it leaves out the menu check, so its outcome reaches the caller in any
// state of the game.
Promise<> BackendManager::TeamAssignNewOwner(const std::string& groupId, const std::string& userId) {
    return _wrapperPromise.Then(this, [groupId, userId](Services::IBackendClient* client) {
        return BrainCloudGroupExtensions::GroupAssignNewOwner(*client, groupId, userId);
    });
}

Promise<> BackendManager::TeamBanUser(const std::string& groupId, const std::string& userId) {
    return _wrapperPromise.Then(this, [groupId, userId](Services::IBackendClient* client) {
        return BrainCloudGroupExtensions::GroupBanUser(*client, groupId, userId);
    });
}

Promise<std::vector<PrivateMessagePtr>> BackendManager::JoinTeamRequestCheck() {
    return InMenu(_wrapperPromise.Then(this, [](Services::IBackendClient* client) {
        return BrainCloudMessagingExtensions::TeamJoinRequestMessageGetPromise(*client);
    }));
}

Promise<std::vector<PrivateMessagePtr>> BackendManager::JoinTeamResponseCheck() {
    return InMenu(_wrapperPromise.Then(this, [](Services::IBackendClient* client) {
        return BrainCloudMessagingExtensions::TeamJoinResponseMessageGetPromise(*client);
    }));
}

Promise<> BackendManager::UpdateTeamMember() {
    // A player outside a team has no member entry to refresh. That counts as success, so callers
    // can chain this without asking first.
    if (!IsInTeamWithRole()) {
        return Promise<>::Resolved();
    }
    const UserDescription& player = _authDescription.userDescription;
    // Uses the client directly and does not wait on the gate; the callers here reach it from steps
    // that already lie behind the gate. What is sent is the record as it stands, so a changed
    // field must be set before the call.
    return BrainCloudGroupExtensions::GroupUpdateMemberPromise(Client(), player.team_id, player);
}

// The team's chat

ChatMessageUtilM BackendManager::NewMessageInfo(const std::string& channelId, const std::string& messageId,
                                                EChatMessageType type) const {
    // The time is the device's own at the moment the reply arrives, as the reply to a post gives
    // nothing but the id.
    return {.channel_id = channelId, .id = messageId, .type = type, .created_at = Time::LocalNow()};
}

ChatMessageUtilU BackendManager::Sender() const {
    const UserDescription& player = _authDescription.userDescription;
    return {.id = player.id, .name = player.name, .avatar = ""};
}

Promise<std::vector<ChatMessagePtr>> BackendManager::ChatConnect(const std::string& chatId, int historyLimit) {
    return InMenu(_wrapperPromise.Then(this, [chatId, historyLimit](Services::IBackendClient* client) {
        return BrainCloudChatExtensions::ChatChannelConnectPromise(*client, chatId, historyLimit);
    }));
}

Promise<std::shared_ptr<ChatMessageService>> BackendManager::ChatSendServiceMessage(
    const std::string& channelId, EServiceChatMessageType serviceType,
    const std::optional<std::map<std::string, Engine::Json>>& customData) {
    // No custom data is treated as an empty map. One copy serves both the post and the message
    // handed back.
    const std::map<std::string, Engine::Json> data = customData.value_or(std::map<std::string, Engine::Json>());
    return InMenu(_wrapperPromise.Then(this, [this, channelId, serviceType, data](Services::IBackendClient* client) {
        return BrainCloudChatExtensions::ChatPostServiceMessagePromise(*client, channelId, serviceType, data)
            .Then(this, [this, channelId, serviceType, data](const std::string& messageId) {
                // A leave tells of nothing that the player did.
                if (serviceType != EServiceChatMessageType::UserLeave) {
                    UserUpdateLastActive().IgnoreRejection();
                }
                // The message is put together here from what was sent plus the id in the reply; it
                // is not read back from the backend.
                return std::make_shared<ChatMessageService>(
                    NewMessageInfo(channelId, messageId, EChatMessageType::Service), Sender(), serviceType, data);
            });
    }));
}

Promise<std::shared_ptr<ChatMessageText>> BackendManager::ChatSendTextMessage(const std::string& channelId,
                                                                              const std::string& text) {
    return InMenu(_wrapperPromise.Then(this, [this, channelId, text](Services::IBackendClient* client) {
        return BrainCloudChatExtensions::ChatPostTextMessagePromise(*client, channelId, text)
            .Then(this, [this, channelId, text](const std::string& messageId) {
                auto message = std::make_shared<ChatMessageText>(
                    NewMessageInfo(channelId, messageId, EChatMessageType::Text), Sender(), text);
                // Started but not waited for: a failed activity note must not make a message that
                // was sent look unsent.
                UserUpdateLastActive().IgnoreRejection();
                return message;
            });
    }));
}

Promise<std::shared_ptr<ChatMessageHelp>> BackendManager::ChatSendRequestHelpMessage(const std::string& channelId) {
    return InMenu(_wrapperPromise.Then(this, [this, channelId](Services::IBackendClient* client) {
        return BrainCloudChatExtensions::ChatPostRequestHelpMessagePromise(*client, channelId)
            .Then(this, [this, channelId](const std::string& messageId) {
                auto message = std::make_shared<ChatMessageHelp>(
                    NewMessageInfo(channelId, messageId, EChatMessageType::RequestHelp), Sender(), 0, 0,
                    std::vector<std::string>());
                UserUpdateLastActive().IgnoreRejection();
                return message;
            });
    }));
}

// In contrast to the sent messages, the activity note is a step of the chain here and in
// ChatRequestHelpTakeMessage. If it fails, the call is rejected although the help has been given.
Promise<> BackendManager::ChatRequestHelpGiveMessage(const std::string& channelId, const std::string& messageId,
                                                     const std::string& fromUser) {
    return InMenu(_wrapperPromise
                      .Then(this,
                            [channelId, messageId, fromUser](Services::IBackendClient* client) {
                                return BrainCloudChatExtensions::ChatRequestHelpGiveMessagePromise(*client, channelId,
                                                                                                   messageId, fromUser);
                            })
                      .Then([this] { return UserUpdateLastActive(); }));
}

Promise<> BackendManager::ChatRequestHelpTakeMessage(const std::string& channelId, const std::string& messageId) {
    return InMenu(_wrapperPromise
                      .Then(this,
                            [channelId, messageId](Services::IBackendClient* client) {
                                return BrainCloudChatExtensions::ChatRequestHelpTakeMessagePromise(*client, channelId,
                                                                                                   messageId);
                            })
                      .Then([this] { return UserUpdateLastActive(); }));
}

void BackendManager::ChatCallback(const std::string& event) {
    std::vector<ChatMessagePtr> messages;
    try {
        messages = BcResponseParser::ParseRTTChatCallback(event);
    } catch (const std::exception& error) {
        // One bad event must not stop the channel's others.
        Log::TraceErrorFormat(GameLogTag::Backend, "[ChatCallback] Event dropped: {0}", error.what());
        return;
    }
    for (const ChatMessagePtr& message : messages) {
        // The cast gives null for a message of another kind, and the log line then shows an empty
        // text.
        const auto* generic = dynamic_cast<const ChatMessageGeneric*>(message.get());
        Log::TraceFormat(GameLogTag::Backend, "[ChatCallback] Message: {0}", generic ? generic->ToString() : "");
    }
    // An event without messages fires nothing. The list is moved into the signal, so the logging
    // loop has to come before this.
    if (!messages.empty()) {
        _signalBus->Fire(ChatMessageUpdatedSignal{std::move(messages)});
    }
}

// The player's profile, statistics and leaderboards

namespace {

using Boards = BrainCloudLeaderBoardExtensions;
using Users = BrainCloudUserExtensions;

constexpr std::string_view PlayerBoards = "player_";
constexpr std::string_view TeamBoards = "group_";

}  // namespace

bool BackendManager::IsInTeamWithRole() const {
    // Both parts count: a team id together with the role NONE is still no membership, and the
    // team's scores are then not posted.
    const UserDescription& user = _authDescription.userDescription;
    return !user.team_id.empty() && user.team_role != EClanRole::NONE;
}

// The prefix "player_" gives "player_world" for the world and "player_DE" for a player whose
// country is "DE". The country comes from the record, so the id must be built after the location
// has been merged.
std::string BackendManager::BoardId(std::string_view prefix, bool world) const {
    return std::string(prefix) + (world ? "world" : _authDescription.locationInfo.country);
}

// The record takes the new name after the backend has accepted it, and the team's member entry is
// then sent from that record. A failure of the later steps does not take the name back.
Promise<> BackendManager::UserSetName(const std::string& name) {
    return _wrapperPromise
        .Then(this, [name](Services::IBackendClient* client) { return Users::UserUpdateNamePromise(*client, name); })
        .Then([this, name] {
            _authDescription.userDescription.name = name;
            return UpdateTeamMember();
        })
        .Then([this] { CheckGlobalContext(); });
}

Promise<> BackendManager::UserPassLevel(int level) {
    return _wrapperPromise
        .Then(this,
              [this, level](Services::IBackendClient* client) {
                  // Stamped in the record up front, so the member update further down carries the
                  // new time as well.
                  _authDescription.userDescription.last_active_at = Time::LocalNow();
                  return Users::UserPassLevelPromise(*client, level);
              })
        .Then([this, level] {
            // Must precede the pushes below: the score, the level and the member entry that they
            // send are all read from this record.
            _authDescription.userDescription.last_level = level;
            // The steps are started one after another, none waiting for the one before, and All
            // joins them. Without a team there is one, the player's scores; with a team there are
            // five, and a failure in one of them rejects the call.
            std::vector<Promise<>> steps{LeaderBoardPlayerPushScore()};
            if (IsInTeamWithRole()) {
                steps.push_back(UpdateTeamMember());
                steps.push_back(BrainCloudGroupExtensions::GroupUpdateScorePromise(
                    Client(), _authDescription.userDescription.team_id));
                steps.push_back(LeaderBoardGroupPushScore());
                steps.push_back(UserUpdateLastActive());
            }
            return Promise<>::All(steps);
        })
        .Then([this] { CheckContext(); });
}

Promise<> BackendManager::UserSetMedal(int medals) {
    return _wrapperPromise
        .Then(this, [medals](Services::IBackendClient* client) { return Users::UserSetMedalPromise(*client, medals); })
        .Then([this, medals] {
            // Set before the scores are pushed, for they send the medal count from the record.
            _authDescription.userDescription.medal_count = medals;
            std::vector<Promise<>> steps{LeaderBoardPlayerPushScore()};
            if (IsInTeamWithRole()) {
                steps.push_back(UpdateTeamMember());
                steps.push_back(LeaderBoardGroupPushScore());
            }
            return Promise<>::All(steps);
        })
        .Then([this] { CheckContext(); });
}

// Records the time at which the gate opens, not that of the call, so a note that waited through a
// log-in bears the later time. The record is set first because UpdateTeamMember sends it along.
// With no context check it can run in any state.
Promise<> BackendManager::UserUpdateLastActive() {
    return _wrapperPromise.Then(this, [this](Services::IBackendClient* client) {
        _authDescription.userDescription.last_active_at = Time::LocalNow();
        return Promise<>::All(
            {Users::UserUpdateLastActivePromise(*client, _authDescription.userDescription.last_active_at),
             UpdateTeamMember()});
    });
}

Promise<> BackendManager::UserUpdateHelpStatistics() {
    return _wrapperPromise
        .Then(this, [](Services::IBackendClient* client) { return Users::UserAddHelpPromise(*client); })
        .Then([this] {
            // Mirrors the backend's own increment, and only after that has succeeded, so the two
            // counts do not drift apart on a failure.
            ++_authDescription.userDescription.help_count;
            return UpdateTeamMember();
        })
        .Then([this] { CheckContext(); });
}

// Three requests in a row: the file goes up, its address is asked for, and the address is written
// to the profile. If the last one fails the file is uploaded but the player's picture stays the
// old one.
Promise<> BackendManager::AvatarUpload(const std::filesystem::path& path) {
    return _wrapperPromise
        .Then(this,
              [this, path](Services::IBackendClient* client) {
                  return BrainCloudFileExtensions::AvatarUploadPromise(*client, path)
                      .Then(this, [client] { return BrainCloudFileExtensions::AvatarGetURLPromise(*client); })
                      .Then([this, client](const std::string& url) {
                          // The record keeps the old address until the profile holds the new one.
                          return Users::UserUpdateAvatarUrlPromise(*client, url).Then(this, [this, url] {
                              _authDescription.userDescription.avatar_url = url;
                          });
                      });
              })
        .Then([this] { CheckGlobalContext(); });
}

// Posts the same score to two boards, the world's and the country's, and succeeds when both do.
// The values come from the record when the gate opens, so callers change the record first.
Promise<> BackendManager::LeaderBoardPlayerPushScore() {
    return _wrapperPromise.Then(this, [this](Services::IBackendClient* client) {
        const UserDescription& user = _authDescription.userDescription;
        // Capturing by reference is sound here because both calls are made before this callback
        // returns.
        const auto post = [&](bool world) {
            return Boards::LeaderBoardPlayerPushScorePromise(*client, BoardId(PlayerBoards, world), user.GetScore(),
                                                             user.last_level, user.medal_count, user.team_id,
                                                             user.team_name);
        };
        return Promise<>::All({post(true), post(false)});
    });
}

// Does not ask whether the player has a team; UserPassLevel and UserSetMedal do so with
// IsInTeamWithRole before they call it.
Promise<> BackendManager::LeaderBoardGroupPushScore() {
    return _wrapperPromise.Then(this, [this](Services::IBackendClient* client) {
        const std::string& team = _authDescription.userDescription.team_id;
        return Promise<>::All({Boards::LeaderBoardGroupPushScorePromise(*client, BoardId(TeamBoards, true), team),
                               Boards::LeaderBoardGroupPushScorePromise(*client, BoardId(TeamBoards, false), team)});
    });
}

Promise<LeaderBoardPlayerDescription> BackendManager::LeaderBoardPlayerGet(bool world, bool search) {
    return _wrapperPromise.Then(this, [this, world, search](Services::IBackendClient* client) {
        const std::string board = BoardId(PlayerBoards, world);
        return Boards::LeaderBoardExistsPromise(*client, board).Then(this, [client, board, search](bool exists) {
            // A board that does not exist gives an empty description instead of a failure, so the
            // caller cannot tell it from a board without entries.
            if (!exists) {
                return Promise<LeaderBoardPlayerDescription>::Resolved({});
            }
            return search ? Boards::LeaderBoardPlayerSearchPromise(*client, board)
                          : Boards::LeaderBoardPlayerGetPromise(*client, board);
        });
    });
}

Promise<LeaderBoardGroupDescription> BackendManager::LeaderBoardGroupGet(bool world) {
    return _wrapperPromise.Then(this, [this, world](Services::IBackendClient* client) {
        const std::string board = BoardId(TeamBoards, world);
        return Boards::LeaderBoardExistsPromise(*client, board).Then(this, [client, board](bool exists) {
            // The same rule as for the players' boards: a missing board reads as an empty one.
            return exists ? Boards::LeaderBoardGroupGetPromise(*client, board)
                          : Promise<LeaderBoardGroupDescription>::Resolved({});
        });
    });
}

Promise<std::vector<FriendDescription>> BackendManager::FriendGetExternal(const std::vector<std::string>& externalIds,
                                                                          const std::string& authType) {
    return _wrapperPromise.Then(this, [this, externalIds, authType](Services::IBackendClient* client) {
        return BrainCloudFriendExtensions::FriendsGetExternalPromise(*client, externalIds, authType)
            .Then(this, [externalIds, authType](std::vector<FriendDescription> friends) {
                // An empty answer is turned into a rejection that names the request. A caller
                // whose ids match no one therefore has to handle a failure, not an empty list.
                if (friends.empty()) {
                    throw std::runtime_error("Script [friend/friend_get_external] error: " +
                                             BrainCloudFriendExtensions::MakeRequest(externalIds, authType));
                }
                return friends;
            });
    });
}

// Private messages, mail and feedback

void BackendManager::PrivateMessagingCallback(const std::string& json) {
    std::vector<PrivateMessagePtr> messages;
    try {
        messages = BcResponseParser::ParseRTTMessagingCallback(json);
    } catch (const std::exception& error) {
        // One bad event must not end the channel's reading, which would lose the events after it.
        Log::TraceWarningFormat(GameLogTag::Backend, "BackendManager: messaging event dropped, {0}", error.what());
        return;
    }
    // Fires at most one signal per type, in this order. Two join requests and one simple message
    // give a signal with two messages and then one with a single message, and none for responses.
    // A message of a type not listed here is passed over.
    for (const EPrivateMessageType type : {EPrivateMessageType::TeamJoinRequest, EPrivateMessageType::TeamJoinResponse,
                                           EPrivateMessageType::SimpleMessage}) {
        std::vector<PrivateMessagePtr> ofType;
        std::ranges::copy_if(messages, std::back_inserter(ofType),
                             [type](const PrivateMessagePtr& message) { return message->GetMessageType() == type; });
        if (!ofType.empty()) {
            _signalBus->Fire(PrivateMessageUpdatedSignal{std::move(ofType)});
        }
    }
}

Promise<> BackendManager::MessagingMarkAsRead(const std::string& messageId) {
    return _wrapperPromise
        .Then(this,
              [messageId](Services::IBackendClient* client) {
                  return BrainCloudMessagingExtensions::MessagesMarkAsReadPromise(*client, messageId);
              })
        .Then([this] { CheckGlobalContext(); });
}

// The team id is taken from the active save and the rest from the backend's record. The check at
// the end hands the mails through, or rejects when the game has left the menu by the time they
// arrive.
Promise<std::vector<MailDescription>> BackendManager::InternalMailGet(const std::string& language) {
    // Read when the gate opens, since a log-in may bring another player's record.
    return _wrapperPromise
        .Then(this,
              [this, language](Services::IBackendClient* client) {
                  return BrainCloudGlobalEntityExtensions::InternalMailGetPromise(
                      *client, _authDescription.userDescription, _saveManager->GetActiveStorage().GetMyTeamServerId(),
                      language, _authDescription.locationInfo.country);
              })
        .Then([this](std::vector<MailDescription> mails) { return CheckContext(std::move(mails)); });
}

Promise<> BackendManager::InternalMailDelete(const std::string& mailId) {
    return _wrapperPromise
        .Then(this,
              [mailId](Services::IBackendClient* client) {
                  return BrainCloudGlobalEntityExtensions::InternalMailDeletePromise(*client, mailId);
              })
        .Then([this] { CheckContext(); });
}

// The check follows the sending, so a context rejection does not mean that the mail stayed behind;
// sending again after one would deliver it twice.
Promise<> BackendManager::SendFeedbackMail(const std::string& subject, const std::string& body) {
    return _wrapperPromise
        .Then(this,
              [subject, body](Services::IBackendClient* client) {
                  return BrainCloudScriptExtensions::SendFeedbackMailPromise(*client, subject, body);
              })
        .Then([this] { CheckContext(); });
}

}  // namespace Game
