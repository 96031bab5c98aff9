/*
 * Checks the client of the legacy server: log-ins, queries, mail and the download of old saves,
 * with its digest and query-string helpers. Tests that need accounts and stored saves talk to
 * LocalBackend under LegacyUrl. Those that look at the request itself, or need a particular reply,
 * start Peer, which gives canned answers and can keep the posted form. Peer answers outside the
 * test's own thread while the test steps frames, so its handlers store the form under PostedMutex.
 */
#include <mutex>

#include "backend/legacy/md5.h"
#include "backend/legacy/server_api.h"
#include "backend/legacy/user_internal.h"
#include "backend/legacy/web_query.h"
#include "core/web/async_web_request.h"
#include "tests/backend/local_backend.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_web_server.h"

namespace Game {
namespace {

using namespace testing;
using Api = std::shared_ptr<ServerApi>;

// Ends in a slash, because paths such as user/set_save_data are appended as they stand.
constexpr std::string_view LegacyUrl = "http://brassvale.local/legacy/";

class LegacyClientTest : public Testing::EngineTest {
protected:
    template <class T>
    T Await(const Promise<T>& promise) {
        // Promises settle as frames are stepped, so the wait has to step them; blocking here would
        // hold up the very work it waits for.
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 10));
        EXPECT_TRUE(promise.IsResolved()) << MessageOf(promise.GetError());
        return promise.GetResult();
    }

    template <class T>
    std::exception_ptr AwaitError(const Promise<T>& promise) {
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 10));
        EXPECT_TRUE(promise.IsRejected());
        return promise.GetError();
    }

    /// A peer that answers every post with this body and keeps the last form it was sent.
    std::string Answering(std::string body, int status = 200) {
        // The pattern matches every path, and the server takes the first route that fits. Routes
        // for single paths therefore have to be registered before this is called.
        Peer.Routes.Post(".*", [this, body, status](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(PostedMutex);
            PostedPath = request.path;
            // Each post replaces the whole form, so a test has to read its fields before it sends
            // the next request.
            Posted = request.params;
            response.status = status;
            response.set_content(body, "application/json");
        });
        return Peer.Start();
    }

    std::string PostedField(const std::string& key) {
        const std::scoped_lock lock(PostedMutex);
        // A field that was not sent gives a marker text, which keeps it apart from a field sent
        // empty.
        return Posted.contains(key) ? Posted.find(key)->second : "<none>";
    }

    Testing::LocalBackend Backend{DataFolder.Path()};
    Testing::TestWebServer Peer;
    std::mutex PostedMutex;
    std::string PostedPath;
    httplib::Params Posted;
};

TEST_F(LegacyClientTest, ASocialAccountsOldSaveIsDownloadedAndMarkedMigrated) {
    Backend.MakeProfileWithIdentity("Facebook", "fb-ada", "fb-token");
    const Api api = Await(ServerApi::FromFacebookUserToken(*this, std::string(LegacyUrl), "fb-ada", "fb-token"));
    const std::string save = R"({"Profile":"{\"current_lvl\":\"41\"}"})";
    // The upload goes past ServerApi with its form written out by hand: the token from the log-in,
    // the save and the api version.
    Await(WebQuery::QueryJSONObject<std::string>(
        *this, std::string(LegacyUrl) + "user/set_save_data",
        {{"access_token", api->GetAccessToken()}, {"save_data", save}, {"api_version", "3"}}));

    EXPECT_EQ(Await(api->GetSaveData()), save);
    Await(api->SaveDataMigrated(true));
    // Once marked, the server answers with this word in place of the save, so a caller must tell
    // it apart from a save's JSON.
    EXPECT_EQ(Await(api->GetSaveData()), "migrated");
    // A wrong token for a known account is answered as not found. The stored exception is thrown
    // again so that its type can be checked.
    EXPECT_THROW(std::rethrow_exception(
                     AwaitError(ServerApi::FromFacebookUserToken(*this, std::string(LegacyUrl), "fb-ada", "stolen"))),
                 AsyncWebRequest::NotFoundException);
}

