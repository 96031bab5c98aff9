#pragma once

#include <map>

#include "backend/records/chat_message_description.h"
#include "backend/records/private_message_description.h"
#include "backend/records/team_description.h"
#include "core/prelude.h"
#include "engine/async/promise.h"
#include "engine/async/routine.h"
#include "engine/data/regex.h"
#include "social/clans/clans_signals.h"

namespace Game {

class AsyncManager;
class BackendManager;
class BotSystem;
class IGameAnalyticsGroup;
class ISaveManager;
class NetworkManager;
enum class EChangeOwnerReason;
struct ChatMessageUpdatedSignal;
struct LeaderboardUpdatedSignal;
struct PrivateMessageUpdatedSignal;

/// The player's team as the backend reports it. It creates, joins, asks to join, leaves and runs teams, tells the
/// team's chat of each change of members, hands a team over when its owner leaves or has long been away, and keeps the
/// team's id in the save so that the next run finds it again. The team windows call it and hear its signals.
///
/// Out of a team, it looks the saved team up every 10 seconds, which also collects the owners' answers to the
/// player's requests. In a team, it reacts to the chat: a ban of the player, or any other change, which it reads the
/// team again for.
class ClansManager final : public Service, public IInitializable, public IDisposable {
public:
    struct Settings {
        /// The characters of team and player names. The hyphen after a range stands for itself.
        std::string AllowedCharactersMask = "[0-9a-zA-Z-_.]";
        /// The characters of chat lines and team descriptions; " -*" is the range from the blank to the asterisk.
        std::string ChatMask = "[0-9a-zA-Zа-яА-Я+ -*_%/!?,.():]";
        int MaxHelpCount = 5;  ///< The most helps that one request for lives collects.
        int MaxMemberCount = 50;
        int MinClanOrUserNameLength = 3;
        float RefreshHelpTimeout = 20;
        float RefreshMessageTimeout = 15;
        float RefreshNeedHelpTimeout = 20;
        float RefreshTeamListTimeout = 20;
        float RequestHelpTime = 0.1f;  ///< Hours between two requests for lives.
        int UnrefreshHelpMessageOlderThanDay = 30;
        int UnlockLevel = 0;  ///< The level from which teams are offered.

        double RequestHelpTimeInSeconds() const { return RequestHelpTime * 3600.0; }
        void Describe(Fields& fields);
    };

    void Initialize() override;
    void Dispose() override;

    // What the windows read

    EClansState CurrentState() const { return _state; }
    bool IsTeam() const { return _team != nullptr; }
    /// Null without a team.
    const TeamDescription* GetTeam() const { return _team.get(); }
    const Settings& GetSettings() const { return *_settings; }
    int GetMaxMemberCount() const { return _settings->MaxMemberCount; }
    int GetUnlockLevel() const { return _settings->UnlockLevel; }
    /// The held team's first member of that id; null when there is none.
    const UserDescription* GetUserOnId(std::string_view id) const;
    /// Whether a typed character may stand in a name.
    bool IsMatchChar(char32_t character) const;
    /// Whether a typed character may stand in a chat line or a team's description.
    bool IsMatchDescriptionChar(char32_t character) const;

    // The teams that the player asked to join; they are saved with the next save

    void AddWaitingTeam(const std::string& id);
    void ClearWaitingTeams();
    bool IsWaitingTeam(std::string_view id) const;

    // Membership

    /// Restarts the periodic check with the saved waiting list, as after a change of account.
    void LoadState();
    /// Copies the held team into the log-in record and the save, and asks for a save.
    void UpdateAuthDescription();
    Promise<TeamDescription> CreateTeam(const std::string& name, const std::string& lang, bool isOpened, int minLevel,
                                        const std::string& description);
    Promise<TeamDescription> JoinTeam(const std::string& teamId);
    /// Settles once the owner has been asked; the answer comes later as a private message.
    Promise<> JoinTeamRequest(const TeamDescription& team);
    /// Hands the team over first when the player owns it and others are in it.
    Promise<> LeaveTeam();
    /// Hands the team to its most advanced member active within 7 days, or else to the last one active.
    Promise<> AssignActiveOwner(EChangeOwnerReason reason);
    Promise<> AssignNewOwner(const UserDescription& user);
    Promise<> BanUser(const UserDescription& user);
    Promise<TeamDescription> GetTeamById(const std::string& teamId);
    Promise<std::vector<TeamDescription>> GetTeamsOnLanguage(const std::string& lang);
    Promise<std::vector<TeamDescription>> GetTeamsOnName(const std::string& name, const std::string& lang);

