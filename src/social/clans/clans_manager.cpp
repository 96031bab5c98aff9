/*
 * Keeps the player's team in step with the backend, the save and the windows that listen to its
 * signals. A routine asks for the team while there is none, and chat messages, private messages
 * and leaderboard updates start further loads. Each load remembers the saved team id it asked
 * with, and its answer is dropped if a join or leave has changed that id meanwhile. The team
 * object, the player's auth description and the saved id and role must agree, so
 * UpdateAuthDescription copies them from the team and LeaveTeamLocally clears them together.
 */
#include "social/clans/clans_manager.h"

#include "analytics/analytics_enums.h"
#include "analytics/analytics_signals.h"
#include "analytics/game_analytics.h"
#include "backend/backend_manager.h"
#include "backend/backend_signals.h"
#include "backend/server_api_context_exception.h"
#include "content/network/network_manager.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "devtools/bot/bot_system.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/utf8.h"
#include "engine/runtime/time.h"
#include "save/save_manager.h"
#include "social/accounts/social_system_signals.h"
#include "social/profile/profile_signals.h"

namespace Game {

namespace {

// The pause after each load of the periodic check, and so the delay before a failed one is tried
// again.
constexpr float CheckIntervalSeconds = 10;
constexpr int ChatHistoryLimit = 10;
// Marks a chat entry built from a private message: the request with id "42" is shown under the id
// "private_42".
constexpr std::string_view JoinRequestIdPrefix = "private_";
// An owner away for longer than this loses the team to the member picked by ChooseActiveOwner.
constexpr TimeSpan IdleOwnerTime = TimeSpan::FromDays(30);
// Members seen within this time compete by level for ownership; the rest count only when nobody is
// this recent.
constexpr TimeSpan ActiveMemberTime = TimeSpan::FromDays(7);

// The cast gives null for a message that is no service message, so that one simply does not match.
// The channel is compared too, which keeps messages of a former team from acting on the present
// one.
bool IsServiceOfType(const IChatMessageDescription& message, const std::string& channel, EServiceChatMessageType type) {
    const auto* service = dynamic_cast<const ChatMessageService*>(&message);
    return service && service->message_info.channel_id == channel && service->service_type == type;
}

// A missing key reads as empty text instead of throwing.
std::string CustomText(const ChatMessageService& message, const std::string& key) {
    const auto value = message.custom_data.find(key);
    return value == message.custom_data.end() ? "" : value->second.ToText();
}

// Builds the custom data of owner-change and ban messages. OnChatMessageUpdated reads
// "bannedUserId" back out, so that key must be spelled the same in both places.
std::map<std::string, Engine::Json> NamedUser(std::string_view idKey, std::string_view nameKey,
                                              const UserDescription& user) {
    return {{std::string(idKey), Engine::Json(user.id)}, {std::string(nameKey), Engine::Json(user.name)}};
}

}  // namespace

void ClansManager::Settings::Describe(Fields& fields) {
    fields("AllowedCharactersMask", AllowedCharactersMask);
    fields("ChatMask", ChatMask);
    fields("MaxHelpCount", MaxHelpCount);
    fields("MaxMemberCount", MaxMemberCount);
    fields("MinClanOrUserNameLength", MinClanOrUserNameLength);
    fields("RefreshHelpTimeout", RefreshHelpTimeout);
    fields("RefreshMessageTimeout", RefreshMessageTimeout);
    fields("RefreshNeedHelpTimeout", RefreshNeedHelpTimeout);
    fields("RefreshTeamListTimeout", RefreshTeamListTimeout);
    fields("RequestHelpTime", RequestHelpTime);
    fields("UnrefreshHelpMessageOlderThanDay", UnrefreshHelpMessageOlderThanDay);
    fields("UnlockLevel", UnlockLevel);
}

// Life

void ClansManager::Initialize() {
    _signalBus->Subscribe(this, &ClansManager::OnLeaderboardUpdated);
    // A sign-in may have brought another profile's save, and with it another waiting list.
    _signalBus->Subscribe<SocialSystemLoginChangedSignal>(this, &ClansManager::LoadState);
    _signalBus->Subscribe<FacebookLoginChangedSignal>(this, &ClansManager::LoadState);
    _signalBus->Subscribe(this, &ClansManager::OnChatMessageUpdated);
    _signalBus->Subscribe(this, &ClansManager::OnPrivateMessageUpdated);
    // Comes last because it starts the periodic check, whose loads fire chat and private message
    // signals that the handlers above take in.
    LoadState();
}

void ClansManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
    _periodicCheck.Stop();
    // LoadState looks at this flag, so a call after disposal still reads the waiting list but
    // starts no new routine.
    _isDisposed = true;
}

