#include "backend/backend_manager.h"

#include "backend/adapters/brain_cloud_authentication_extensions.h"
#include "backend/adapters/brain_cloud_failure_exception.h"
#include "backend/adapters/brain_cloud_file_extensions.h"
#include "backend/adapters/brain_cloud_friend_extensions.h"
#include "backend/adapters/brain_cloud_leader_board_extensions.h"
#include "backend/adapters/brain_cloud_script_extensions.h"
#include "backend/adapters/brain_cloud_user_entity_extensions.h"
#include "backend/adapters/brain_cloud_user_extensions.h"
#include "backend/adapters/reason_codes.h"
#include "backend/backend_signals.h"
#include "backend/identity/stored_social_identity.h"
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

constexpr float NotDue = -1;

/// 0 for a failure that did not come from the backend.
int ReasonCodeOf(const std::exception_ptr& error) {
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
    _networkState = _networkManager->GetNetworkState();
    if (BrainCloudInitializer::IsAuthenticated) {
        TakeOverStartUpSession();
    } else {
        // A log-in follows once the network is found.
        _authDescription = MakeOfflineRecord();
    }
}

void BackendManager::TakeOverStartUpSession() {
    _backendConnected = true;
    RegisterRttCallbacks();
    ConnectRtt();
    _authDescription = BrainCloudInitializer::AuthDescription();
    OpenSession();
}

void BackendManager::OpenSession() {
    UpdateUserLocation();
    UpdateSDKAvailability();
    // They wait on the gate, which opens below; what they change is no one's to wait for.
    UserUpdateLastActive().IgnoreRejection();
    LeaderBoardPlayerPushScore().IgnoreRejection();
    _wrapperPromise.Resolve(&Client());
    _isAuthenticated = true;
    _reauthenticateTimeout = NotDue;
    _signalBus->Fire(ServerApiLoadedSignal{});
}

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
    _signalBus->UnsubscribeAll(this);
}

void BackendManager::Tick() {
    if (_networkState == NetworkManager::ENetworkState::Error) {
        return;
    }
    // Asks the manager's session, not the client's: a log-in whose save search failed leaves the client with a session
    // of its own, and must be retried too.
    if (_isAuthenticated || _reauthenticateTimeout < 0) {
        return;
    }
    _reauthenticateTimeout -= Time::UnscaledDelta();
    if (_reauthenticateTimeout <= 0) {
        _reauthenticateTimeout = NotDue;
        Log::Trace(GameLogTag::Backend, "Start re-authentication");
        Authenticate();
    }
}

// Logging in

void BackendManager::Authenticate() {
    Log::Trace(GameLogTag::Backend, "Start authentication");
    if (_authProcess) {
        Log::Trace(GameLogTag::Backend, "Authentication already at process");
        return;
    }
    _authProcess = true;
    ReplaceGate("Auth reject ", "Auto reject before authentication");
    AuthenticateInternal()
        .Then(this,
              [this] {
                  _backendConnected = true;
                  RegisterRttCallbacks();
                  Log::Trace(GameLogTag::Backend,
                             "Authenticated, start search save_data for user [" + Client().GetStoredProfileId() + "]");
                  return BrainCloudUserEntityExtensions::SaveDataSearchPromise(Client());
              })
        .Then(&BackendManager::OnLoggedIn)
        .Catch(&BackendManager::OnLogInFailed)
        .Finally([this] { _authProcess = false; });
}

