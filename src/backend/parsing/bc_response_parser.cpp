/*
 * Turns the JSON text of backend replies and real-time events into the game's records. A public
 * method parses the text, steps through the envelope to the payload and passes each item to an
 * inner method or a local helper that fills one record. Nothing is kept between calls. Faults
 * travel as exceptions: ParseSaveData and ParseChatMessages turn them into an empty list,
 * ReadIdentities keeps what it has gathered, and elsewhere they reach the caller.
 */
#include "backend/parsing/bc_response_parser.h"

#include "backend/parsing/reply_reader.h"
#include "core/logging/log.h"
#include "engine/data/enum.h"
#include "engine/data/numbers.h"
#include "engine/runtime/time.h"

namespace Game {

using Engine::Json;
using R = ReplyReader;

namespace {

/// Team members and the attributes that an older team kept for them when it had only a few.
constexpr size_t MinMemberAttributeCount = 6;
constexpr int DefaultHelpTaken = 100;

// The result refers into `reply`, so a caller keeps the parsed reply in a local for as long as it
// reads from it.
const Json& DataOf(const Json& reply) {
    return R::Object(reply, "data");
}

// Keeps the order of the array. An exception from `read` abandons the whole list, so a reader that
// wants to drop a single item cannot do it through this helper.
template <class Record, class Read>
std::vector<Record> MapItems(const Json& array, Read read) {
    std::vector<Record> records;
    for (const Json& item : array.Items()) {
        records.push_back(read(item));
    }
    return records;
}

/// The reply states a count too: more listed items than it are a fault, fewer are what there is.
const Json& CheckCount(const Json& listed, int count) {
    // With a count of 2, three listed items throw and one passes. The cast needs a count that is
    // not negative, since -1 would become a huge number and let any size through; both callers
    // return early for a count below one.
    if (listed.Size() > static_cast<size_t>(count)) {
        throw BcParseError("The reply lists more items than it counts");
    }
    return listed;
}

/// A name or a number, which may lie outside the enumeration.
template <class E>
E ReadEnumOrNumber(const Json& object, std::string_view key, bool ignoreCase) {
    const std::optional<E> value = ParseEnum<E>(R::Text(object, key), ignoreCase);
    if (!value) {
        throw BcParseError("The key '" + std::string(key) + "' is neither a name nor a number");
    }
    return *value;
}

// A number outside the enumeration parses without trouble, so the second test is what turns it
// into a fault. Code that wants to skip unknown values calls ReadEnumOrNumber and tests the result
// itself, as ParseChatMessageInternal does.
template <class E>
E ReadEnum(const Json& object, std::string_view key, bool ignoreCase) {
    const E value = ReadEnumOrNumber<E>(object, key, ignoreCase);
    if (!IsDefined(value)) {
        throw BcParseError("The key '" + std::string(key) + "' names no known value");
    }
    return value;
}

/// A list whose reply counts it: none when the count is below one, and a fault when it lists more than it counts.
template <class Record, class Read>
std::vector<Record> MapCountedItems(const Json& list, std::string_view countKey, std::string_view itemsKey, Read read) {
    const int count = R::Int(list, countKey);
    // Returning here leaves the items key unread, so a reply that counts zero may omit it.
    if (count < 1) {
        return {};
    }
    return MapItems<Record>(CheckCount(R::Array(list, itemsKey), count), read);
}

/// A board's id and its rows, each read by `readEntry`.
template <class Board, class Entry>
Board ReadBoard(std::string_view response, Entry (*readEntry)(const Json&)) {
    // `Entry` is deduced from the function pointer, so a caller names only the board type.
    const Json reply = R::Parse(response);
    const Json& data = DataOf(reply);
    return {.board_id = R::Text(data, "leaderboardId"),
            .entries = MapItems<Entry>(R::Array(data, "leaderboard"), readEntry)};
}

/// An event of the real-time channel that belongs to another service is traced, after `traceLead`, and left alone.
bool IsOfService(const Json& event, const std::string& service, std::string_view traceLead) {
    const std::string named = R::Text(event, "service");
    if (named == service) {
        return true;
    }
    Log::Trace(GameLogTag::BrainCloud, std::string(traceLead) + " Wrong service " + named + ", expect " + service);
    return false;
}

// The values are copied, so the map can outlive the parsed reply. If a key came up twice, the
// later value would win.
std::map<std::string, Json> ToMap(const Json& object) {
    std::map<std::string, Json> map;
    for (const auto& [key, value] : object.Members()) {
        map.insert_or_assign(key, value);
    }
    return map;
}

std::vector<std::string> ToTexts(const Json& array) {
    return MapItems<std::string>(array, [](const Json& item) { return item.ToText(); });
}

UserDescription ReadPlayer(const Json& data) {
    const Json& statistics = R::Object(data, "statistics");
    UserDescription user;
    user.id = R::Text(data, "profileId");
    user.name = R::Text(data, "playerName");
    user.last_level = R::Int(statistics, "level");
    user.medal_count = R::Int(statistics, "medalCount");
    user.help_count = R::Int(statistics, "helpCount");
    user.avatar_url = R::Require(data, "pictureUrl").ToText();
    user.last_active_at = R::Time(statistics, "lastActive", true);
    return user;
}

LocationDescription ReadLocation(const Json& data) {
    const Json& location = R::Object(data, "locationInfo");
    LocationDescription record;
    record.country = R::Text(location, "country");
    record.region = R::Text(location, "region");
    record.city = R::Text(location, "city");
    // The offset lies beside `locationInfo` in the reply, not inside it.
    record.time_zone = R::Number(data, "timeZoneOffset");
    record.revenue = R::Number(location, "revenue");
    record.tier = R::Int(location, "tier");
    return record;
}

std::vector<AuthenticationType> ReadIdentities(const Json& data) {
    std::vector<AuthenticationType> identities;
    // The try block surrounds the whole loop: a fault is logged, the identities read before it are
    // kept, and the log-in goes on without the rest.
    try {
        for (const auto& [name, identity] : R::Object(data, "identities").Members()) {
            // ConvertIdentity answers Anonymous for a name it does not know, so this test drops
            // unknown identities.
            if (const AuthenticationType type = BcResponseParser::ConvertIdentity(name);
                type != AuthenticationType::Anonymous) {
                identities.push_back(type);
            }
        }
    } catch (const std::exception& error) {
        Log::TraceErrorFormat(GameLogTag::BrainCloud, "BcResponseParser: {0}", error.what());
    }
    return identities;
}

/// Leaves out a switch whose name or state cannot be read.
SDKAvailabilityDescription ReadSdkSwitches(const Json& data) {
    SDKAvailabilityDescription switches;
    for (const Json& item : R::Array(data, "sdkSettings").Items()) {
        const auto name = ParseEnum<SDKAvailabilityManager::SDKName>(item["name"].ToText(), true);
        // Presence is tested first so that a switch without a state is left out of the list
        // instead of being reported as off.
        const bool hasState = item.Contains("enabled");
        const std::optional<bool> enabled = hasState ? Engine::ParseBool(item["enabled"].ToText()) : std::nullopt;
        // A number outside the enumeration can parse as a name, hence the extra IsDefined test.
        if (name && IsDefined(*name) && enabled) {
            switches.SdkAvailabilities.push_back({*name, *enabled});
        }
    }
    return switches;
}

UserDescription ReadMember(const std::string& id, const Json& item) {
    // A copy, because defaults may be added below and the reply itself is read-only.
    Json attributes = R::Object(item, "attributes");
    // The size decides whether defaults are considered at all: with six or more attributes nothing
    // is filled in, even if one of the five keys read below is absent.
    if (attributes.Size() < MinMemberAttributeCount) {
        const Json defaults = Json::Object({{"name", "TeamMate"},
                                            {"lastLevel", 0},
                                            {"medalCount", 0},
                                            {"helpCount", 0},
                                            {"lastActive", Engine::Time::UnixMilliseconds()}});
        // What the server sent is never overwritten. An item with just `name` and `lastLevel` has
        // size 2, which is below 6, so it gains `medalCount`, `helpCount` and `lastActive`, the
        // last being the current time.
        for (const auto& [key, value] : defaults.Members()) {
            if (!attributes.Contains(key)) {
                attributes[key] = value;
            }
        }
    }
    UserDescription member;
    member.id = id;
    member.name = R::Text(attributes, "name");
    member.last_level = R::Int(attributes, "lastLevel");
    member.medal_count = R::Int(attributes, "medalCount");
    member.help_count = R::Int(attributes, "helpCount");
    member.last_active_at = R::Time(attributes, "lastActive");
    // The role comes from the item, not from its attributes, and has no default. An unknown role
    // throws, which fails the parsing of the whole team.
    member.team_role = ReadEnum<EClanRole>(item, "role", false);
    return member;
}

// Builds the message class that belongs to the type. The caller has already checked that the type
// is defined, and `rich` carries the fields that only some types have, so each case reads just its
// own.
ChatMessagePtr MakeChatMessage(ChatMessageUtilM info, ChatMessageUtilU user, const Json& content) {
    const Json& rich = R::Object(content, "rich");
    switch (info.type) {
        case EChatMessageType::Text:
            return std::make_shared<ChatMessageText>(std::move(info), std::move(user), R::Text(content, "text"));
        case EChatMessageType::RequestHelp:
            // `helpCount` and `fromUsers` are read in every case, while `helpTaken` may be absent
            // and then becomes 100.
            return std::make_shared<ChatMessageHelp>(
                std::move(info), std::move(user), R::Int(rich, "helpCount"),
                rich.Contains("helpTaken") ? R::Int(rich, "helpTaken") : DefaultHelpTaken,
                ToTexts(R::Array(rich, "fromUsers")));
        case EChatMessageType::RequestJoin:
            return std::make_shared<ChatMessageRequestJoin>(std::move(info), std::move(user));
        case EChatMessageType::Service:
            // Custom data is optional and becomes an empty map when absent, but a service type
            // that names no known value throws.
            return std::make_shared<ChatMessageService>(
                std::move(info), std::move(user), ReadEnum<EServiceChatMessageType>(rich, "serviceType", true),
                rich.Contains("customData") ? ToMap(R::Object(rich, "customData")) : std::map<std::string, Json>());
    }
    // A type without a case above gives no message. Both users of ParseChatMessageInternal test
    // for null and leave such a message out.
    return nullptr;
}

// The creation time is a parameter because the two sources keep it in different places: a
// real-time event has `sentAt` inside `message`, a mailbox item has `msgCr` at its top level. The
// remaining fields have the same layout in both.
PrivateMessagePtr ReadPrivateMessage(const Json& item, Engine::DateTime createdAt) {
    const Json& message = R::Object(item, "message");
    const Json& from = R::Object(message, "from");
    const Json& content = R::Object(message, "content");
    return std::make_shared<PrivateMessageDescription>(
        R::Text(item, "msgbox"), R::Text(item, "msgId"), R::Text(from, "id"), R::Text(from, "name"),
        static_cast<EPrivateMessageType>(R::JsonInt(content, "type")), R::Text(content, "subject"),
        R::Text(content, "text"), createdAt);
}

void ReadGifts(const Json& data, MailDescription& mail) {
    const Json& gifts = data.Get("gifts");
    // The test also holds for an empty array, so a mail with `gifts: []` ends with no gifts and
    // its single-reward keys are not looked at. One element that is not an object sends the whole
    // mail to the branch below.
    const bool areGifts = gifts.IsArray() && std::ranges::all_of(gifts.Items(), &Json::IsObject);
    if (areGifts) {
        mail.gifts = MapItems<InboxMessageGift>(gifts, [](const Json& item) {
            InboxMessageGift gift;
            gift.SetStringType(R::Text(item, "type"));
            gift.Count = R::Int(item, "count");
            return gift;
        });
    } else if (data.Contains("reward_name") && data.Contains("reward_count")) {
        mail.reward_name = R::Text(data, "reward_name");
        mail.reward_count = R::Int(data, "reward_count");
    }
}

MailProperties ReadMailProperties(const Json& data) {
    const Json& properties = R::Object(data, "properties");
    return {.start_version = R::Text(properties, "start_version"),
            .version = R::Text(properties, "version"),
            .level_progress = R::Int(properties, "level_progress"),
            .user_id = R::Text(properties, "user_id"),
            .user_team = R::Text(properties, "user_team"),
            .country = R::Text(properties, "country"),
            .language = R::Text(properties, "language")};
}

}  // namespace

// Log-in

AuthenticationDescription BcResponseParser::ParseAuthentication(std::string_view response) {
    const Json reply = R::Parse(response);
    const Json& data = DataOf(reply);
    AuthenticationDescription record;
    // Of these parts only the identities absorb a fault of their own. An exception from the
    // player, the location, the switches or the times fails the whole log-in reply.
    record.userDescription = ReadPlayer(data);
    record.locationInfo = ReadLocation(data);
    record.Identities = ReadIdentities(data);
    record.sdkAvailabilitiesDescription = ReadSdkSwitches(data);
    record.created = R::Time(data, "createdAt", true);
    record.lastLogin = R::Time(data, "lastLogin", true);
    record.previousLogin = R::Time(data, "previousLogin", true);
    return record;
}

// The comparison is exact, including case. Anonymous doubles as the answer for an unknown name,
// and ReadIdentities relies on that, so a new provider needs a branch here before it shows up in
// the log-in record.
AuthenticationType BcResponseParser::ConvertIdentity(std::string_view identity) {
    if (identity == "Facebook") {
        return AuthenticationType::Facebook;
    }
    if (identity == "Google") {
        return AuthenticationType::GooglePlay;
    }
    if (identity == "GameCenter") {
        return AuthenticationType::GameCenter;
    }
    if (identity == "Apple") {
        return AuthenticationType::Apple;
    }
    return AuthenticationType::Anonymous;
}

// Cloud saves

std::vector<SaveDataDescription> BcResponseParser::ParseSaveData(std::string_view response) {
    // The caller gets the same empty list for a reply without saves and for one that cannot be
    // read. ParseExternalSaveData lets the exception through instead.
    try {
        const Json reply = R::Parse(response);
        return MapItems<SaveDataDescription>(R::Array(DataOf(reply), "entities"), ParseSaveDataInternal);
    } catch (const std::exception&) {
        return {};
    }
}

std::vector<SaveDataDescription> BcResponseParser::ParseExternalSaveData(std::string_view response) {
    const Json reply = R::Parse(response);
    const Json& result = R::Object(DataOf(reply), "response");
    // A null list means that there are no saves and is not a fault, so it is tested before the
    // array is asked for.
    if (result.Get("entities").IsNull()) {
        return {};
    }
    return MapItems<SaveDataDescription>(R::Array(result, "entities"), ParseSaveDataInternal);
}

SaveDataDescription BcResponseParser::ParseSaveDataInternal(const Json& entity) {
    const Json& data = R::Object(entity, "data");
    SaveDataDescription save;
    save.id = R::Text(entity, "entityId");
    save.type = R::Text(entity, "entityType");
    save.force_use = R::Bool(data, "forceUse");
    // The save is handed on as text, not as a tree, and an entity without the key gets the empty
    // text.
    save.save_data = data.Contains("saveData") ? data["saveData"].ToString() : "";
    save.created_at = R::Time(entity, "createdAt");
    save.updated_at = R::Time(entity, "updatedAt");
    return save;
}

// Teams

TeamDescription BcResponseParser::ParseGroup(std::string_view response) {
    const Json reply = R::Parse(response);
    // The group is `data` itself in a direct reply and `data.response.data` in a script's; the
    // presence of `response` tells them apart.
    const Json& data = DataOf(reply);
    // A cloud script wraps the group in its own reply.
    return ParseGroupInternal(data.Contains("response") ? DataOf(R::Object(data, "response")) : data);
}

std::vector<TeamDescription> BcResponseParser::ParseGroups(std::string_view response) {
    const Json reply = R::Parse(response);
    const Json& data = DataOf(reply);
    // A count below one returns before `groups` is read. Above that the count is not compared with
    // the length of the list, unlike in MapCountedItems.
    if (R::Int(data, "count") < 1) {
        return {};
    }
    return MapItems<TeamDescription>(R::Array(data, "groups"), ParseGroupInternal);
}

TeamDescription BcResponseParser::ParseGroupInternal(const Json& group) {
    const Json& summary = R::Object(group, "summaryData");
    TeamDescription team;
    team.id = R::Text(group, "groupId");
    team.owner = R::Text(group, "ownerId");
    team.name = R::Text(group, "name");
    team.is_open = R::Bool(group, "isOpenGroup");
    team.language = R::Text(summary, "language");
    team.country = R::Text(summary, "country");
    team.city = R::Text(summary, "city");
    team.score = R::Int(summary, "score");
    team.min_level = R::Int(summary, "minLevel");
    team.description = R::Text(summary, "description");
    team.ban_list = ToTexts(R::Array(summary, "banList"));
    team.member_count = R::Int(group, "memberCount");
    // The member count has to be set before this line, which passes it on as the limit. Require is
    // given the members without a check that they are an object; that check follows in
    // ParseGroupMembersInternal.
    team.members = ParseGroupMembersInternal(R::Require(group, "members"), team.member_count);
    team.created_at = R::Time(group, "createdAt");
    team.updated_at = R::Time(group, "updatedAt");
    return team;
}

std::vector<UserDescription> BcResponseParser::ParseGroupMembersInternal(const Json& members, int count) {
    // This comes before the type check, so a team that counts no members may carry `members` in
    // any form.
    if (count < 1) {
        return {};
    }
    if (!members.IsObject()) {
        throw BcParseError("The members are not an object");
    }
    std::vector<UserDescription> users;
    // Members are keyed by id, so the id is taken from the key and given to ReadMember separately.
    // CheckCount returns a reference to `members` itself, which keeps the range valid during the
    // loop.
    for (const auto& [id, item] : CheckCount(members, count).Members()) {
        users.push_back(ReadMember(id, item));
    }
    return users;
}

std::pair<bool, bool> BcResponseParser::ParseGroupJoinResponse(std::string_view response) {
    const Json reply = R::Parse(response);
    const Json& result = R::Object(DataOf(reply), "response");
    // The order matters to callers, as both halves are bools: first whether the request succeeded,
    // then whether the player joined.
    return {R::Bool(result, "success"), R::Bool(result, "joined")};
}

// Leaderboards and friends

LeaderBoardPlayerDescription BcResponseParser::ParseLeaderBoardPlayer(std::string_view response) {
    return ReadBoard<LeaderBoardPlayerDescription>(response, &ParseLeaderBoardPlayerEntry);
}

LeaderBoardPlayerEntry BcResponseParser::ParseLeaderBoardPlayerEntry(const Json& entry) {
    const Json& data = R::Object(entry, "data");
    // Level, medals and team come from the nested `data`, the rest from the row itself. The team
    // fields are read as optional. Designated initializers must follow the order in which the
    // struct declares its fields, so a new field has to be inserted at its matching place.
    return {.user_id = R::Text(entry, "playerId"),
            .rank = R::Int(entry, "rank"),
            .score = R::Int(entry, "score"),
            .level = R::Int(data, "level"),
            .medals = R::Int(data, "medals"),
            .name = R::Text(entry, "name"),
            .avatar = R::Require(entry, "pictureUrl").ToText(),
            .team_id = R::OptionalText(data, "teamId"),
            .team_name = R::OptionalText(data, "teamName")};
}

LeaderBoardGroupDescription BcResponseParser::ParseLeaderBoardGroup(std::string_view response) {
    return ReadBoard<LeaderBoardGroupDescription>(response, &ParseLeaderBoardGroupEntry);
}

LeaderBoardGroupEntry BcResponseParser::ParseLeaderBoardGroupEntry(const Json& entry) {
    return {
        .group_id = R::Text(entry, "groupId"), .score = R::Int(entry, "score"), .name = R::Text(entry, "groupName")};
}

std::vector<FriendDescription> BcResponseParser::ParseFriends(std::string_view response) {
    const Json reply = R::Parse(response);
    // Here `response` is the array itself, with no count beside it to check against.
    return MapItems<FriendDescription>(R::Array(DataOf(reply), "response"), ParseFriendInternal);
}

FriendDescription BcResponseParser::ParseFriendInternal(const Json& friendObject) {
    const Json& statistics = R::Object(friendObject, "statistics");
    const Json& group = R::Object(friendObject, "group");
    // An empty group object means that the friend has no team. Its keys are then not asked for,
    // and both team fields stay empty.
    const bool hasTeam = group.Size() > 0;
    return {.external_id = R::Text(friendObject, "externalId"),
            .id = R::Text(friendObject, "profileId"),
            .name = R::Text(friendObject, "name"),
            .last_level = R::JsonInt(statistics, "level"),
            .medal_count = R::JsonInt(statistics, "medalCount"),
            .help_count = R::JsonInt(statistics, "helpCount"),
            .last_active_at = R::Time(statistics, "lastActive"),
            .team_id = hasTeam ? R::Text(group, "groupId") : "",
            .team_name = hasTeam ? R::Text(group, "name") : ""};
}

// Team chat

std::vector<ChatMessagePtr> BcResponseParser::ParseChatMessages(std::string_view response) {
    try {
        const Json reply = R::Parse(response);
        std::vector<ChatMessagePtr> messages;
        for (const Json& item : R::Array(DataOf(reply), "messages").Items()) {
            // A null drops this one item, whereas an exception from an item leaves the loop and
            // makes the whole result empty.
            if (ChatMessagePtr message = ParseChatMessageInternal(item)) {
                messages.push_back(std::move(message));
            }
        }
        return messages;
    } catch (const std::exception&) {
        return {};
    }
}

ChatMessagePtr BcResponseParser::ParseChatMessageInternal(const Json& message) {
    const Json& from = R::Object(message, "from");
    const Json& content = R::Object(message, "content");
    const Json& rich = R::Object(content, "rich");
    // The lenient reader is used so that a number outside the enumeration gives null and a trace.
    // A text that is neither a known name nor a number still throws.
    const auto type = ReadEnumOrNumber<EChatMessageType>(rich, "messageType", true);
    if (!IsDefined(type)) {
        Log::TraceFormat(GameLogTag::BrainCloud, "BcResponseParser: Unknown chat message type {0}",
                         static_cast<int>(type));
        return nullptr;
    }
    ChatMessageUtilM info{.channel_id = R::Text(message, "chId"),
                          .id = R::Text(message, "msgId"),
                          .type = type,
                          .created_at = R::Time(message, "date", true)};
    ChatMessageUtilU user{.id = R::Text(from, "id"), .name = R::Text(from, "name")};
    return MakeChatMessage(std::move(info), std::move(user), content);
}

std::string BcResponseParser::ParseChatMessageId(std::string_view response) {
    // The parsed reply is a temporary that lives until the end of this full expression, which is
    // long enough because the id is returned as a string of its own.
    return R::Text(DataOf(R::Parse(response)), "msgId");
}

std::vector<ChatMessagePtr> BcResponseParser::ParseRTTChatCallback(std::string_view response) {
    const Json event = R::Parse(response);
    if (!IsOfService(event, "chat", "BcResponseParser:")) {
        return {};
    }
    const std::string operation = R::Text(event, "operation");
    // A new message and a changed one take the same path, and the result does not say which of the
    // two it was.
    if (operation != "INCOMING" && operation != "UPDATE") {
        Log::Trace(GameLogTag::BrainCloud,
                   "BcResponseParser: Wrong chat operation " + operation + ", expect INCOMING/UPDATE");
        return {};
    }
    ChatMessagePtr message = ParseChatMessageInternal(R::Require(event, "data"));
    // The list holds one message or none. Both branches must have the same type, which is why the
    // empty one is spelled out.
    return message ? std::vector{std::move(message)} : std::vector<ChatMessagePtr>();
}

// Private messages and server mail

std::vector<PrivateMessagePtr> BcResponseParser::ParseRTTMessagingCallback(std::string_view response) {
    const Json event = R::Parse(response);
    if (!IsOfService(event, "messaging", "BcResponseParserЖ")) {
        return {};
    }
    // Other operations are ignored without a trace, and `UPDATE` is among them, unlike in the chat
    // callback.
    if (R::Text(event, "operation") != "INCOMING") {
        return {};
    }
    return {ParseRTTMessageInternal(R::Require(event, "data"))};
}

PrivateMessagePtr BcResponseParser::ParseRTTMessageInternal(const Json& data) {
    return ReadPrivateMessage(data, R::Time(R::Object(data, "message"), "sentAt"));
}

std::vector<PrivateMessagePtr> BcResponseParser::ParsePrivateMessages(std::string_view response) {
    const Json reply = R::Parse(response);
    // `results` holds both the count and the items, so it is passed whole. Listing more items than
    // it counts throws, and no part of the list is returned.
    return MapCountedItems<PrivateMessagePtr>(R::Object(DataOf(reply), "results"), "count", "items",
                                              ParsePrivateMessageInternal);
}

PrivateMessagePtr BcResponseParser::ParsePrivateMessageInternal(const Json& message) {
    return ReadPrivateMessage(message, R::Time(message, "msgCr"));
}

std::vector<MailDescription> BcResponseParser::ParseInternalMails(std::string_view response) {
    const Json reply = R::Parse(response);
    return MapCountedItems<MailDescription>(R::Object(DataOf(reply), "response"), "entityListCount", "entityList",
                                            ParseInternalMailInternal);
}

MailDescription BcResponseParser::ParseInternalMailInternal(const Json& mail) {
    const Json& data = R::Object(mail, "data");
    MailDescription record;
    record.mail_id = R::Text(mail, "entityId");
    record.title = R::Text(data, "title");
    record.body = R::Text(data, "body");
    record.signature = R::Text(data, "signature");
    record.priority = R::Int(data, "priority");
    record.autorun = R::Bool(data, "autorun");
    ReadGifts(data, record);
    record.url = R::OptionalText(data, "url");
    // The label falls back to a fixed text, even for a mail that has no address to show.
    record.urlLabel = data.Contains("urlLabel") ? R::Text(data, "urlLabel") : "URL";
    record.properties = ReadMailProperties(data);
    record.message_send_time = R::Time(mail, "createdAt");
    // Not read from the reply: each mail parsed here gets -1.
    record.lifetime = -1;
    return record;
}

BcScriptResult BcResponseParser::ParseScriptResult(std::string_view response) {
    const Json reply = R::Parse(response);
    const Json& data = DataOf(reply);
    // A script that reports failure is not an exception here, so the caller has to look at
    // `success`. `raw` is a copy of the text, since the view may not outlive the call.
    return {.response = ToMap(R::Object(data, "response")),
            .success = R::Bool(data, "success"),
            .raw = std::string(response)};
}

}  // namespace Game
