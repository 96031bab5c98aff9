/*
 * Checks the promise adapters around the backend client: each call is awaited by stepping the
 * engine, then its value or error is compared. Calls that need a session follow an anonymous
 * log-in on the same Client, which carries the session from call to call. The last test points the
 * client at a server with canned replies, to show that a reply of the wrong shape ends in an error
 * and not in an endless wait.
 */
#include "backend/adapters/brain_cloud_authentication_extensions.h"
#include "backend/adapters/brain_cloud_failure_exception.h"
#include "backend/adapters/brain_cloud_script_extensions.h"
#include "backend/adapters/brain_cloud_user_entity_extensions.h"
#include "backend/adapters/script_response.h"
#include "backend/parsing/reply_reader.h"
#include "tests/backend/local_backend.h"
#include "tests/support/engine_test.h"
#include "tests/support/test_web_server.h"

namespace Game {
namespace {

using namespace testing;
using Engine::Json;
using Entities = BrainCloudUserEntityExtensions;

class BrainCloudAdaptersTest : public Testing::EngineTest {
protected:
    template <class T>
    T Await(const Promise<T>& promise) {
        // Promises settle while the engine steps, so blocking here without stepping would never
        // finish. GetResult throws the error of a rejected promise, which is why EXPECT_THROW can
        // wrap an Await.
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 10));
        return promise.GetResult();
    }

    // Hands the error out without throwing it, so a test can rethrow the same one more than once.
    template <class T>
    std::exception_ptr AwaitError(const Promise<T>& promise) {
        EXPECT_TRUE(StepUntil([&] { return promise.IsDone(); }, 10));
        return promise.GetError();
    }

    Testing::LocalBackend Backend{DataFolder.Path()};
    Services::HttpBackendClient Client{Testing::LocalBackend::Settings()};
};

TEST_F(BrainCloudAdaptersTest, TheCloudSaveIsCreatedFoundAndReplaced) {
    Await(BrainCloudAuthenticationExtensions::AuthenticateAnonymousPromise(Client));
    EXPECT_THAT(Await(Entities::SaveDataSearchPromise(Client)), IsEmpty());

    const std::string id = Await(Entities::SaveDataCreatePromise(Client, R"({"coin_count":"5"})"));
    // The update replaces the whole save under the same id, so the search below finds one entity
    // with "9" and not two.
    Await(Entities::SaveDataUpdatePromise(Client, id, R"({"coin_count":"9"})"));
    const std::vector<SaveDataDescription> saves = Await(Entities::SaveDataSearchPromise(Client));

    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves[0].id, id);
    EXPECT_EQ(saves[0].type, "save_data");
    EXPECT_FALSE(saves[0].force_use);
    EXPECT_EQ(saves[0].save_data, R"({"coin_count":"9"})");
    EXPECT_EQ(saves[0].updated_at, DateTime::FromUnixMilliseconds(Backend.Now));
    // "[1]" is valid JSON, but a save has to be an object, so it is refused as a parse error.
    EXPECT_THROW(Await(Entities::SaveDataCreatePromise(Client, "[1]")), BcParseError);
}

// The innermost record of the script's reply, which nests as data, response, data. The time
// arrives as text, so it is compared with the clock's number turned into a string.
struct ServiceTime {
    std::string data;

    void Describe(Fields& fields) { fields("data", data); }
};

TEST_F(BrainCloudAdaptersTest, TheTimeScriptReadsAsTypedRecords) {
    Await(BrainCloudAuthenticationExtensions::AuthenticateAnonymousPromise(Client));
    const std::string reply = Await(BrainCloudScriptExtensions::RunScriptPromise(Client, "service_time", ""));
    const auto time = FromJson<ScriptResponse<ScriptResponseData<ServiceTime>>>(Json::Parse(reply));
    EXPECT_EQ(time.status, 200);
    EXPECT_TRUE(time.data.success);
    EXPECT_EQ(time.data.response.data, std::to_string(Backend.Now.load()));
}

