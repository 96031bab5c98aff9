/*
 * Feeds literal JSON replies to the parser and compares the records that come out, with no server
 * involved. The cases fix which damage is tolerated, giving an empty list or a default, and which
 * makes the parse throw BcParseError. Several replies are assembled from a shared fragment, so
 * that one changed part accounts for the different outcome. Expected times go through LocalEpoch,
 * because the parser gives times in the local zone.
 */
#include "backend/parsing/bc_response_parser.h"

#include "backend/adapters/brain_cloud_helpers.h"
#include "backend/parsing/reply_reader.h"
#include "engine/runtime/time.h"
#include "tests/support/engine_test.h"

namespace Game {
namespace {

using namespace testing;
using Testing::EngineTest;

using BcResponseParserTest = EngineTest;

// Without an argument this is the start of 1970, which is also what the parser gives for a null
// time.
DateTime LocalEpoch(int64_t milliseconds = 0) {
    return DateTime::FromUnixMilliseconds(milliseconds).InZone(Time::ZoneOffsetMinutes());
}

// Numbers and flags come in mixed forms here: "level" and "lastLogin" are strings, "medalCount" is
// a number, "enabled" is a string or a boolean, and some fields are null.
constexpr std::string_view LogInReply = R"({"status": 200, "data": {
    "profileId": "p-1", "playerName": "Ada", "pictureUrl": null, "timeZoneOffset": 3,
    "createdAt": 86400000, "lastLogin": "172800000", "previousLogin": null,
    "statistics": {"level": "12", "medalCount": 3, "helpCount": 0, "lastActive": null},
    "locationInfo": {"country": "DE", "region": "Berlin", "city": "Berlin", "revenue": 1.5, "tier": 1},
    "identities": {"Google": {}, "Steam": {}, "Facebook": {}},
    "sdkSettings": [{"name": "firebase", "enabled": "true"}, {"name": "Unknown", "enabled": true},
                    {"name": "IronSource", "enabled": "maybe"}, {"name": "3", "enabled": false},
                    {"name": "9", "enabled": false}]}})";

TEST_F(BcResponseParserTest, ALogInReplyBecomesTheLogInRecord) {
    const AuthenticationDescription record = BcResponseParser::ParseAuthentication(LogInReply);

    const UserDescription& user = record.userDescription;
    EXPECT_EQ(user.id, "p-1");
    EXPECT_EQ(user.last_level, 12);
    EXPECT_EQ(user.medal_count, 3);
    EXPECT_EQ(user.avatar_url, "");
    // The reply's "lastActive" is null, which reads as the epoch and not as the present, unlike a
    // team member's missing one.
    EXPECT_EQ(user.last_active_at, LocalEpoch());
    EXPECT_EQ(record.locationInfo.country, "DE");
    // The time zone comes from "timeZoneOffset" at the top level of the data, not from
    // "locationInfo".
    EXPECT_EQ(record.locationInfo.time_zone, 3);
    EXPECT_EQ(record.locationInfo.tier, 1);
    // In the order of the keys, and a Steam identity is not one that the game logs in with.
    EXPECT_THAT(record.Identities, ElementsAre(AuthenticationType::GooglePlay, AuthenticationType::Facebook));
    // Two of the five entries remain. "firebase" matches without regard to case and its "true"
    // counts as a boolean, and "3" is taken as the number of a kind. An unknown name, an unknown
    // number and the flag "maybe" each drop their entry.
    EXPECT_EQ(record.sdkAvailabilitiesDescription.ToString(), "SDK: Firebase => True\nSDK: Vungle => False\n");
    // 86,400,000 milliseconds are one day, so this is the second of January 1970. The last log-in,
    // sent as a string, is a day later.
    EXPECT_EQ(record.created, LocalEpoch(86'400'000));
    EXPECT_EQ(record.lastLogin, LocalEpoch(172'800'000));
    EXPECT_EQ(record.saveEntityId, "");
    EXPECT_THAT(record.ToString(), HasSubstr("Country: DE,\nRegion: Berlin,\nRevenue: 1.50,\nTier: Tier1"));
}

