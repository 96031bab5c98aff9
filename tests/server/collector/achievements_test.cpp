/*
 * Drives a Collector in process, with no network between, through its achievements endpoint and
 * checks both the answers and what is kept. Report wraps a body in a POST request and hands it to
 * the collector; Received reads the stored records back, so a test can tell a report that was
 * taken from one that was stored. GoogleTest builds the fixture anew for each test, with a folder
 * of its own, so no progress carries over.
 */
#include "server/collector/achievements.h"

#include <gmock/gmock.h>

#include "server/collector/collector.h"
#include "tests/support/temporary_folder.h"

namespace Server {
namespace {

using namespace testing;

constexpr char AchievementsOperatorKey[] = "operators-of-the-achievements";

class AchievementsServiceTest : public Test {
protected:
    Reply Report(std::string body) {
        return Take.Answer({.Method = "POST",
                            .Path = std::string(Collector::Prefix) + "achievements/report",
                            .Body = std::move(body)});
    }

    // Flattens a record to one line such as "p1 a 50", so that a single matcher checks content,
    // count and order. It reads the collector directly and needs no operator key.
    std::vector<std::string> Received() const {
        std::vector<std::string> lines;
        for (const Engine::Json& record : Take.Read("achievements")) {
            lines.push_back(record["player"].AsString() + " " + record["achievement"].AsString() + " " +
                            std::to_string(record["percent"].AsInt()));
        }
        return lines;
    }

    // Must stay above Take: members are built in this order and destroyed in reverse, so the
    // folder is there before the collector and outlasts it.
    Testing::TemporaryFolder Folder;
    Collector Take{Folder.Path(), AchievementsOperatorKey};
};

TEST_F(AchievementsServiceTest, KeepsAReportOnlyWhenItMovesThePlayersProgressOn) {
    // For p1 the percents 50, 100, 100, 70 leave just 50 and 100. The 100 of p2 is kept although
    // p1 has reached it too, because progress counts per player.
    for (const char* body : {R"({"player": "p1", "achievement": "a", "percent": 50})",
                             R"({"player": "p1", "achievement": "a", "percent": 100})",
                             // Sent again after its answer was lost: taken, not kept twice.
                             R"({"player": "p1", "achievement": "a", "percent": 100})",
                             R"({"player": "p1", "achievement": "a", "percent": 70})",
                             R"({"player": "p2", "achievement": "a", "percent": 100})"}) {
        const Reply reply = Report(body);
        EXPECT_EQ(reply.Status, 200) << body;
        // A report that is dropped gets the same answer as one that is kept, so a client that
        // sends again sees success.
        EXPECT_EQ(reply.Body, R"({"success":true})");
    }
    EXPECT_THAT(Received(), ElementsAre("p1 a 50", "p1 a 100", "p2 a 100"));
}

TEST_F(AchievementsServiceTest, RefusesWhatIsNoReportAndKeepsNothing) {
    // The last case is well formed apart from its padding of 5000 spaces, so its size alone earns
    // 413 instead of 400.
    const std::pair<std::string, int> cases[] = {
        {"", 400},
        {"not json", 400},
        {"[1, 2]", 400},
        {R"({"achievement": "a", "percent": 100})", 400},
        {R"({"player": "", "achievement": "a", "percent": 100})", 400},
        {R"({"player": 7, "achievement": "a", "percent": 100})", 400},
        {R"({"player": "p", "achievement": "a"})", 400},
        {R"({"player": "p", "achievement": "a", "percent": "100"})", 400},
        {R"({"player": "p", "achievement": "a", "percent": 101})", 400},
        {R"({"player": "p", "achievement": "a", "percent": -1})", 400},
        {R"({"player": ")" + std::string(200, 'p') + R"(", "achievement": "a", "percent": 1})", 400},
        {R"({"player": "p", "achievement": "a", "percent": 1, "pad": ")" + std::string(5000, ' ') + R"("})", 413},
    };
    for (const auto& [body, status] : cases) {
        EXPECT_EQ(Report(body).Status, status) << body.substr(0, 80);
    }
    const Reply wrongKey = Take.Answer({.Method = "GET",
                                        .Path = std::string(Collector::Prefix) + "achievements/received",
                                        .Headers = {{"authorization", "Bearer guess"}}});
    EXPECT_EQ(wrongKey.Status, 403);
    EXPECT_THAT(Received(), IsEmpty());
}

}  // namespace
}  // namespace Server