void ClansManager::LoadState() {
    _waitingList = _saveManager->GetActiveStorage().GetWaitingTeamList();
    if (_isDisposed) {
        return;
    }
    // The old check is stopped before the new one starts; otherwise every login change would leave
    // one more loop running.
    _periodicCheck.Stop();
    _periodicCheck = _asyncManager->StartRoutine(PeriodicCheck().EndsWith(this));
}

void ClansManager::OnLeaderboardUpdated(const LeaderboardUpdatedSignal& /*signal*/) {
    // False means that no UserJoin message goes to the chat after the load; AcceptJoinResponse
    // passes true.
    _asyncManager->StartRoutine(LoadMyTeam(false).EndsWith(this));
}

// What the windows read

const UserDescription* ClansManager::GetUserOnId(std::string_view id) const {
    if (!_team) {
        return nullptr;
    }
    // The result points into the member list of _team, so it can go stale once a load, a join or a
    // leave replaces that object. Copy whatever must outlast the call, as AssignActiveOwner does.
    const auto member = std::ranges::find(_team->members, id, &UserDescription::id);
    return member == _team->members.end() ? nullptr : &*member;
}

bool ClansManager::IsMatchChar(char32_t character) const {
    return IsMatch(_namePattern, _settings->AllowedCharactersMask, character);
}

bool ClansManager::IsMatchDescriptionChar(char32_t character) const {
    return IsMatch(_chatPattern, _settings->ChatMask, character);
}

bool ClansManager::IsMatch(std::optional<Engine::Regex>& pattern, const std::string& mask, char32_t character) {
    // Compiling a pattern takes a good part of a millisecond, and only typing in a team's windows asks for one.
    if (!pattern) {
        // The mask is read here once. A pattern that is already compiled stays in use, whatever
        // mask is passed later.
        pattern.emplace(mask);
    }
    // The character is matched as a UTF-8 string of its own: U+00E9 arrives as the two bytes C3
    // A9.
    return pattern->IsMatch(Engine::Utf8::Encode(std::u32string(1, character)));
}

// The waiting list

void ClansManager::AddWaitingTeam(const std::string& id) {
    _waitingList.push_back(id);
    // The list is changed before the signal, so a listener that asks IsWaitingTeam already gets
    // the new answer. The storage follows right after.
    _signalBus->Fire(WaitingTeamUpdatedSignal{});
    StoreWaitingTeams();
}

void ClansManager::ClearWaitingTeams() {
    _waitingList.clear();
    _signalBus->Fire(WaitingTeamUpdatedSignal{});
    StoreWaitingTeams();
}

bool ClansManager::IsWaitingTeam(std::string_view id) const {
    return std::ranges::find(_waitingList, id) != _waitingList.end();
}

void ClansManager::StoreWaitingTeams() {
    _saveManager->GetActiveStorage().SetWaitingTeamList(_waitingList);
}

// Loading

Routine ClansManager::PeriodicCheck() {
    SetState(EClansState::Loading);
    while (true) {
        // While IsTeam holds, the loop rests here and asks the server nothing. When the team is
        // gone it loads again without a further pause.
        co_await Until{[this] { return !IsTeam(); }};
        co_await LoadMyTeam(false);
        if (IsTeam()) {
            _signalBus->Fire(AnalyticsSetTeamInfoSignal{*_team});
        }
        co_await Seconds(CheckIntervalSeconds);
    }
}

Routine ClansManager::LoadMyTeam(bool join) {
    // Being offline means waiting, not failing: a check begun without a network goes on once there
    // is one, and _isError stays untouched.
    co_await Until{[this] { return _networkManager->IsNetworkAvailability(); }};
    if (_botSystem->IsEnabled()) {
        co_return;
    }
    const Promise<> load = LoadMyTeamPromise(join);
    // A failure has been logged and leaves the player out of a team; the next check tries again.
    load.IgnoreRejection();
    // Waits for either outcome, so the pause in PeriodicCheck starts after the answer and not
    // after the request.
    co_await Until{[load] { return !load.IsPending(); }};
}

