/*
 * Posts to the custom event receiver, the Amplitude-style endpoint and the crash endpoint of one
 * Collector, and compares the answers with the records read back from its stores. Each test starts
 * from an empty temporary folder. The usual pattern is to send a request, send it again or spoil
 * one part of it, and then check that the store holds neither a duplicate nor anything from a
 * refused request.
 */
#include <gmock/gmock.h>

#include "server/collector/collector.h"
#include "tests/support/temporary_folder.h"

namespace Server {
namespace {

using Engine::Json;
using namespace testing;

constexpr char AnalyticsOperatorKey[] = "operators-only";
constexpr char EventId[] = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr char SessionId[] = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
// 32 hexadecimal digits, a length the crash endpoint takes; the two-digit hash "0a" is refused
// below.
const std::string Hash = "0123456789ABCDEF0123456789ABCDEF";

class AnalyticsServicesTest : public Test {
protected:
    Reply Post(const std::string& path, const std::string& body) {
        return Take.Answer({.Method = "POST", .Path = std::string(Collector::Prefix) + path, .Body = body});
    }

    // Builds a valid batch of one event. The id defaults to EventId, so two calls without an id
    // give the same event, which the test of repeated uploads depends on. UserId is null, which
    // leaves it to the receiver to name a user.
    static std::string Batch(const std::string& eventName, const std::string& id = EventId) {
        return Json::Object({{"AppId", "Brassvale_PROD"},
                             {"ApiKey", "key"},
                             {"Events", Json::Array({Json::Object({{"Id", id},
                                                                   {"EventName", eventName},
                                                                   {"SessionId", SessionId},
                                                                   {"UserId", nullptr},
                                                                   {"EventProperties", Json::Object()},
                                                                   {"UserProperties", Json::Object()}})})}})
            .ToString();
    }