TEST_F(LegacyClientTest, AQueryPostsItsFieldsWithTheTokenAndLeavesItsOwnFieldsAlone) {
    const std::string url = Answering(R"({"done": 1})");
    // The address ends in a slash here and has none in the test of failing queries; either way one
    // slash has to stand before the path.
    const Api api = ServerApi::FromAccessToken(*this, url + "/", "token-1");
    Query query(EQueryType::PassLevel, "user/pass_level", {{"level", "12"}});
    const Promise<> sent = api->SendQuery(query);
    // The state changes within SendQuery, before any frame is stepped.
    EXPECT_EQ(query.State, Query::EState::Sending);
    Await(sent);
    EXPECT_EQ(PostedPath, "/user/pass_level");
    EXPECT_EQ(PostedField("level"), "12");
    EXPECT_EQ(PostedField("access_token"), "token-1");
    EXPECT_EQ(PostedField("api_version"), "3");
    // The token and the version went into the posted form only. The query keeps its one field and
    // could be sent again without collecting extra ones.
    EXPECT_THAT(query.Parameters, ElementsAre(Pair("level", "12")));

    Await(api->SaveDataMigrated(false));
    EXPECT_EQ(PostedField("is_migrated"), "false");
}

TEST_F(LegacyClientTest, MailIsReadUnderItsFieldsOwnNamesAndTakenByItsId) {
    // Registered before the catch-all route of Answering; the other way round, /mail/take would be
    // answered with the list of mails.
    Peer.Routes.Post("/mail/take", [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(PostedMutex);
        Posted = request.params;
        response.set_content(R"({"data": {"mail_id": "m-7", "title": "Spring fair"}, "error": false})",
                             "application/json");
    });
    const std::string url = Answering(R"({"data": [{"mail_id": "m-7", "title": "Spring fair", "body": "Come along",
        "gifts": [{"Type": "Coin", "Count": 40}], "reward_name": "life", "reward_count": 2, "priority": 3,
        "autorun": true, "properties": {"country": "NL", "level_progress": 12},
        "message_send_time": "2026-12-24T10:00:00Z"}], "error": false})");
    const std::vector<MailDescription> mails = Await(MailInternal::Get(*this, url, "token-1"));
    EXPECT_EQ(PostedPath, "/mail/get");
    EXPECT_EQ(PostedField("access_token"), "token-1");
    EXPECT_EQ(PostedField("api_version"), "3");
    ASSERT_EQ(mails.size(), 1u);
    const MailDescription& mail = mails.front();
    EXPECT_EQ(mail.mail_id, "m-7");
    EXPECT_EQ(mail.title, "Spring fair");
    ASSERT_EQ(mail.gifts.size(), 1u);
    EXPECT_EQ(mail.gifts.front().Count, 40);
    EXPECT_EQ(mail.reward_name, "life");
    EXPECT_EQ(mail.reward_count, 2);
    EXPECT_EQ(mail.priority, 3);
    EXPECT_TRUE(mail.autorun);
    EXPECT_EQ(mail.properties.country, "NL");
    EXPECT_EQ(mail.properties.level_progress, 12);
    EXPECT_EQ(mail.message_send_time.Year(), 2026);

    // Get reads a list under data, Take a single mail, so the two replies differ in shape.
    EXPECT_EQ(Await(MailInternal::Take(*this, url, "token-1", "m-7")).title, "Spring fair");
    EXPECT_EQ(PostedField("mail_id"), "m-7");
    EXPECT_EQ(PostedField("access_token"), "token-1");
}

struct OddReply {
    std::string Body;
    std::string Error;  ///< Empty when the log-in succeeds.
};

// Runs the same log-in once for each reply listed below, with a new fixture and peer each time.
class OddReplyTest : public LegacyClientTest, public WithParamInterface<OddReply> {};