Promise<> ClansManager::LoadMyTeamPromise(bool join) {
    // Taken once, up front, as both the question and the mark to compare with later. If "A" was
    // asked for and the player joins "B" meanwhile, the saved id is no longer "A", and the answer
    // about "A" or its error is ignored.
    const std::string asked = _saveManager->GetActiveStorage().GetMyTeamServerId();
    return LoadMyTeamInternal(asked)
        .Then(this,
              [this, join](bool isCurrent) -> Promise<> {
                  // A dropped answer ends the load quietly: no chat connection, no
                  // TeamUpdatedSignal, and _isError keeps its value.
                  if (!isCurrent) {
                      return Promise<>::Resolved();
                  }
                  return CheckBanAndConnect(join)
                      .Then(this, [this] { return CheckJoinRequestsOrOwner(); })
                      .Then(this, [this] {
                          // Reached when every step before it succeeded, also when the server said
                          // there is no team, since the checks resolve at once without one. That
                          // lets a player without a team create or join again after an earlier
                          // failure.
                          _isError = false;
                          _signalBus->Fire(TeamUpdatedSignal{});
                      });
              })
        .Catch([this, asked](const std::exception_ptr& error) {
            if (IsDecidedSince(asked)) {
                return;
            }
            OnLoadFailed(error);
            // Thrown again so that the promise stays rejected for its caller; the early return
            // above turns an outdated failure into success.
            std::rethrow_exception(error);
        });
}

// Resolves to true when the answer was applied, whether it held a team or none, and to false when
// it came too late. Callers go on with their follow-up steps only on true.
Promise<bool> ClansManager::LoadMyTeamInternal(const std::string& teamId) {
    return _backendManager->TeamGetMine(teamId).Then(
        this, [this, teamId](const std::optional<TeamDescription>& team) -> Promise<bool> {
            if (IsDecidedSince(teamId)) {
                Log::Trace(GameLogTag::Clans, "Clan check answer dropped: the team changed while it was asked for.");
                return Promise<bool>::Resolved(false);
            }
            if (team) {
                ClearWaitingTeams();
                // Set before SetState, so that listeners of ClanUpdatedSignal can already read the
                // new team. It is a new object, so pointers into the old member list do not carry
                // over.
                _team = std::make_shared<TeamDescription>(*team);
                SetState(EClansState::InClan);
                UpdateAuthDescription();
                _signalBus->Fire(AnalyticsSetTeamInfoSignal{*_team});
                return Promise<bool>::Resolved(true);
            }
            Log::Trace(GameLogTag::Clans, "Clan check fail. User not in clan.");
            // With the id cleared, the next check no longer asks for a team that the server says
            // the player is not in.
            _saveManager->GetActiveStorage().SetMyTeamServerId("");
            _team.reset();
            SetState(EClansState::OutClan);
            _signalBus->Fire(AnalyticsSetTeamInfoSignal{});
            // A player without a team may have a join request that was answered meanwhile. The
            // signal fired here comes back to OnPrivateMessageUpdated, where AcceptJoinResponse
            // saves the team and starts a load for it.
            return _backendManager->JoinTeamResponseCheck().Then(this, [this](std::vector<PrivateMessagePtr> answers) {
                if (!answers.empty()) {
                    _signalBus->Fire(PrivateMessageUpdatedSignal{std::move(answers)});
                }
                return true;
            });
        });
}

bool ClansManager::IsDecidedSince(std::string_view askedTeamId) const {
    // A join, a creation, an accepted request or a leave saves the team it settles on before the answer comes.
    return _saveManager->GetActiveStorage().GetMyTeamServerId() != askedTeamId;
}

Promise<> ClansManager::CheckBanAndConnect(bool join) {
    if (!_team) {
        return Promise<>::Resolved();
    }
    Log::Trace(GameLogTag::Clans, "Clan check success. Team is [" + _team->name + "]");
    const std::string& self = _backendManager->AuthDescription().userDescription.id;
    if (std::ranges::find(_team->ban_list, self) != _team->ban_list.end()) {
        Log::Trace(GameLogTag::Clans, "User is banned, clear state");
        // Checked before ChatConnect, so a banned player is not connected to the chat. This resets
        // _team, and CheckJoinRequestsOrOwner, which runs next, then returns at its null check.
        LeaveTeamLocally();
        return Promise<>::Resolved();
    }
    return ChatConnect().Then(this, [this, join](const std::vector<ChatMessagePtr>&) {
        if (join) {
            // Sent after the connection is made. A failed announcement is ignored, because it
            // should not turn a good load into a failed one.
            ChatSendServiceMessage(EServiceChatMessageType::UserJoin).IgnoreRejection();
        }
    });
}