    // The team's chat and the requests to join it

    Promise<std::shared_ptr<ChatMessageService>> ChatSendServiceMessage(
        EServiceChatMessageType serviceType,
        const std::optional<std::map<std::string, Engine::Json>>& customData = std::nullopt);
    /// Fires `ChatMessageUpdatedSignal` with the last 10 messages, also when there are none.
    Promise<std::vector<ChatMessagePtr>> ChatConnect();
    Promise<std::shared_ptr<ChatMessageText>> ChatSendTextMessage(const std::string& text);
    Promise<std::shared_ptr<ChatMessageHelp>> ChatSendRequestHelpMessage();
    Promise<> ChatRequestHelpGiveMessage(const std::string& messageId, const std::string& fromUser);
    Promise<> ChatRequestHelpTakeMessage(const std::string& messageId);
    /// The player's count of helps given goes up by one.
    Promise<> UpdateHelpStatistics();
    void MessagingMarkAsRead(const std::string& messageId);
    /// Whether the player joined; the team is read again then.
    Promise<bool> TeamJoinRequestAccept(const std::string& userId);
    /// The player goes on the team's ban list and hears of the refusal.
    Promise<> TeamJoinRequestReject(const std::string& userId);

    void OnChatMessageUpdated(const ChatMessageUpdatedSignal& signal);
    void OnPrivateMessageUpdated(const PrivateMessageUpdatedSignal& signal);
    /// The medals changed, or another account signed in: the team's scores and members are read again.
    void OnLeaderboardUpdated(const LeaderboardUpdatedSignal& signal);

private:
    /// Every failure of a list load reads "No teams", for the lists to show nothing.
    Promise<std::vector<TeamDescription>> NoTeamsOnFailure(Promise<std::vector<TeamDescription>> teams);
    /// Compiles the pattern of `mask` at its first use.
    static bool IsMatch(std::optional<Engine::Regex>& pattern, const std::string& mask, char32_t character);

    Routine PeriodicCheck();
    /// Waits for the network; the bot loads nothing.
    Routine LoadMyTeam(bool join);
    Promise<> LoadMyTeamPromise(bool join);
    /// Holds the team that the backend reports, or none; false when the team was settled otherwise meanwhile, and the
    /// answer was left alone.
    Promise<bool> LoadMyTeamInternal(const std::string& teamId);
    /// Whether the saved team is no longer the one that a check asked about.
    bool IsDecidedSince(std::string_view askedTeamId) const;
    /// Connects the chat, or leaves a team that banned the player.
    Promise<> CheckBanAndConnect(bool join);
    Promise<> CheckJoinRequestsOrOwner();
    void OnLoadFailed(const std::exception_ptr& error);
    /// Takes a new or joined team as the player's, and tells its chat.
    TeamDescription AcceptTeam(TeamDescription team, EServiceChatMessageType announcement);
    /// The reset of leaving, of a ban found at load and of a ban seen in the chat.
    void LeaveTeamLocally();
    void DropTeam();
    void SetState(EClansState state);
    void StoreWaitingTeams();
    void ReloadAfterChat();
    const UserDescription* ChooseActiveOwner() const;
    bool IsOwner() const;
    void ShowJoinRequest(const IPrivateMessageDescription& message);
    void AcceptJoinResponse(const IPrivateMessageDescription& message);

    EClansState _state = EClansState::None;
    /// Shared with the backend's reject, which bans the player in the record itself.
    std::shared_ptr<TeamDescription> _team;
    std::vector<std::string> _waitingList;
    bool _isError = false;
    bool _isDisposed = false;
    RoutineHandle _periodicCheck;
    mutable std::optional<Engine::Regex> _namePattern;
    mutable std::optional<Engine::Regex> _chatPattern;

    Inject<AsyncManager> _asyncManager;
    Inject<SignalBus> _signalBus;
    Inject<Settings> _settings;
    Inject<ISaveManager> _saveManager;
    Inject<NetworkManager> _networkManager;
    Inject<BackendManager> _backendManager;
    Inject<BotSystem> _botSystem;
    Inject<IGameAnalyticsGroup> _gameAnalyticsGroup;
};

}  // namespace Game