TEST_F(BrainCloudAdaptersTest, AnotherProfilesSaveIsFoundByItsIdentity) {
    const std::string other = Backend.MakeProfileWithIdentity("Facebook", "fb-7", "token");
    const Json data = Json::Object({{"forceUse", false}, {"saveData", Json::Object({{"current_lvl", "40"}})}});
    // The two entities differ only in their acl. The search from another profile finds one,
    // because only the entity with "other" set to 1 is open to it.
    Backend.Post("entity/create", other, Json::Object({{"entityType", "save_data"}, {"data", data}, {"acl", "{}"}}));
    Backend.Post("entity/create", other,
                 Json::Object({{"entityType", "save_data"}, {"data", data}, {"acl", Json::Object({{"other", 1}})}}));
    Await(BrainCloudAuthenticationExtensions::AuthenticateAnonymousPromise(Client));

    const auto found = Await(Entities::SaveDataSearchFacebookPromise(Client, "fb-7"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].save_data, R"({"current_lvl":"40"})");
    // The same id under another platform finds nothing: an identity is the pair of platform and
    // id.
    EXPECT_THAT(Await(Entities::SaveDataSearchGooglePlayPromise(Client, "fb-7")), IsEmpty());
}

TEST_F(BrainCloudAdaptersTest, AFailedCallCarriesTheReasonAndStatus) {
    // No log-in has taken place, so the server refuses the search.
    const std::exception_ptr error = AwaitError(Entities::SaveDataSearchPromise(Client));
    try {
        std::rethrow_exception(error);
    } catch (const BrainCloudFailureException& failure) {
        EXPECT_EQ(failure.Code, 40303);
        EXPECT_EQ(failure.Status, 403);
        EXPECT_THAT(failure.what(), StartsWith("Code: 40303\nStatus: 403\nError: {"));
    }
    Backend.MakeProfileWithIdentity("Google", "gp-1", "right");
    const auto wrongToken =
        AwaitError(BrainCloudAuthenticationExtensions::AuthenticateGooglePromise(Client, "gp-1", "x"));
    const auto unknown =
        AwaitError(BrainCloudAuthenticationExtensions::AuthenticateFacebookPromise(Client, "gp-1", "right"));
    // The known Google id with a wrong token and the Google id tried on Facebook fail with
    // different codes, so a caller can tell a bad token from an unknown account.
    for (const auto& [failure, code] : {std::pair{wrongToken, 40307}, std::pair{unknown, 40206}}) {
        EXPECT_THROW(std::rethrow_exception(failure), BrainCloudFailureException);
        try {
            std::rethrow_exception(failure);
        } catch (const BrainCloudFailureException& refused) {
            EXPECT_EQ(refused.Code, code);
        }
    }
    const auto record = Await(BrainCloudAuthenticationExtensions::AuthenticateGooglePromise(Client, "gp-1", "right"));
    EXPECT_THAT(record.Identities, ElementsAre(AuthenticationType::GooglePlay));
}

TEST_F(BrainCloudAdaptersTest, AReplyThatCannotBeReadFailsInsteadOfHanging) {
    Testing::TestWebServer canned;
    // The log-in reply lacks most of its fields, and every other reply has a number where a list
    // of entities belongs and reports no success.
    canned.Routes.Post(".*", [](const httplib::Request& request, httplib::Response& response) {
        response.body = request.path.ends_with("/authentication/anonymous")
                            ? R"({"status": 200, "data": {"sessionId": "s", "profileId": "p"}})"
                            : R"({"status": 200, "data": {"response": {"entities": 5}, "success": false}})";
    });
    // Set after the fixture has built its backend, so from here on the client's requests reach the
    // canned server.
    Engine::Http::SetAlias("http://brassvale.local", {.Target = canned.Start(), .IsEmbedded = true});

    EXPECT_THROW(Await(BrainCloudAuthenticationExtensions::AuthenticateAnonymousPromise(Client)), BcParseError);
    const auto mail = AwaitError(BrainCloudScriptExtensions::SendFeedbackMailPromise(Client, "Hi", "Text"));
    // The message quotes the server's reply, so the reason for the refusal is not lost.
    EXPECT_THAT(Engine::MessageOf(mail), HasSubstr(R"("success": false)"));
    EXPECT_THROW(Await(Entities::SaveDataSearchFacebookPromise(Client, "fb")), BcParseError);
}

}  // namespace
}  // namespace Game