Promise<> ClansManager::CheckJoinRequestsOrOwner() {
    if (!_team) {
        return Promise<>::Resolved();
    }
    // The owner fetches join requests; any other member looks instead at whether the owner is
    // still around.
    if (IsOwner()) {
        return _backendManager->JoinTeamRequestCheck().Then(this, [this](std::vector<PrivateMessagePtr> requests) {
            if (!requests.empty()) {
                _signalBus->Fire(PrivateMessageUpdatedSignal{std::move(requests)});
            }
        });
    }
    const auto owner = std::ranges::find(_team->members, EClanRole::OWNER, &UserDescription::team_role);
    if (owner == _team->members.end()) {
        // This rejection takes the path of any failed load, through the Catch in
        // LoadMyTeamPromise.
        return Promise<>::Rejected(std::runtime_error("The team has no owner"));
    }
    // The comparison is strict: an owner last seen exactly 30 days ago keeps the team, one last
    // seen 31 days ago is replaced.
    if (Time::LocalNow() - owner->last_active_at > IdleOwnerTime) {
        // A hand-over that fails is tried again at a later load.
        return AssignActiveOwner(EChangeOwnerReason::Over30day).Catch(this, [](const std::exception_ptr&) {});
    }
    return Promise<>::Resolved();
}

void ClansManager::OnLoadFailed(const std::exception_ptr& error) {
    // While this is set, CreateTeam, JoinTeam, JoinTeamRequest and LeaveTeam reject at once; a
    // complete load clears it.
    _isError = true;
    try {
        // Throwing the stored exception again is the way to learn its type. A server context
        // exception is logged as a plain trace, anything else as an error with its message.
        std::rethrow_exception(error);
    } catch (const ServerApiContextException&) {
        Log::Trace(GameLogTag::Clans, "Clan check fail. Server api context exception.");
    } catch (...) {
        Log::TraceErrorFormat(GameLogTag::Clans, "Clan check fail. Backend error: {0}", MessageOf(error));
    }
    // The saved team stays, so that the next check tries it again.
    UserDescription& player = _backendManager->AuthDescription().userDescription;
    player.team_id.clear();
    player.team_name.clear();
    player.team_role = EClanRole::NONE;
    SetState(EClansState::OutClan);
    _team.reset();
    _signalBus->Fire(ChatMessageDeleteSignal{});
    _signalBus->Fire(AnalyticsSetTeamInfoSignal{});
}

// Call this after each change of _team or of its role. Besides the auth description it writes the
// saved team id, which is what makes IsDecidedSince turn down answers to older questions. Without
// a team it writes empty values and the role NONE.
void ClansManager::UpdateAuthDescription() {
    UserDescription& player = _backendManager->AuthDescription().userDescription;
    player.team_id = _team ? _team->id : "";
    player.team_name = _team ? _team->name : "";
    player.team_role = _team ? _team->team_role : EClanRole::NONE;
    ISaveStorage& save = _saveManager->GetActiveStorage();
    save.SetMyTeamServerId(player.team_id);
    // The role is saved as its number, NONE 0 to MEMBER 3, so reordering EClanRole would change
    // the meaning of existing saves.
    save.SetMyTeamRole(static_cast<int>(player.team_role));
    _saveManager->Save(false);
}

void ClansManager::SetState(EClansState state) {
    // The new state is in place before the comparison, so listeners already see it. Setting the
    // same state again fires nothing: repeated checks that end in OutClan send one signal, not one
    // each.
    if (std::exchange(_state, state) != state) {
        _signalBus->Fire(ClanUpdatedSignal{state});
    }
}

void ClansManager::DropTeam() {
    // Here the state changes before _team is reset, so a listener of ClanUpdatedSignal may still
    // find the old team while the state says OutClan.
    SetState(EClansState::OutClan);
    _team.reset();
    _signalBus->Fire(ChatMessageDeleteSignal{});
    _signalBus->Fire(AnalyticsSetTeamInfoSignal{});
}