    Testing::TemporaryFolder Folder;
    Collector Take{Folder.Path(), AnalyticsOperatorKey};
};

TEST_F(AnalyticsServicesTest, TheReceiverKeepsEachEventOnceAndNamesOneUserForTheSession) {
    const Json first = Json::Parse(Post("custom/EventReceiver/batch", Batch("level_start")).Body);
    EXPECT_TRUE(first["Results"][EventId]["Success"].AsBool());
    const std::string userId = first["UserIds"][SessionId].AsString();
    // 36 characters is the length of a UUID in its text form: 32 digits and 4 hyphens.
    EXPECT_EQ(userId.size(), 36u);
    // An upload whose answer was lost comes again: taken, and not kept twice.
    const Json again = Json::Parse(Post("custom/EventReceiver/batch", Batch("level_start")).Body);
    EXPECT_TRUE(again["Results"][EventId]["Success"].AsBool());
    // The session, not the upload, decides the user: the repeated batch must be given the same id
    // as the first.
    EXPECT_EQ(again["UserIds"][SessionId], userId);

    // A new id, so that the refusal comes from the event's name and not from an event seen before.
    // The answer reports success or failure under the event's id, with the property at fault.
    const Json refused =
        Json::Parse(Post("custom/EventReceiver/batch", Batch("", "1b4e28ba-2fa1-11d2-883f-0016d3cca427")).Body);
    EXPECT_FALSE(refused["Results"]["1b4e28ba-2fa1-11d2-883f-0016d3cca427"]["Success"].AsBool());
    EXPECT_EQ(refused["Results"]["1b4e28ba-2fa1-11d2-883f-0016d3cca427"]["ValidationErrors"][0]["PropertyName"],
              "EventName");

    // Three uploads leave one record: the repeat and the refused event add nothing.
    ASSERT_THAT(Take.Read("custom"), SizeIs(1));
    EXPECT_EQ(Take.Read("custom")[0]["EventName"], "level_start");
    // The key travels with the batch but must not end up in the stored record.
    EXPECT_FALSE(Take.Read("custom")[0].Contains("ApiKey"));
}

TEST_F(AnalyticsServicesTest, HostileRequestsAreRefusedAndKeepNothing) {
    Json manyEvents = Json::Parse(Batch("level_start"));
    // The batch already holds one event, so 100 more make 101, which is answered 413 for its size.
    for (int i = 0; i < 100; ++i) {
        manyEvents["Events"].Add(manyEvents["Events"][size_t{0}]);
    }
    // A missing key gives 401, while a missing session in an otherwise valid batch gives 400, so
    // the two are spoiled separately.
    Json withoutKey = Json::Parse(Batch("level_start"));
    withoutKey.Remove("ApiKey");
    Json withoutSession = Json::Parse(Batch("level_start"));
    withoutSession["Events"].EditItems()[0].Remove("SessionId");
    const std::string oneEvent = R"({"event_type": "level_start", "device_id": "d1"})";
    // Left open after the hash, without its closing brace, so that the cases can append metadata
    // of the wrong shape and close the object themselves.
    const std::string crash = R"({"type": "exception", "condition": "c", "stacktrace": "", "hash": ")" + Hash + R"(")";
    struct Case {
        std::string Path;
        std::string Body;
        int Status;
    };
    // Where a good event stands beside the bad item 7, the request is refused as a whole; the
    // empty amplitude store checked below shows that the good one was not kept either.
    const Case cases[] = {
        {"custom/EventReceiver/batch", "", 400},
        {"custom/EventReceiver/batch", "not json", 400},
        {"custom/EventReceiver/batch", "[]", 400},
        {"custom/EventReceiver/batch", withoutKey.ToString(), 401},
        {"custom/EventReceiver/batch", withoutSession.ToString(), 400},
        {"custom/EventReceiver/batch", manyEvents.ToString(), 413},
        {"amplitude/2/httpapi", "", 400},
        {"amplitude/2/httpapi", R"({"api_key": "k", "events": []})", 400},
        {"amplitude/2/httpapi", R"({"events": [)" + oneEvent + "]}", 401},
        {"amplitude/2/httpapi", R"({"api_key": "k", "events": [{"event_type": "level_start"}]})", 400},
        {"amplitude/2/httpapi", R"({"api_key": "k", "events": [)" + oneEvent + R"(, 7]})", 400},
        {"crash/reports", "", 400},
        {"crash/reports", R"({"type": "warning", "condition": "c", "stacktrace": "", "hash": ")" + Hash + R"("})", 400},
        {"crash/reports", R"({"type": "exception", "condition": "c", "stacktrace": "", "hash": "0a"})", 400},
        {"crash/reports", R"({"type": "exception", "condition": "", "stacktrace": "", "hash": ")" + Hash + R"("})",
         400},
        {"crash/reports", crash + R"(, "metadata": ["level_progress"]})", 400},
        {"crash/reports", crash + R"(, "metadata": {"level_progress": 12}})", 400},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(Post(item.Path, item.Body).Status, item.Status) << item.Path << " " << item.Body.substr(0, 80);
    }
    EXPECT_THAT(Take.Read("custom"), IsEmpty());
    EXPECT_THAT(Take.Read("amplitude"), IsEmpty());
    EXPECT_THAT(Take.Read("crash"), IsEmpty());

    // The event that was part of refused requests is taken now, so a refusal does not mark it as
    // seen. What is stored is the event itself, without the api_key around it.
    EXPECT_EQ(Post("amplitude/2/httpapi", R"({"api_key": "k", "events": [)" + oneEvent + "]}").Status, 200);
    EXPECT_THAT(Take.Read("amplitude"), ElementsAre(Json::Parse(oneEvent)));
}

TEST_F(AnalyticsServicesTest, EachCrashIsKeptOnceHoweverOftenItIsReportedWithTheNotesItCarried) {
    const std::string report = R"({"type": "exception", "condition": "the well ran dry", "stacktrace": "", "hash": ")" +
                               Hash + R"(", "metadata": {"level_progress": "12", "fb_user_id": null}})";
    EXPECT_EQ(Post("crash/reports", report).Body, R"({"kept":true})");
    // Status is not what tells a repeat here: the body says whether the report was kept, and the
    // same crash sent twice turns it from true to false.
    EXPECT_EQ(Post("crash/reports", report).Body, R"({"kept":false})");
    ASSERT_THAT(Take.Read("crash"), SizeIs(1));
    EXPECT_EQ(Take.Read("crash")[0]["condition"], "the well ran dry");
    // Notes may be strings or null and come back unchanged. The number 12 as a note is refused in
    // the test above, while the string "12" is kept.
    EXPECT_EQ(Take.Read("crash")[0]["metadata"], Json::Parse(R"({"level_progress": "12", "fb_user_id": null})"));

    // A report without notes is kept with none.
    const std::string bare =
        R"({"type": "assert", "condition": "c", "stacktrace": "", "hash": ")" + std::string(32, 'F') + R"("})";
    EXPECT_EQ(Post("crash/reports", bare).Body, R"({"kept":true})");
    EXPECT_EQ(Take.Read("crash")[1]["metadata"], Json::Object());
}

}  // namespace
}  // namespace Server