TEST_P(OddReplyTest, ALogInReplyMustHoldATokenAndAName) {
    const std::string url = Answering(GetParam().Body);
    const Promise<Api> logIn = ServerApi::FromLoginPassword(*this, url, "ada", "brass-gears");
    if (GetParam().Error.empty()) {
        EXPECT_EQ(Await(logIn)->GetAccessToken(), "t-1");
    } else {
        EXPECT_EQ(MessageOf(AwaitError(logIn)), GetParam().Error);
    }
}

// One good reply, then three that fail: an empty name, no data at all, and a complete data object
// with the error flag set. In the last the flag outweighs the valid data, and the server's own
// message is reported.
INSTANTIATE_TEST_SUITE_P(
    Replies, OddReplyTest,
    Values(OddReply{R"({"data": {"access_token": "t-1", "name": "Ada"}, "error": false})", ""},
           OddReply{R"({"data": {"access_token": "t-1", "name": ""}, "error": false})", "Validation error!"},
           OddReply{R"({"error": false})", "Validation error!"},
           OddReply{R"({"data": {"access_token": "t-1", "name": "Ada"}, "error": true, "error_message": "Banned"})",
                    "Banned"}));

TEST_F(LegacyClientTest, AQueryFailsOnlyWhenItsReplySaysSo) {
    // A query's reply names its message errorMessage, while the log-in replies above use
    // error_message.
    Peer.Routes.Post("/fails", [](const auto&, httplib::Response& response) {
        response.set_content(R"({"error": true, "errorMessage": "No such level"})", "application/json");
    });
    // An empty object counts as success: neither an error field nor a JSON content type is
    // required.
    Peer.Routes.Post("/silent",
                     [](const auto&, httplib::Response& response) { response.set_content("{}", "text/plain"); });
    Peer.Routes.Post("/gone", [](const auto&, httplib::Response& response) { response.status = 404; });
    const Api api = ServerApi::FromAccessToken(*this, Peer.Start(), "token-1");

    Query silent("silent", {});
    Await(api->SendQuery(silent));
    Query fails("fails", {});
    EXPECT_EQ(MessageOf(AwaitError(api->SendQuery(fails))), "No such level");
    Query gone("gone", {});
    // Caught by type to read the status. An exception of another type leaves the try block and
    // fails the test.
    try {
        std::rethrow_exception(AwaitError(api->SendQuery(gone)));
    } catch (const AsyncWebRequest::NotFoundException& notFound) {
        EXPECT_EQ(notFound.Status, 404);
    }
}

TEST(LegacyDigestTest, TextsOutsideAsciiAreDigestedWithQuestionMarks) {
    // The Cyrillic letter takes two bytes in UTF-8 but becomes a single question mark, so the last
    // two rows share one digest.
    for (const auto& [text, digest] :
         std::vector<std::pair<std::string, std::string>>{{"", "D41D8CD98F00B204E9800998ECF8427E"},
                                                          {"abc", "900150983CD24FB0D6963F7D28E17F72"},
                                                          {"aЖc", "FF837799DA536AE8D7DA6E1DCA1115E8"},
                                                          {"a?c", "FF837799DA536AE8D7DA6E1DCA1115E8"}}) {
        EXPECT_EQ(MD5::ComputeMD5(text), digest) << text;
    }
    EXPECT_EQ(QueryTypeExtension::ParamFormat(EQueryType::PassLevel), "level={0}");
    // A number cast to the enum without being one of its known cases is refused with an exception.
    EXPECT_THROW(QueryTypeExtension::ParamFormat(static_cast<EQueryType>(7)), std::invalid_argument);
    // Keys and values are both escaped: a space becomes %20 and not a plus, an ampersand inside a
    // value becomes %26, and the tilde stays.
    EXPECT_EQ(WebQuery::ToQueryString({{"a b", "x&y"}, {"c", "~ok"}}), "?a%20b=x%26y&c=~ok");
}

}  // namespace
}  // namespace Game