// Clears the membership on this device and in the save, without any call to the server. It serves
// a ban found in a load, a ban announced in the chat, and the end of LeaveTeam.
void ClansManager::LeaveTeamLocally() {
    UserDescription& player = _backendManager->AuthDescription().userDescription;
    player.team_role = EClanRole::NONE;
    player.team_id.clear();
    player.team_name.clear();
    ISaveStorage& save = _saveManager->GetActiveStorage();
    // Done before the signals in DropTeam. A load of "A" still under way then finds an empty saved
    // id, and its late answer cannot bring the team back.
    save.SetMyTeamServerId("");
    save.SetMyTeamRole(static_cast<int>(EClanRole::NONE));
    _saveManager->Save(false);
    DropTeam();
}

bool ClansManager::IsOwner() const {
    // The team_role of the team is the player's own role in it; the roles of the others are in the
    // member list.
    return _team && _team->team_role == EClanRole::OWNER;
}

// Creating, joining and leaving

TeamDescription ClansManager::AcceptTeam(TeamDescription team, EServiceChatMessageType announcement) {
    _team = std::make_shared<TeamDescription>(std::move(team));
    // Saves the new id before anything else happens, so that a check asked earlier cannot
    // overwrite this team with its answer.
    UpdateAuthDescription();
    // Runs beside the rest: the team is accepted and returned even if the chat cannot be reached.
    // The announcement waits for the connection.
    ChatConnect()
        .Then(this, [this, announcement](
                        const std::vector<ChatMessagePtr>&) { ChatSendServiceMessage(announcement).IgnoreRejection(); })
        .IgnoreRejection();
    _signalBus->Fire(TeamUpdatedSignal{});
    _signalBus->Fire(AnalyticsSetTeamInfoSignal{*_team});
    SetState(EClansState::InClan);
    ClearWaitingTeams();
    return *_team;
}

Promise<TeamDescription> ClansManager::CreateTeam(const std::string& name, const std::string& lang, bool isOpened,
                                                  int minLevel, const std::string& description) {
    if (_isError) {
        return Promise<TeamDescription>::Rejected(std::runtime_error("Clans error"));
    }
    return _backendManager->TeamCreate(name, lang, isOpened, minLevel, description)
        .Then(this,
              [this](TeamDescription team) { return AcceptTeam(std::move(team), EServiceChatMessageType::TeamCreate); })
        .Catch([](const std::exception_ptr& error) -> TeamDescription {
            Log::TraceErrorFormat(GameLogTag::Clans, "ClansManager: CreateTeam failed: {0}", MessageOf(error));
            std::rethrow_exception(error);
        });
}

Promise<TeamDescription> ClansManager::JoinTeam(const std::string& teamId) {
    if (_isError) {
        return Promise<TeamDescription>::Rejected(std::runtime_error("Clans error"));
    }
    return _backendManager->TeamJoin(teamId).Then(
        this, [this](TeamDescription team) { return AcceptTeam(std::move(team), EServiceChatMessageType::UserJoin); });
}

Promise<> ClansManager::JoinTeamRequest(const TeamDescription& team) {
    if (_isError) {
        return Promise<>::Rejected(std::runtime_error("Clans error"));
    }
    // The team counts as waiting from here on, before the server has answered.
    AddWaitingTeam(team.id);
    return _backendManager->TeamRequestEnter(team);
}

Promise<> ClansManager::LeaveTeam() {
    if (_isError || !_team) {
        return Promise<>::Rejected(std::runtime_error("Clans error"));
    }
    const bool hasOthers = _team->members.size() > 1;
    if (hasOthers) {
        // Must go out while _team is still set, because ChatSendServiceMessage takes the channel
        // from it.
        ChatSendServiceMessage(EServiceChatMessageType::UserLeave).IgnoreRejection();
    }
    // The leave waits for the hand-over, and if that fails, neither TeamLeave nor the local
    // clearing runs and the player stays in the team. An owner who is the last member skips this
    // step.
    const Promise<> handOver =
        IsOwner() && hasOthers ? AssignActiveOwner(EChangeOwnerReason::Simple) : Promise<>::Resolved();
    // Copied now, since _team may have been replaced or reset by the time the hand-over ends.
    const std::string teamId = _team->id;
    return handOver
        .Then(this,
              [this, teamId] {
                  // A leave that fails still leaves the team here; the server forgets a member it no longer hears.
                  return _backendManager->TeamLeave(teamId).Catch(this, [](const std::exception_ptr& error) {
                      Log::TraceFormat(GameLogTag::Clans, "ClansManager: leave failed: {0}", MessageOf(error));
                  });
              })
        .Then([this] { LeaveTeamLocally(); });
}