Promise<> BackendManager::AuthenticateInternal() {
    using SocialLogIn = Promise<> (BackendManager::*)(const std::string&, const std::string&);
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

Promise<> BackendManager::AcceptLogIn(const Promise<AuthenticationDescription>& logIn, AuthenticationType type,
                                      std::string_view success) {
    return logIn.Then(this, [this, type, success = std::string(success)](AuthenticationDescription record) {
        record.currentAuthType = type;
        _authDescription = std::move(record);
        if (!success.empty()) {
            Log::TraceFormat(GameLogTag::Backend, success, _authDescription.ToString());
        }
    });
}

Promise<> BackendManager::ForgetIfRefused(const Promise<>& logIn, AuthenticationType service) {
    return logIn.Catch(this, [service](const std::exception_ptr& error) {
        if (StoredSocialIdentity::IsRefusal(ReasonCodeOf(error))) {
            StoredSocialIdentity::Delete(service);
        }
        std::rethrow_exception(error);
    });
}

void BackendManager::OnLoggedIn(const std::vector<SaveDataDescription>& saves) {
    if (!saves.empty()) {
        if (saves.size() > 1) {
            Log::TraceWarning(GameLogTag::Backend, Format("Multiple save_data detected [{0}]. ", saves.size()) +
                                                       "User: " + _authDescription.userDescription.id);
        }
        Log::Trace(GameLogTag::Backend, "Save data found, accept: " + saves[0].id);
        _authDescription.saveEntityId = saves[0].id;
        const std::optional<PreferencesTextSaveStorage> cloud = PreferencesTextSaveStorage::TryLoad(saves[0].save_data);
        _cloudLevel = cloud ? cloud->GetCurrentLevel() : 0;
    }
    OpenSession();
}

void BackendManager::OnLogInFailed(const std::exception_ptr& error) {
    Log::TraceErrorFormat(GameLogTag::Backend, "Authentication error {0}", MessageOf(error));
    _reauthenticateTimeout = ReauthenticateDelay;
    _isAuthenticated = false;
}

void BackendManager::Reconnect() {
    BrainCloudAuthenticationExtensions::ReconnectPromise(Client())
        .Then(this, &BackendManager::RestoreSession)
        .Catch([this](const std::exception_ptr& error) {
            Log::TraceFormat(GameLogTag::Backend, "Reconnect error {0}", MessageOf(error));
            _reauthenticateTimeout = ReauthenticateDelay;
        });
}

void BackendManager::RestoreSession() {
    if (_isAuthenticated && _wrapperPromise.IsResolved()) {
        return;
    }
    ReconnectRtt();
    _wrapperPromise.Resolve(&Client());
    _isAuthenticated = true;
    _reauthenticateTimeout = NotDue;
}

// The gate

void BackendManager::ReplaceGate(std::string_view trace, const std::string& reason) {
    const Gate abandoned = _wrapperPromise;
    _wrapperPromise = Gate();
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
    LocationDescription& backend = _authDescription.locationInfo;
    if (saved.region.empty()) {
        if (backend.country.empty()) {
            backend.country = saved.country;
        }
    } else if (backend.country.empty()) {
        backend = saved;
    }
    save.SetLocationInfo(backend);
    _signalBus->Fire(LocationInfoUpdatedSignal{backend});
    Log::TraceFormat(GameLogTag::Backend, "User location updated: {0}", backend.ToString());
}

void BackendManager::UpdateSDKAvailability() {
    _saveManager->GetActiveStorage().SetSdkAvailabilityDescription(_authDescription.sdkAvailabilitiesDescription);
    Log::TraceFormat(GameLogTag::Backend, "SDK availabilities updated: {0}",
                     _authDescription.sdkAvailabilitiesDescription.ToString());
}

// The real-time channel

void BackendManager::RegisterRttCallbacks() {
    Client().RemoveRealtimeListeners();
    // TODO: Listen with ChatCallback to "chat" and PrivateMessagingCallback to "messaging" once they are built.
}

void BackendManager::ConnectRtt() {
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

void BackendManager::ReconnectRtt() {
    Log::Trace(GameLogTag::Backend, "RTT reconnect.");
    Client().DisableRealtime();
    ConnectRttInternal();
}

void BackendManager::OnRttConnectSuccess() {
    Log::Trace(GameLogTag::Backend, "RTT is Enabled.");
    if (!_authDescription.userDescription.team_id.empty()) {
        // TODO: Ask for the team's chat channel and connect to its last 10 messages once team chat is built.
    }
}

void BackendManager::OnRttConnectFail(const BrainCloudFailureException& failure) {
    Log::TraceFormat(GameLogTag::Backend, "RTT is Disabled. {0}", failure.what());
    ReconnectRtt();
}

// Signals

void BackendManager::OnApplicationPause(const ApplicationPauseSignal& signal) {
    if (signal.Flag) {
        ReplaceGate("Pause reject ", "Auto reject: Application paused");
        _isAuthenticated = false;
    } else if (_backendConnected && !_isAuthenticated) {
        Reconnect();
    }
}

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
    if (state == _networkState) {
        return;
    }
    _networkState = state;
    Log::TraceFormat(GameLogTag::Backend, "Network changed {0}", state);
    if (state == NetworkManager::ENetworkState::Availability && !_isAuthenticated) {
        if (_backendConnected) {
            Reconnect();
        } else {
            Authenticate();
        }
    } else if (state == NetworkManager::ENetworkState::Error) {
        ReplaceGate("Network reject ", Format("Auto reject: Network state {0}", state));
        _isAuthenticated = false;
    }
}

// Context checks

void BackendManager::CheckContext() const {
    CheckState({GameState::Empty, GameState::Menu}, "ServerApi context exception, expecting Menu state, not {0}");
}

void BackendManager::CheckGlobalContext() const {
    CheckState({GameState::Empty, GameState::Menu, GameState::LevelLoading},
               "ServerApi context exception, expecting Global context, not {0}");
}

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
    if (_identityAttachProcess) {
        return Promise<>::Rejected(std::runtime_error("Identity attach at process, save push not allowed"));
    }
    if (storage.GetCurrentLevel() < _cloudLevel) {
        return Promise<>::Rejected(std::runtime_error(
            Format("The cloud save has gone further, to level {0}: it is kept, and taken when the game starts again",
                   _cloudLevel + 1)));
    }
    const std::string teamId = storage.GetMyTeamServerId();
    if (!teamId.empty() && teamId.find('-') == std::string::npos) {
        storage.SetMyTeamServerId("");
    }
    // Taken now, since the storage may be replaced before the gate opens.
    const std::string validated = _saveManager->ValidateSaveData(storage);
    const std::string json = storage.GetJson();
    return _wrapperPromise.Then(this, [this, validated, json](Services::IBackendClient* client) {
        return _authDescription.saveEntityId.empty() ? CreateSaveData(*client, validated)
                                                     : UpdateSaveData(*client, json);
    });
}