TEST_F(BcResponseParserTest, OnlyTheIdentitiesMayBeUnreadable) {
    std::string reply(LogInReply);
    const std::string identities = R"({"Google": {}, "Steam": {}, "Facebook": {}})";
    // An array stands where an object is expected. The rest of the reply stays readable, so the
    // record is still made, with no identities and one logged error.
    reply.replace(reply.find(identities), identities.size(), "[1]");
    const AuthenticationDescription record = BcResponseParser::ParseAuthentication(reply);
    EXPECT_THAT(record.Identities, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BcResponseParser: The key 'identities'")));

    // The 15 characters replaced are exactly the text "medalCount": 3 with its quotes. The reply
    // parsed a moment ago despite its identities, so the throw comes from this field.
    reply.replace(reply.find(R"("medalCount": 3)"), 15, R"("medalCount": "many")");
    EXPECT_THROW(BcResponseParser::ParseAuthentication(reply), BcParseError);
    EXPECT_THROW(BcResponseParser::ParseAuthentication("<html>"), BcParseError);
    TakeErrors();
}

TEST_F(BcResponseParserTest, AnUnreadableOwnSaveListIsNoSaveButAnUnreadableSearchFails) {
    const std::string entity =
        R"({"entityId": "e-1", "entityType": "save_data", "createdAt": 1, "updatedAt": "2",
            "data": {"forceUse": "TRUE", "saveData": {"coin_count": "5"}}})";
    // The player's own saves lie directly under "data", while a search for another player's saves
    // nests them one level deeper, under "response".
    const auto own = BcResponseParser::ParseSaveData(R"({"data": {"entities": [)" + entity + "]}}");
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own[0].id, "e-1");
    EXPECT_TRUE(own[0].force_use);
    // The save is handed on as compact JSON text: the spaces go, but "5" stays a string and is not
    // turned into a number.
    EXPECT_EQ(own[0].save_data, R"({"coin_count":"5"})");
    EXPECT_EQ(own[0].updated_at, LocalEpoch(2));

    // The three inputs are no text at all, an object without "data", and an entity that has
    // nothing but its id. Each gives an empty list for the own saves and an exception for the
    // search.
    for (const char* unreadable : {"", "{}", R"({"data": {"entities": [{"entityId": "e-1"}]}})"}) {
        EXPECT_THAT(BcResponseParser::ParseSaveData(unreadable), IsEmpty()) << unreadable;
        EXPECT_THROW(BcResponseParser::ParseExternalSaveData(unreadable), BcParseError) << unreadable;
    }
    // A response without entities is a search that found nothing, which differs from a reply that
    // lacks the response.
    EXPECT_THAT(BcResponseParser::ParseExternalSaveData(R"({"data": {"response": {}}})"), IsEmpty());
    const auto other =
        BcResponseParser::ParseExternalSaveData(R"({"data": {"response": {"entities": [)" + entity + "]}}}");
    EXPECT_EQ(other.at(0).id, "e-1");
}

TEST_F(BcResponseParserTest, TeamMembersAreReadInOrderWithDefaultsAndNoMoreThanCounted) {
    // The count varies while the members stay two, so that it can be above, below or at zero
    // against the real number.
    const auto group = [](int count) {
        return R"({"data": {"response": {"data": {"groupId": "g-1", "ownerId": "b", "name": "Cogs",
            "isOpenGroup": true, "memberCount": )" +
               std::to_string(count) + R"(, "createdAt": 0, "updatedAt": 0,
            "summaryData": {"language": "en", "country": "GB", "city": "", "score": 4, "minLevel": "2",
                            "description": "", "banList": ["x"]},
            "members": {"b": {"role": "OWNER", "attributes": {"name": "Bo", "lastLevel": 7}},
                        "a": {"role": "2", "attributes": {"name": "Al", "lastLevel": 3, "medalCount": 1,
                              "helpCount": 2, "lastActive": 5, "title": "x"}}}}}}})";
    };
    // A count of 3 with two members present is accepted, so the count is an upper limit and not an
    // exact number.
    const TeamDescription team = BcResponseParser::ParseGroup(group(3));
    ASSERT_EQ(team.members.size(), 2);
    // "b" comes before "a" as in the reply, so the members are not sorted by id.
    EXPECT_EQ(team.members[0].id, "b");
    EXPECT_EQ(team.members[0].medal_count, 0);
    // This member has no "lastActive", for which the parser puts the current time. The five
    // seconds allow for the time that passes between the parse and this check.
    EXPECT_GE(team.members[0].last_active_at, Time::UtcNow().AddSeconds(-5));
    EXPECT_EQ(team.members[0].team_role, EClanRole::OWNER);
    // A role may be a name or a number in text: "OWNER" is matched by name, and "2" becomes ADMIN.
    EXPECT_EQ(team.members[1].team_role, EClanRole::ADMIN);
    EXPECT_EQ(team.members[1].last_active_at, LocalEpoch(5));
    EXPECT_THAT(team.ban_list, ElementsAre("x"));

    // Two members against a count of 1 fail the whole parse, and the list is not cut short.
    EXPECT_THROW(BcResponseParser::ParseGroup(group(1)), BcParseError);
    // With a count of 0 the members are passed over, although the reply still lists two. The
    // groups below go further: their list is not even an array, and that does no harm.
    EXPECT_THAT(BcResponseParser::ParseGroup(group(0)).members, IsEmpty());
    EXPECT_THAT(BcResponseParser::ParseGroups(R"({"data": {"count": 0, "groups": "unread"}})"), IsEmpty());
}