const UserDescription* ClansManager::ChooseActiveOwner() const {
    const std::string& self = _backendManager->AuthDescription().userDescription.id;
    // An owner who hands over must not pick himself. A member who acts because the owner is idle
    // stays in the running and may be chosen.
    const bool skipSelf = IsOwner();
    const DateTime now = Time::LocalNow();
    const UserDescription* best = nullptr;
    const UserDescription* latest = nullptr;
    for (const UserDescription& member : _team->members) {
        if (skipSelf && member.id == self) {
            continue;
        }
        // One pass keeps two candidates. With A at level 40 seen 2 days ago, B at level 90 seen 10
        // days ago and C at level 35 seen today, A is best and C is latest, so A is chosen. On
        // equal levels the earlier member in the list wins.
        if (now - member.last_active_at < ActiveMemberTime && (!best || member.last_level > best->last_level)) {
            best = &member;
        }
        if (!latest || latest->last_active_at < member.last_active_at) {
            latest = &member;
        }
    }
    // Falls back to the member seen last when nobody was active within the week. The result is
    // null if there was no one to consider, and AssignActiveOwner then rejects.
    return best ? best : latest;
}

Promise<> ClansManager::AssignActiveOwner(EChangeOwnerReason reason) {
    const UserDescription* chosen = _team ? ChooseActiveOwner() : nullptr;
    if (!chosen) {
        return Promise<>::Rejected(std::runtime_error("There is nobody to hand the team to"));
    }
    // Copies, because the chosen pointer leads into the member list of _team, which a load may
    // replace before the server answers.
    const UserDescription candidate = *chosen;
    const std::string teamName = _team->name;
    return _backendManager->TeamAssignNewOwner(_team->id, candidate.id).Then(this, [=, this] {
        if (_team) {
            // Changed in place, without a reload; UpdateAuthDescription then carries the role on
            // to the auth description and the save.
            _team->team_role = EClanRole::MEMBER;
        }
        UpdateAuthDescription();
        ChatSendServiceMessage(EServiceChatMessageType::OwnerChanged,
                               NamedUser("newOwnerId", "newOwnerName", candidate))
            .IgnoreRejection();
        _gameAnalyticsGroup->TeamLeaderChanged(teamName, candidate.name, reason);
    });
}

// Works as AssignActiveOwner does after its choice, but with a member picked by the caller and
// without an analytics event.
Promise<> ClansManager::AssignNewOwner(const UserDescription& user) {
    if (!_team) {
        return Promise<>::Rejected(std::runtime_error("Clans error"));
    }
    return _backendManager->TeamAssignNewOwner(_team->id, user.id).Then(this, [this, user] {
        if (_team) {
            _team->team_role = EClanRole::MEMBER;
        }
        UpdateAuthDescription();
        ChatSendServiceMessage(EServiceChatMessageType::OwnerChanged, NamedUser("newOwnerId", "newOwnerName", user))
            .IgnoreRejection();
    });
}

Promise<> ClansManager::BanUser(const UserDescription& user) {
    if (!_team) {
        return Promise<>::Rejected(std::runtime_error("Clans error"));
    }
    return _backendManager->TeamBanUser(_team->id, user.id)
        .Then(this,
              [this, user] {
                  // This message is what makes the banned player's own game leave the team, in
                  // OnChatMessageUpdated. Its promise is returned, so a failure to send it rejects
                  // the whole call although the ban itself went through.
                  return ChatSendServiceMessage(EServiceChatMessageType::UserBanned,
                                                NamedUser("bannedUserId", "bannedUserName", user));
              })
        .Then([this, user](const std::shared_ptr<ChatMessageService>&) {
            // Asked again because the team may be gone by the time the message is sent.
            if (_team) {
                _gameAnalyticsGroup->TeamPlayerKicked(_team->name, user.name);
            }
        });
}