Promise<> BackendManager::CreateSaveData(Services::IBackendClient& client, const std::string& save) {
    Log::Trace(GameLogTag::Backend, "No save id detected, create new save_data on BrainCloud. User: [" +
                                        _authDescription.userDescription.id + "]");
    _signalBus->Fire(UserRegisteredOnBackendSignal{});
    return BrainCloudUserEntityExtensions::SaveDataCreatePromise(client, save)
        .Then(this, [this](const std::string& id) { _authDescription.saveEntityId = id; })
        .Catch([](const std::exception_ptr& error) {
            Log::TraceFormat(GameLogTag::Backend, "Fail to create user entity (save_data) on BrainCloud. {0}",
                             MessageOf(error));
            std::rethrow_exception(error);
        });
}

Promise<> BackendManager::UpdateSaveData(Services::IBackendClient& client, const std::string& save) {
    Log::Trace(GameLogTag::Backend, "Start push save_data to BrainCloud. User: [" +
                                        _authDescription.userDescription.id + "], save: [" +
                                        _authDescription.saveEntityId + "]");
    return BrainCloudUserEntityExtensions::SaveDataUpdatePromise(client, _authDescription.saveEntityId, save)
        .Catch(this,
               [this](const std::exception_ptr& error) {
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

// The player's profile, statistics and leaderboards

namespace {

using Boards = BrainCloudLeaderBoardExtensions;
using Users = BrainCloudUserExtensions;

constexpr std::string_view PlayerBoards = "player_";
constexpr std::string_view TeamBoards = "group_";

}  // namespace

bool BackendManager::IsInTeamWithRole() const {
    const UserDescription& user = _authDescription.userDescription;
    return !user.team_id.empty() && user.team_role != EClanRole::NONE;
}

std::string BackendManager::BoardId(std::string_view prefix, bool world) const {
    return std::string(prefix) + (world ? "world" : _authDescription.locationInfo.country);
}

Promise<> BackendManager::UserSetName(const std::string& name) {
    return _wrapperPromise
        .Then(this, [name](Services::IBackendClient* client) { return Users::UserUpdateNamePromise(*client, name); })
        .Then([this, name] {
            _authDescription.userDescription.name = name;
            // TODO: Update the team member record (GroupUpdateMemberPromise) when in a team, once teams are merged.
        })
        .Then([this] { CheckGlobalContext(); });
}

Promise<> BackendManager::UserPassLevel(int level) {
    return _wrapperPromise
        .Then(this,
              [this, level](Services::IBackendClient* client) {
                  _authDescription.userDescription.last_active_at = Time::LocalNow();
                  return Users::UserPassLevelPromise(*client, level);
              })
        .Then([this, level] {
            _authDescription.userDescription.last_level = level;
            std::vector<Promise<>> steps{LeaderBoardPlayerPushScore()};
            if (IsInTeamWithRole()) {
                // TODO: Add GroupUpdateMemberPromise and GroupUpdateScorePromise here first, once teams are merged.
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
            _authDescription.userDescription.medal_count = medals;
            std::vector<Promise<>> steps{LeaderBoardPlayerPushScore()};
            if (IsInTeamWithRole()) {
                // TODO: Add GroupUpdateMemberPromise here first, once teams are merged.
                steps.push_back(LeaderBoardGroupPushScore());
            }
            return Promise<>::All(steps);
        })
        .Then([this] { CheckContext(); });
}

Promise<> BackendManager::UserUpdateLastActive() {
    return _wrapperPromise.Then(this, [this](Services::IBackendClient* client) {
        _authDescription.userDescription.last_active_at = Time::LocalNow();
        // TODO: Update the team member record (GroupUpdateMemberPromise) beside it when in a team, once teams are
        // merged.
        return Users::UserUpdateLastActivePromise(*client, _authDescription.userDescription.last_active_at);
    });
}

Promise<> BackendManager::UserUpdateHelpStatistics() {
    return _wrapperPromise
        .Then(this, [](Services::IBackendClient* client) { return Users::UserAddHelpPromise(*client); })
        .Then([this] {
            ++_authDescription.userDescription.help_count;
            // TODO: Update the team member record (GroupUpdateMemberPromise) when in a team, once teams are merged.
        })
        .Then([this] { CheckContext(); });
}

Promise<> BackendManager::AvatarUpload(const std::filesystem::path& path) {
    return _wrapperPromise
        .Then(this,
              [this, path](Services::IBackendClient* client) {
                  return BrainCloudFileExtensions::AvatarUploadPromise(*client, path)
                      .Then(this, [client] { return BrainCloudFileExtensions::AvatarGetURLPromise(*client); })
                      .Then([this, client](const std::string& url) {
                          _authDescription.userDescription.avatar_url = url;
                          return Users::UserUpdateAvatarUrlPromise(*client, url);
                      });
              })
        .Then([this] { CheckGlobalContext(); });
}

Promise<> BackendManager::LeaderBoardPlayerPushScore() {
    return _wrapperPromise.Then(this, [this](Services::IBackendClient* client) {
        const UserDescription& user = _authDescription.userDescription;
        const auto post = [&](bool world) {
            return Boards::LeaderBoardPlayerPushScorePromise(*client, BoardId(PlayerBoards, world), user.GetScore(),
                                                             user.last_level, user.medal_count, user.team_id,
                                                             user.team_name);
        };
        return Promise<>::All({post(true), post(false)});
    });
}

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
                if (friends.empty()) {
                    throw std::runtime_error("Script [friend/friend_get_external] error: " +
                                             BrainCloudFriendExtensions::MakeRequest(externalIds, authType));
                }
                return friends;
            });
    });
}

}  // namespace Game