TEST_F(BcResponseParserTest, ChatMessagesOfAnUnknownTypeOrOperationAreLeftOut) {
    // The rich part is inserted as raw JSON, so each caller chooses the message type and its
    // fields.
    const auto message = [](std::string_view rich) {
        return R"({"date": 9, "msgId": "m", "chId": "c", "from": {"id": "u", "name": "Bo"},
                   "content": {"text": "hi", "rich": )" +
               std::string(rich) + "}}";
    };
    const std::string help = message(R"({"messageType": "requesthelp", "helpCount": 1, "fromUsers": ["a"]})");
    const std::string reply = R"({"data": {"messages": [)" + help + "," + message(R"({"messageType": 7})") + "," +
                              message(R"({"messageType": 1})") + "]}}";
    const std::vector<ChatMessagePtr> messages = BcResponseParser::ParseChatMessages(reply);
    // Of the three messages the middle one, of type 7, is dropped and logged. The text message
    // therefore moves up to index 1.
    ASSERT_EQ(messages.size(), 2);
    const auto* asked = dynamic_cast<const ChatMessageHelp*>(messages[0].get());
    // The pointer cast gives null for another type, so the test must stop here before it reads
    // through it.
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->HelpTaken(), 100);
    EXPECT_EQ(asked->Message().type, EChatMessageType::RequestHelp);
    EXPECT_EQ(dynamic_cast<const ChatMessageText&>(*messages[1]).Text(), "hi");
    EXPECT_TRUE(HasLogged("BcResponseParser: Unknown chat message type 7"));

    // The same help message was readable above, so it is the operation DELETE that leaves the
    // result empty.
    const std::string event = R"({"service": "chat", "operation": "DELETE", "data": )" + help + "}";
    EXPECT_THAT(BcResponseParser::ParseRTTChatCallback(event), IsEmpty());
    EXPECT_TRUE(HasLogged("BcResponseParser: Wrong chat operation DELETE, expect INCOMING/UPDATE"));
    EXPECT_THAT(BcResponseParser::ParseRTTMessagingCallback(R"({"service": "messaging", "operation": "READ"})"),
                IsEmpty());
    EXPECT_THAT(BcResponseParser::ParseChatMessages("{}"), IsEmpty());
}

TEST_F(BcResponseParserTest, PrivateMessagesAndMailsHoldOnlyWhatIsListed) {
    const std::string item = R"({"msgbox": "inbox", "msgId": "m1", "msgCr": 3, "message": {"from": {"id": "u",
        "name": "Bo"}, "content": {"type": 1, "subject": "join", "text": "please"}}})";
    // The count says 2 but one item is listed, and the parse takes what is there.
    const auto messages =
        BcResponseParser::ParsePrivateMessages(R"({"data": {"results": {"count": 2, "items": [)" + item + "]}}}");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0]->GetMessageType(), EPrivateMessageType::TeamJoinRequest);
    EXPECT_EQ(messages[0]->GetCreatedAt(), LocalEpoch(3));

    const std::string mail = R"({"entityId": "mail-1", "createdAt": 0, "data": {"title": "t", "body": "b",
        "signature": "s", "priority": 1, "autorun": false, "reward_name": "Coin", "reward_count": 5,
        "gifts": [{"type": "LifeInfinity", "count": "30"}],
        "properties": {"start_version": "", "version": "", "level_progress": 0, "user_id": "", "user_team": "",
                       "country": "", "language": ""}}})";
    const auto mails = BcResponseParser::ParseInternalMails(
        R"({"data": {"response": {"entityListCount": 1, "entityList": [)" + mail + "]}}}");
    ASSERT_EQ(mails.size(), 1);
    ASSERT_EQ(mails[0].gifts.size(), 1);
    EXPECT_EQ(mails[0].gifts[0].Type, ChestSetItemType::LifeInfinity);
    EXPECT_EQ(mails[0].gifts[0].Count, 30);
    // The reply's "reward_name" is "Coin", yet the record's field stays empty while the gifts are
    // filled.
    EXPECT_EQ(mails[0].reward_name, "");
    // The reply has neither a label nor a lifetime, so these two are the parser's defaults.
    EXPECT_EQ(mails[0].urlLabel, "URL");
    EXPECT_EQ(mails[0].lifetime, -1);
    // Two mails against a count of 1 throw, as with the members of a team.
    EXPECT_THROW(BcResponseParser::ParseInternalMails(
                     R"({"data": {"response": {"entityListCount": 1, "entityList": [)" + mail + "," + mail + "]}}}"),
                 BcParseError);
}

TEST_F(BcResponseParserTest, BackendTimesAreMillisecondsSince1970InLocalTime) {
    // Empty and unreadable text both fall back to 0. The last value is the start of the year 2100,
    // which does not fit in 32 bits even when counted in seconds.
    const std::pair<std::string, int64_t> cases[] = {
        {"0", 0}, {"86400000", 86'400'000}, {"", 0}, {"soon", 0}, {"4102444800000", 4'102'444'800'000}};
    for (const auto& [text, milliseconds] : cases) {
        const DateTime time = BrainCloudHelpers::GetTime(text);
        EXPECT_EQ(time, DateTime::FromUnixMilliseconds(milliseconds)) << text;
        // The offset is checked on its own, since the expected time above is built without a zone.
        EXPECT_EQ(time.OffsetMinutes(), Time::ZoneOffsetMinutes()) << text;
    }
}

}  // namespace
}  // namespace Game
