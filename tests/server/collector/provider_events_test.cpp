/*
 * Sends batches of provider events to a Collector and checks that each service has a store of its
 * own, that ids are not kept twice in it, and that a batch is taken whole or not at all. Send
 * wraps an array of records in the envelope that the endpoints read, while Post builds requests
 * with any body. The conversion endpoint is tested here as well, since its records share the
 * appsflyer store.
 */
#include "server/collector/provider_events.h"

#include <gmock/gmock.h>

#include "server/collector/collector.h"
#include "tests/support/temporary_folder.h"

namespace Server {
namespace {

using namespace testing;
using Engine::Json;

constexpr char ProvidersOperatorKey[] = "operators-only";

class ProviderEventsTest : public Test {
protected:
    static IncomingRequest Post(const std::string& path, std::string body) {
        return {.Method = "POST", .Path = std::string(Collector::Prefix) + path, .Body = std::move(body)};
    }

    // The records go into the envelope as raw text, so they must already be a valid JSON array.
    Reply Send(const std::string& service, const std::string& records) {
        return Take.Answer(Post(service + "/events", R"({"events": )" + records + "}"));
    }

    Testing::TemporaryFolder Folder;
    Collector Take{Folder.Path(), ProvidersOperatorKey};
};

TEST_F(ProviderEventsTest, EachRecordIsKeptOnceTaggedWithItsService) {
    EXPECT_EQ(Send("firebase", R"([{"id": "d.1.1", "kind": "event", "name": "level_won"}])").Body,
              R"({"kept":1,"repeated":0})");
    // The same batch again, after an answer that was lost, with one record more.
    EXPECT_EQ(Send("firebase", R"([{"id": "d.1.1", "kind": "event"}, {"id": "d.1.2", "kind": "event"}])").Body,
              R"({"kept":1,"repeated":1})");
    // The id d.1.1 was used for firebase, yet it is new here: ids are compared within one service.
    EXPECT_EQ(Send("adjust", R"([{"id": "d.1.1", "kind": "session_start"}])").Status, 200);

    const std::vector<Json> firebase = Take.Read("firebase");
    ASSERT_THAT(firebase, SizeIs(2));
    // The name survives from the first upload. The repeat of d.1.1 came without one and did not
    // replace the record.
    EXPECT_EQ(firebase[0].ToString(), R"({"id":"d.1.1","kind":"event","name":"level_won","provider":"firebase"})");
    EXPECT_EQ(firebase[1]["id"].AsString(), "d.1.2");
    EXPECT_THAT(Take.Read("adjust"), SizeIs(1));
}

TEST_F(ProviderEventsTest, ABadBatchIsRefusedWholeAndKeepsNothing) {
    struct Case {
        std::string Body;
        int Status;
    };
    const std::string oneGood = R"({"id": "d.1.1", "kind": "event"})";
    // Several cases put a good record before the bad one. A collector that stored records while
    // still checking the rest would leave that one behind and fail the check at the end.
    const Case cases[] = {
        {"", 400},
        {"[1, 2]", 400},
        {"{broken", 400},
        {R"({"events": []})", 400},
        {R"({"events": "all"})", 400},
        {R"({"events": [)" + oneGood + R"(, {"kind": "event"}]})", 400},
        {R"({"events": [)" + oneGood + R"(, {"id": 7, "kind": "event"}]})", 400},
        {R"({"events": [{"id": ")" + std::string(200, 'x') + R"(", "kind": "event"}]})", 400},
        {R"({"events": [)" + oneGood + R"(, "text"]})", 400},
        {R"({"events": [{"id": "d.1.1", "kind": "event", "pad": ")" + std::string(1 << 20, 'x') + R"("}]})", 413},
    };
    for (const auto& [body, status] : cases) {
        EXPECT_EQ(Take.Answer(Post("appsflyer/events", body)).Status, status) << body.substr(0, 80);
    }
    // The body is valid, so the 404 comes from the service's name alone.
    EXPECT_EQ(Take.Answer(Post("unknown/events", R"({"events": [)" + oneGood + "]}")).Status, 404);
    EXPECT_THAT(Take.Read("appsflyer"), IsEmpty());
}

TEST_F(ProviderEventsTest, TheConversionDataTellsAFirstLaunchOnlyOnceADevice) {
    EXPECT_EQ(Take.Answer(Post("appsflyer/conversion", R"({"device": "a"})")).Body,
              R"({"af_status":"Organic","is_first_launch":true})");
    EXPECT_EQ(Take.Answer(Post("appsflyer/conversion", R"({"device": "a"})")).Body,
              R"({"af_status":"Organic","is_first_launch":false})");
    EXPECT_EQ(Take.Answer(Post("appsflyer/conversion", R"({"device": ""})")).Status, 400);
    // Three requests leave one record: the first launch is stored, while the second call and the
    // refused one add nothing.
    EXPECT_THAT(Take.Read("appsflyer"), SizeIs(1));
}

}  // namespace
}  // namespace Server
