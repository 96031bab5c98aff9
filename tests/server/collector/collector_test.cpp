/*
 * Checks the Collector itself, apart from any real service, by registering a small "probe"
 * endpoint that stores whatever JSON it is sent. Requests go in through Answer and the records
 * come back through the operators' "received" path, so keeping, routing, key checks and reloading
 * from disk are tested together.
 */
#include "server/collector/collector.h"

#include <gmock/gmock.h>

#include "engine/data/files.h"
#include "tests/support/temporary_folder.h"

namespace Server {
namespace {

using namespace testing;

constexpr char OperatorKey[] = "operators-only";

class CollectorTest : public Test {
protected:
    CollectorTest() {
        // Parse is evaluated before Keep is called, so a body that cannot be parsed stores nothing
        // and the failure surfaces as the 500 expected below.
        Take.Register("probe", "events", [](const IncomingRequest& request, Collector& collector) {
            collector.Keep("probe", Engine::Json::Parse(request.Body));
            return Reply{.Body = R"({"ok":true})"};
        });
    }

    // Sends the right key unless told otherwise, so a case that means to be refused for its key
    // must pass one.
    static IncomingRequest Request(std::string method, std::string path, std::string body = {},
                                   std::string key = OperatorKey) {
        return {.Method = std::move(method),
                .Path = std::string(Collector::Prefix) + std::move(path),
                .Headers = {{"authorization", "Bearer " + std::move(key)}},
                .Body = std::move(body)};
    }

    // Takes the collector as an argument so that a restarted one can be asked as well as Take.
    Engine::Json Received(Collector& collector) {
        const Reply reply = collector.Answer(Request("GET", "probe/received"));
        EXPECT_EQ(reply.Status, 200) << reply.Body;
        return Engine::Json::Parse(reply.Body)["records"];
    }

    Testing::TemporaryFolder Folder;
    Collector Take{Folder.Path(), OperatorKey};
};

TEST_F(CollectorTest, KeepsWhatEachEndpointWasSentInOrderAlsoAfterARestart) {
    EXPECT_EQ(Take.Answer(Request("POST", "probe/events", R"({"n":1})")).Body, R"({"ok":true})");
    EXPECT_EQ(Take.Answer(Request("POST", "probe/events", R"({"n":2})")).Status, 200);
    // A line that a crash cut short is skipped.
    Engine::AppendToFile(Folder.Path() / "collector" / "probe.jsonl", R"({"n":)");

    // A second collector on the same folder has no memory of the requests, so the two records it
    // returns must come from the file, in the order they were written.
    Collector restarted{Folder.Path(), OperatorKey};
    EXPECT_EQ(Received(restarted), Engine::Json::Parse(R"([{"n":1},{"n":2}])"));
}

TEST_F(CollectorTest, OnlyTheOperatorsReadAndOnlyRegisteredEndpointsTake) {
    struct Case {
        IncomingRequest Request;
        int Status;
    };
    const Case cases[] = {
        {Request("GET", "probe/received", "", "guess"), 403},
        {Request("GET", "probe/received", "", ""), 403},
        {Request("POST", "probe/other", "{}"), 404},
        {Request("GET", "probe/events"), 404},
        {Request("GET", "../backend/received"), 404},
        // What the endpoint cannot read is answered as an error.
        {Request("POST", "probe/events", "not json"), 500},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(Take.Answer(item.Request).Status, item.Status) << item.Request.Method << " " << item.Request.Path;
    }
    Collector closed{Folder.Path(), ""};
    EXPECT_EQ(closed.Answer(Request("GET", "probe/received", "", "")).Status, 403);
    // None of the cases above may leave a record behind, the failed post to the registered
    // endpoint included.
    EXPECT_THAT(Received(Take).Items(), IsEmpty());
}

}  // namespace
}  // namespace Server
