#pragma once

#include <filesystem>
#include <optional>

#include "backend/records/authentication_description.h"
#include "backend/records/chat_message_description.h"
#include "backend/records/friend_description.h"
#include "backend/records/leaderboard_descriptions.h"
#include "backend/records/mail_description.h"
#include "backend/records/private_message_description.h"
#include "backend/records/save_data_description.h"
#include "backend/records/team_description.h"
#include "backend/save_data_pusher.h"
#include "content/network/network_manager.h"
#include "core/prelude.h"
#include "engine/async/promise.h"
#include "level/states/game_state.h"

namespace Services {
class IBackendClient;
class ISavedGames;
}  // namespace Services

namespace Game {

class AsyncManager;
class BrainCloudFailureException;
class GameManager;
class IGameAnalyticsGroup;
class ISaveManager;
class MenuWindowManagerMirror;
struct ApplicationPauseSignal;
struct GameStateChangedSignal;
struct LevelProgressSignal;

/// The game's one service over the backend. It logs in, with the social identity that a sign-in stored or else
/// anonymously, retries a failed log-in, keeps the real-time channel up, and holds every server call behind the log-in
/// gate: a promise of the client that resolves once a session is ready.
///
///     _backendManager->GetNtpTime().Then(this, &Clock::OnServerTime);
///
/// Calls made before a log-in, or while the session is restored, wait on the gate. A gate that is given up (the game
/// state changes, the network fails, the application pauses, a new log-in starts) is rejected, and so are the calls
/// still waiting on it.
class BackendManager final : public Service,
                             public ISaveDataPusher,
                             public IInitializable,
                             public ITickable,
                             public IDisposable {
public:
    /// Seconds after a failed log-in until the next.
    static constexpr float ReauthenticateDelay = 10;

    /// The record of the last log-in, or, before one succeeded, one built from the save.
    const AuthenticationDescription& AuthDescription() const { return _authDescription; }
    /// The team manager keeps the player's team in it.
    AuthenticationDescription& AuthDescription() { return _authDescription; }
    /// The session is usable.
    bool IsAuthenticated() const { return _isAuthenticated; }

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // The cloud save and the time

    /// Sends the save as the player's cloud save, making it the first time. Fails during an identity attach, when the
    /// gate is given up, when the backend refuses the save, and for a save behind the cloud save that a log-in after
    /// start-up found.
    Promise<> PushSaveData(ISaveStorage& storage) override;
    /// The reply of the "service_time" script, in every game state.
    Promise<std::string> GetNtpTime();

    // Identities: attaching a social account, and switching to the profile that holds it

    /// True when another profile holds the identity. The save push is refused until the matching `...AttachComplete`.
    Promise<bool> FacebookAttach(const std::string& id, const std::string& token);
    Promise<bool> GooglePlayAttach(const std::string& id, const std::string& token);
    Promise<bool> SteamAttach(const std::string& id, const std::string& token);
    void FacebookAttachComplete() { _identityAttachProcess = false; }
    void GooglePlayAttachComplete() { _identityAttachProcess = false; }
    void SteamAttachComplete() { _identityAttachProcess = false; }
    /// The cloud save of the profile that holds the identity; none when it has none.
    Promise<std::optional<SaveDataDescription>> FacebookSearchSaveDataOnBC(const std::string& id);
    Promise<std::optional<SaveDataDescription>> GooglePlaySearchSaveDataOnBC(const std::string& id);
    Promise<std::optional<SaveDataDescription>> SteamSearchSaveDataOnBC(const std::string& id);
    /// The current profile takes the identity over; the device save stays.
    Promise<> FacebookRebind(const std::string& id, const std::string& token);
    Promise<> GooglePlayRebind(const std::string& id, const std::string& token);
    Promise<> SteamRebind(const std::string& id, const std::string& token);
    /// Switches the session into the profile that holds the identity and takes its cloud save. A failed log-in leaves
    /// the session, the device save and the stored ids of this installation as they were.
    Promise<> FacebookLoginToOldProfile(const std::string& id, const std::string& token,
                                        const SaveDataDescription& save);
    Promise<> GooglePlayLoginToOldProfile(const std::string& id, const std::string& token,
                                          const SaveDataDescription& save);
    Promise<> SteamLoginToOldProfile(const std::string& id, const std::string& token, const SaveDataDescription& save);
    /// Offers the save that the server of older builds keeps for the identity, if any; never rejects.
    Promise<> FacebookSearchSaveDataOnPyx(const std::string& id, const std::string& token);
    Promise<> GooglePlaySearchSaveDataOnPyx(const std::string& id, const std::string& token);
    Promise<> DetachFacebook(const std::string& id);
    Promise<> DetachGooglePlay(const std::string& id);
    Promise<> DetachSteam(const std::string& id);
    /// The whole attach of a Facebook identity in one: true when it is attached and any conflict settled.
    Promise<bool> AttachFacebook(const std::string& id, const std::string& token);
    /// Asks the player to keep the device save or take the offered one: true for the offered one. Throws while no
    /// menu window manager is there to show the window.
    Promise<bool> ShowSaveResolveWindow(const SaveDataDescription& cloudSave, const std::string& channel);
    /// The current profile's own cloud save as text; empty when it has none.
    Promise<std::string> DownloadSaveData();

    // Teams

    /// The new team, owned by the player, in the player's country and city.
    Promise<TeamDescription> TeamCreate(const std::string& name, const std::string& language, bool isOpen, int minLevel,
                                        const std::string& description);
    Promise<TeamDescription> TeamJoin(const std::string& teamId);
    Promise<> TeamLeave(const std::string& teamId);
    /// The player's team, or none; in every game state.
    Promise<std::optional<TeamDescription>> TeamGetMine(const std::string& groupId);
    Promise<TeamDescription> TeamGet(const std::string& groupId);
    /// Up to 50 random teams with room; the country and language choose nothing yet.
    Promise<std::vector<TeamDescription>> TeamList(const std::string& country, const std::string& language);
    /// Up to 5 random teams whose name holds the text.
    Promise<std::vector<TeamDescription>> TeamSearch(const std::string& name, const std::string& country,
                                                     const std::string& language);
    /// Asks the owner of a closed team to let the player in.
    Promise<> TeamRequestEnter(const TeamDescription& team);
    /// Whether the player joined; only then the player hears of it.
    Promise<bool> TeamJoinRequestAccept(const TeamDescription& team, const std::string& userId);
    /// The player goes on the record's ban list, and hears of the answer.
    Promise<> TeamJoinRequestReject(const std::shared_ptr<TeamDescription>& team, const std::string& userId);
    /// In every game state.
    Promise<> TeamAssignNewOwner(const std::string& groupId, const std::string& userId);
    /// In every game state.
    Promise<> TeamBanUser(const std::string& groupId, const std::string& userId);
    /// Up to 10 unread requests to join, newest first; reading leaves them unread.
    Promise<std::vector<PrivateMessagePtr>> JoinTeamRequestCheck();
    Promise<std::vector<PrivateMessagePtr>> JoinTeamResponseCheck();

    // The team's chat

    /// The channel's last messages.
    Promise<std::vector<ChatMessagePtr>> ChatConnect(const std::string& chatId, int historyLimit);
    Promise<std::shared_ptr<ChatMessageService>> ChatSendServiceMessage(
        const std::string& channelId, EServiceChatMessageType serviceType,
        const std::optional<std::map<std::string, Engine::Json>>& customData = std::nullopt);
    Promise<std::shared_ptr<ChatMessageText>> ChatSendTextMessage(const std::string& channelId,
                                                                  const std::string& text);
    Promise<std::shared_ptr<ChatMessageHelp>> ChatSendRequestHelpMessage(const std::string& channelId);
    /// One help from `fromUser`, the player, on a teammate's request.
    Promise<> ChatRequestHelpGiveMessage(const std::string& channelId, const std::string& messageId,
                                         const std::string& fromUser);
    /// Collects one help given on the player's own request.
    Promise<> ChatRequestHelpTakeMessage(const std::string& channelId, const std::string& messageId);
    /// Turns a real-time chat event into `ChatMessageUpdatedSignal`; an event that cannot be read is dropped.
    void ChatCallback(const std::string& event);

    // Private messages, mail and feedback

    /// Hears the real-time messaging events: fires `PrivateMessageUpdatedSignal` once for each kind of message that an
    /// event carries, join requests first, then join responses, then plain messages. An event that cannot be read is
    /// logged and dropped.
    void PrivateMessagingCallback(const std::string& json);
    /// Marks a message of the inbox read; delivered also while a level loads.
    Promise<> MessagingMarkAsRead(const std::string& messageId);
    /// The server mail for the player; `language` is the backend's code of the game's language.
    Promise<std::vector<MailDescription>> InternalMailGet(const std::string& language);
    /// Deletes a mail that was for this player alone. Only a failed script run rejects.
    Promise<> InternalMailDelete(const std::string& mailId);
    /// Mails the game's makers; rejects also when the script reports no success.
    Promise<> SendFeedbackMail(const std::string& subject, const std::string& body);

    // The player's profile, statistics and leaderboards

    /// Renames the player for the others.
    Promise<> UserSetName(const std::string& name);
    /// Sets the "level" statistic and the boards' scores; in a team, also the team's score.
    Promise<> UserPassLevel(int level);
    /// `medals` is the player's total.
    Promise<> UserSetMedal(int medals);
    /// In every game state.
    Promise<> UserUpdateLastActive();
    /// Counts one more help given to a teammate.
    Promise<> UserUpdateHelpStatistics();
    /// Replaces the player's picture with the image file.
    Promise<> AvatarUpload(const std::filesystem::path& path);
    /// Posts the player's score to the world board and the country's.
    Promise<> LeaderBoardPlayerPushScore();
    /// Adds 1 for the player's team to the world board and the country's.
    Promise<> LeaderBoardGroupPushScore();
    /// The top rows, or with `search` only the player's own; a board that nobody posted to reads as empty.
    Promise<LeaderBoardPlayerDescription> LeaderBoardPlayerGet(bool world, bool search);
    Promise<LeaderBoardGroupDescription> LeaderBoardGroupGet(bool world);
    /// The players who attached these ids of a social service, such as "Facebook"; rejects when there is none.
    Promise<std::vector<FriendDescription>> FriendGetExternal(const std::vector<std::string>& externalIds,
                                                              const std::string& authType);

    // The server of older builds, for importing their saves

    // Checks that a chain appends, so that an answer arriving in another game state is dropped

    /// Passes in the menu, or without a game manager; throws `ServerApiContextException` otherwise.
    void CheckContext() const;
    /// Passes also while a level loads.
    void CheckGlobalContext() const;

    template <class T>
    T CheckContext(T value) const {
        CheckContext();
        return value;
    }

    template <class T>
    T CheckGlobalContext(T value) const {
        CheckGlobalContext();
        return value;
    }

private:
    using Gate = Promise<Services::IBackendClient*>;

    void Construct() override;
    void TakeOverStartUpSession();
    /// The session is ready: the gate opens and everyone hears of it.
    void OpenSession();
    AuthenticationDescription MakeOfflineRecord() const;
    Services::IBackendClient& Client() const;

    // Logging in

    void Authenticate();
    Promise<> AuthenticateInternal();
    Promise<> AuthenticateAnonymous();
    Promise<> AuthenticateFacebook(const std::string& id, const std::string& token);
    Promise<> AuthenticateGooglePlay(const std::string& id, const std::string& token);
    Promise<> AuthenticateSteam(const std::string& id, const std::string& token);
    Promise<> AuthenticateGameCenter(const std::string& id);
    Promise<> AuthenticateApple(const std::string& id, const std::string& token);
    Promise<> AcceptLogIn(const Promise<AuthenticationDescription>& logIn, AuthenticationType type,
                          std::string_view success);
    /// A social log-in that the backend refused forgets the stored identity, so that the next attempt goes without.
    Promise<> ForgetIfRefused(const Promise<>& logIn, AuthenticationType service);
    void OnLoggedIn(const std::vector<SaveDataDescription>& saves);
    void OnLogInFailed(const std::exception_ptr& error);
    void Reconnect();
    void RestoreSession();

    // The cloud save

    Promise<> CreateSaveData(Services::IBackendClient& client, const std::string& save);
    /// A session that expired starts a new log-in, which the next push waits for.
    Promise<> UpdateSaveData(Services::IBackendClient& client, const std::string& save);

    // The gate

    /// Rejects a pending gate, tracing why, and puts a new one in its place first, since the rejection runs the
    /// callers' steps at once and they may call again.
    void ReplaceGate(std::string_view trace, const std::string& reason);

    // What a log-in brings

    void UpdateUserLocation();
    void UpdateSDKAvailability();

    // The real-time channel

    void RegisterRttCallbacks();
    void ConnectRtt();
    void ConnectRttInternal();
    void ReconnectRtt();
    void OnRttConnectSuccess();
    void OnRttConnectFail(const BrainCloudFailureException& failure);

    // Signals

    void OnApplicationPause(const ApplicationPauseSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void OnLevelProgress(const LevelProgressSignal& signal);
    void OnNetworkStatusChanged(const NetworkStatusChangedSignal& signal);

    void CheckState(std::initializer_list<GameState> allowed, std::string_view message) const;

    // Teams and their chat

    /// The result, delivered only in the menu.
    template <class T>
    Promise<T> InMenu(const Promise<T>& result) {
        return result.Then(this, [this](T value) { return CheckContext(std::move(value)); });
    }
    Promise<> InMenu(const Promise<>& result);
    /// Fills in the player's role, from the members, and the team's chat channel.
    Promise<TeamDescription> CompleteTeam(Services::IBackendClient& client, TeamDescription team);
    Promise<TeamDescription> WithChannel(Services::IBackendClient& client, TeamDescription team);
    ChatMessageUtilM NewMessageInfo(const std::string& channelId, const std::string& messageId,
                                    EChatMessageType type) const;
    ChatMessageUtilU Sender() const;
    /// Keeps the player's record in the team current; nothing without a team.
    Promise<> UpdateTeamMember();
    void ConnectTeamChat();

    Gate _wrapperPromise;
    bool _authProcess = false;
    /// Set while an identity is attached to the profile; the save push is refused meanwhile.
    bool _identityAttachProcess = false;
    /// A log-in succeeded in this run, so a lost session is reconnected instead of logged in anew.
    bool _backendConnected = false;
    /// Counts down to the next log-in; negative while none is due.
    float _reauthenticateTimeout = 0;
    /// The network manager's state when last heard: no log-in is tried while it is `Error`.
    NetworkManager::ENetworkState _networkState = NetworkManager::ENetworkState::Error;
    AuthenticationDescription _authDescription;
    bool _isAuthenticated = false;
    /// The level of the cloud save as a log-in after start-up found it. Only start-up compares the two saves and takes
    /// the one that has gone further, so until the next start no save behind it may replace it.
    int _cloudLevel = 0;

    // What the operations above keep between calls, by topic

    // Identities

    Promise<bool> AttachIdentity(AuthenticationType type, const std::string& id, const std::string& token);
    Promise<std::optional<SaveDataDescription>> SearchSaveDataOnBC(AuthenticationType type, const std::string& id);
    Promise<> RebindIdentity(AuthenticationType type, const std::string& id, const std::string& token);
    Promise<> LoginToOldProfile(AuthenticationType type, const std::string& id, const std::string& token,
                                const SaveDataDescription& save);
    Promise<> DetachIdentity(AuthenticationType type, const std::string& id);
    Promise<> AuthenticateWith(AuthenticationType type, const std::string& id, const std::string& token);
    /// Takes the cloud save of the profile that the session has just switched to.
    void AdoptCloudSave(const SaveDataDescription& save);
    /// Takes what a search of the older server found: a save that was handed over already is passed by, an empty one
    /// leads to `whenEmpty` when there is one, and any other is offered through `channel`. A failed search is traced.
    Promise<> TakePyxSave(Promise<std::string> search, std::string channel, Promise<> (BackendManager::*whenEmpty)());
    /// The saved game of the platform, read when the older server has no save for the Google Play identity.
    Promise<> GooglePlaySearchSaveDataOnGPGS();
    /// Offers an imported save, cleaned of its old team, and takes it when the player chooses it.
    Promise<> OfferImportedSave(const std::string& save, const std::string& channel);
    Promise<bool> AttachFacebookConflict(const std::string& id, const std::string& token);
    Promise<> SwitchToFacebookProfile(const std::string& id, const std::string& token, const SaveDataDescription& save);
    void ReportSavesConflict(const std::string& channel);

    InjectOptional<MenuWindowManagerMirror> _menuWindowManagerMirror;
    InjectOptional<IGameAnalyticsGroup> _gameAnalyticsGroup;
    /// Hosts the requests to the older server, which outlive the attach that starts them.
    Inject<AsyncManager> _asyncManager;
    /// None where the platform has no saved games.
    InjectOptional<Services::ISavedGames> _savedGames;

    // The player's profile, statistics and leaderboards

    /// A team id with a role: only then does the player's team take part.
    bool IsInTeamWithRole() const;
    /// "player_world", or the board of the player's country, such as "player_RU".
    std::string BoardId(std::string_view prefix, bool world) const;

    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<NetworkManager> _networkManager;
    InjectOptional<GameManager> _gameManager;
};

}  // namespace Game