Promise<TeamDescription> ClansManager::GetTeamById(const std::string& teamId) {
    return _backendManager->TeamGet(teamId);
}

Promise<std::vector<TeamDescription>> ClansManager::GetTeamsOnLanguage(const std::string& lang) {
    return NoTeamsOnFailure(_backendManager->TeamList(_backendManager->AuthDescription().locationInfo.country, lang));
}

Promise<std::vector<TeamDescription>> ClansManager::GetTeamsOnName(const std::string& name, const std::string& lang) {
    return NoTeamsOnFailure(
        _backendManager->TeamSearch(name, _backendManager->AuthDescription().locationInfo.country, lang));
}

Promise<std::vector<TeamDescription>> ClansManager::NoTeamsOnFailure(Promise<std::vector<TeamDescription>> teams) {
    // The lists tell the player nothing of why a load failed, so every failure reads the same.
    return teams.Catch(this, [](const std::exception_ptr& /*error*/) -> std::vector<TeamDescription> {
        throw std::runtime_error("No teams");
    });
}

// The chat

Promise<std::shared_ptr<ChatMessageService>> ClansManager::ChatSendServiceMessage(
    EServiceChatMessageType serviceType, const std::optional<std::map<std::string, Engine::Json>>& customData) {
    // The channel is read at the moment of the call and is empty without a team.
    const std::string channel = _team ? _team->chat_id : "";
    return _backendManager->ChatSendServiceMessage(channel, serviceType, customData);
}

Promise<std::vector<ChatMessagePtr>> ClansManager::ChatConnect() {
    const std::string channel = _team ? _team->chat_id : "";
    return _backendManager->ChatConnect(channel, ChatHistoryLimit)
        .Then(this, [this](std::vector<ChatMessagePtr> history) {
            // OnChatMessageUpdated hears this as well, so a ban or the player's own leave found in
            // the fetched history acts just like a new message.
            _signalBus->Fire(ChatMessageUpdatedSignal{history});
            return history;
        });
}

Promise<std::shared_ptr<ChatMessageText>> ClansManager::ChatSendTextMessage(const std::string& text) {
    return _backendManager->ChatSendTextMessage(_team ? _team->chat_id : "", text);
}

Promise<std::shared_ptr<ChatMessageHelp>> ClansManager::ChatSendRequestHelpMessage() {
    return _backendManager->ChatSendRequestHelpMessage(_team ? _team->chat_id : "");
}

Promise<> ClansManager::ChatRequestHelpGiveMessage(const std::string& messageId, const std::string& fromUser) {
    return _backendManager->ChatRequestHelpGiveMessage(_team ? _team->chat_id : "", messageId, fromUser);
}

Promise<> ClansManager::ChatRequestHelpTakeMessage(const std::string& messageId) {
    return _backendManager->ChatRequestHelpTakeMessage(_team ? _team->chat_id : "", messageId);
}

Promise<> ClansManager::UpdateHelpStatistics() {
    return _backendManager->UserUpdateHelpStatistics();
}

void ClansManager::MessagingMarkAsRead(const std::string& messageId) {
    // Not waited for: a mark that fails brings the message back at a later load, where it is shown again.
    _backendManager->MessagingMarkAsRead(messageId).IgnoreRejection();
}

Promise<bool> ClansManager::TeamJoinRequestAccept(const std::string& userId) {
    if (!_team) {
        return Promise<bool>::Rejected(std::runtime_error("Clans error"));
    }
    return _backendManager->TeamJoinRequestAccept(*_team, userId).Then(this, [this](bool joined) {
        if (joined) {
            // Loads the team again so that the accepted player appears among its members.
            _asyncManager->StartRoutine(LoadMyTeam(false).EndsWith(this));
        }
        return joined;
    });
}

Promise<> ClansManager::TeamJoinRequestReject(const std::string& userId) {
    if (!_team) {
        return Promise<>::Rejected(std::runtime_error("Clans error"));
    }
    return _backendManager->TeamJoinRequestReject(_team, userId);
}

// What the chat and the private messages bring

void ClansManager::OnChatMessageUpdated(const ChatMessageUpdatedSignal& signal) {
    const std::string channel = _team ? _team->chat_id : "";
    const std::string& self = _backendManager->AuthDescription().userDescription.id;
    const bool isBanned = std::ranges::any_of(signal.NewMessages, [&](const ChatMessagePtr& message) {
        // The type check comes first and makes the static_cast valid, since && stops before it for
        // any other kind of message.
        return IsServiceOfType(*message, channel, EServiceChatMessageType::UserBanned) &&
               CustomText(static_cast<const ChatMessageService&>(*message), "bannedUserId") == self;
    });
    if (isBanned) {
        LeaveTeamLocally();
        return;
    }
    const auto isOwnLeave = [&](const ChatMessagePtr& message) {
        return IsServiceOfType(*message, channel, EServiceChatMessageType::UserLeave) && message->User().id == self;
    };
    // The player's own leave is already being handled by LeaveTeam; a reload now would ask for the
    // very team being left.
    if (std::ranges::any_of(signal.NewMessages, isOwnLeave)) {
        return;
    }
    // Any message in the team's channel counts, plain text too. The test for _team is still
    // needed, as without a team the channel is empty.
    const bool isInChannel = std::ranges::any_of(
        signal.NewMessages, [&](const ChatMessagePtr& message) { return message->Message().channel_id == channel; });
    if (isInChannel && _team && !_botSystem->IsEnabled()) {
        ReloadAfterChat();
    }
}

void ClansManager::ReloadAfterChat() {
    // Uses the inner load on purpose: the full one calls ChatConnect, whose history signal would
    // lead back here and start load after load.
    LoadMyTeamInternal(_team->id)
        .Then(this,
              [this](bool isCurrent) {
                  if (isCurrent) {
                      _signalBus->Fire(TeamUpdatedSignal{});
                  }
              })
        .Catch([](const std::exception_ptr& error) {
            // A failure here is only logged. Unlike a failed full load it keeps the team and does
            // not set _isError.
            Log::TraceFormat(GameLogTag::Clans, "ClansManager: team reload failed: {0}", MessageOf(error));
        });
}

void ClansManager::OnPrivateMessageUpdated(const PrivateMessageUpdatedSignal& signal) {
    for (const PrivateMessagePtr& message : signal.Messages) {
        switch (message->GetMessageType()) {
            case EPrivateMessageType::TeamJoinRequest:
                ShowJoinRequest(*message);
                break;
            case EPrivateMessageType::TeamJoinResponse:
                AcceptJoinResponse(*message);
                break;
            // Neither shown nor marked as read here.
            case EPrivateMessageType::SimpleMessage:
                break;
        }
    }
}

void ClansManager::ShowJoinRequest(const IPrivateMessageDescription& message) {
    // Without a team there is no chat to show it in: it stays unread, so that the next load finds it.
    if (!_team) {
        return;
    }
    MessagingMarkAsRead(message.GetMessageId());
    // The request becomes a chat entry on this device and is not sent to the channel. Its time is
    // the moment it is shown, not the moment it was made.
    ChatMessageUtilM info{.channel_id = _team->chat_id,
                          .id = std::string(JoinRequestIdPrefix) + message.GetMessageId(),
                          .type = EChatMessageType::RequestJoin,
                          .created_at = Time::LocalNow()};
    ChatMessageUtilU user{.id = message.GetFromUserId(), .name = message.GetFromUserName(), .avatar = ""};
    // The entry carries the team's channel, so OnChatMessageUpdated also takes it as chat activity
    // and reloads the team.
    _signalBus->Fire(
        ChatMessageUpdatedSignal{{std::make_shared<ChatMessageRequestJoin>(std::move(info), std::move(user))}});
}

void ClansManager::AcceptJoinResponse(const IPrivateMessageDescription& message) {
    MessagingMarkAsRead(message.GetMessageId());
    const std::string& teamId = message.GetText();
    // The text of the response is the id of the joined team. An empty one is marked as read and
    // changes nothing else.
    if (teamId.empty()) {
        return;
    }
    ISaveStorage& save = _saveManager->GetActiveStorage();
    // Saved before the load starts, because the load asks for the saved id. It also makes a check
    // still under way drop its answer. The role is provisional until the server's team replaces
    // it.
    save.SetMyTeamServerId(teamId);
    save.SetMyTeamRole(static_cast<int>(EClanRole::MEMBER));
    _asyncManager->StartRoutine(LoadMyTeam(true).EndsWith(this));
}

}  // namespace Game
