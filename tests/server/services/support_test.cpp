/*
 * Files issues at a support desk and reads them back, on a server started once with SQLite and
 * once with PostgreSQL. The fixture starts the server, logs in one player and gives the server a
 * clock that reads Now, so a test lets time pass by adding to it. Players file with their session,
 * while the operators' key goes in the same place to read what was received. The tests vary one
 * valid issue, then check both the status and what was kept.
 */
#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "tests/server/server_client.h"
#include "tests/server/server_setups.h"
#include "tests/support/temporary_folder.h"

namespace Server {
namespace {

using Engine::Json;
using Testing::ServerSetup;

const std::string SupportOperatorKey(40, 'k');

/// A player who writes to the support desk, and the operators who read it.
class SupportTest : public testing::TestWithParam<ServerSetup> {
protected:
    SupportTest() {
        Servers.Start(ServerOptions{.DataDirectory = Folder.Path() / "data",
                                    .ContentDirectory = Folder.Path() / "content",
                                    .ThreadCount = 4,
                                    .Clock = [this] { return Now.load(); },
                                    .OperatorKey = SupportOperatorKey,
                                    .Seed = 1});
        Client.emplace(Servers.GetUrl());
        Player = Client->LogIn('a');
    }

    // Tags and custom fields are sent as strings that hold JSON. The server parses them, so what
    // is read back has a real array and a real object in their place.
    static Json Issue(std::string title = "Review: 2") {
        return Json::Object({{"title", std::move(title)},
                             {"message-body", "The third level is too hard"},
                             {"platform-id", "brassvale"},
                             {"identifier", "player-1"},
                             {"tags", "[\"feedback\"]"},
                             {"custom_fields", R"({"paid":{"type":"boolean","value":"false"}})"}});
    }

    int File(const std::string& session, const Json& issue) const {
        return Client->Post("support/issues", session, issue.ToString())["status"].AsInt();
    }

    Json Received(const std::string& key = SupportOperatorKey) const {
        return Client->Post("support/received", key, "{}");
    }

    // Servers takes its path from Folder, so Folder must be declared first. It is then also
    // destroyed last, after the servers that use it.
    Testing::TemporaryFolder Folder;
    Testing::ServerSet Servers{GetParam(), Folder.Path()};
    std::atomic<std::int64_t> Now = 1'700'000'000'000;
    std::optional<Testing::ServerClient> Client;
    std::string Player;
};

TEST_P(SupportTest, AnIssueIsKeptWithItsPlayerAndReadBackByTheOperators) {
    ASSERT_EQ(File(Player, Issue()), 200);
    Json second = Issue("Delete Account");
    second.Remove("tags");
    ASSERT_EQ(File(Player, second), 200);

    const Json issues = Received()["data"]["issues"];
    ASSERT_EQ(issues.Size(), 2);
    EXPECT_EQ(issues[0]["title"].AsString(), "Review: 2");
    EXPECT_EQ(issues[0]["tags"], Json::Array({"feedback"}));
    EXPECT_EQ(issues[0]["custom_fields"]["paid"]["value"].AsString(), "false");
    EXPECT_FALSE(issues[0]["profile_id"].AsString().empty());
    EXPECT_EQ(issues[1]["title"].AsString(), "Delete Account");
    EXPECT_FALSE(issues[1].Contains("tags"));
}

TEST_P(SupportTest, HostileIssuesAreRefusedAndNothingIsKept) {
    Json noMessage = Issue();
    noMessage.Remove("message-body");
    Json oversized = Issue();
    oversized.Set("message-body", std::string(5000, 'x'));
    Json fieldsNotJson = Issue();
    fieldsNotJson.Set("custom_fields", "{broken");
    Json tagsNotAList = Issue();
    tagsNotAList.Set("tags", "\"feedback\"");
    // Each issue differs from the valid one in a single field, so a 400 can come from that field
    // alone.
    for (const Json& issue : {noMessage, oversized, fieldsNotJson, tagsNotAList}) {
        EXPECT_EQ(File(Player, issue), 400) << issue.ToString();
    }
    EXPECT_EQ(File("", Issue()), 403);
    EXPECT_EQ(File(std::string(64, 'f'), Issue()), 403);
    EXPECT_EQ(Received("not-the-key")["status"].AsInt(), 403);
    EXPECT_EQ(Received()["data"]["issues"].Size(), 0);
}

TEST_P(SupportTest, APlayerWhoFilesTooFastIsHeldBackUntilTheWindowPasses) {
    for (int issue = 0; issue < 5; ++issue) {
        ASSERT_EQ(File(Player, Issue()), 200);
    }
    EXPECT_EQ(File(Player, Issue()), 429);
    EXPECT_EQ(File(Client->LogIn('b'), Issue()), 200);

    // Ten minutes and one millisecond later the player may file again. Seven issues are kept: the
    // first five, the other player's one and this last one. The one answered with 429 is not among
    // them.
    Now += 600'001;
    EXPECT_EQ(File(Player, Issue()), 200);
    EXPECT_EQ(Received()["data"]["issues"].Size(), 7);
}

INSTANTIATE_TEST_SUITE_P(Setups, SupportTest, testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres),
                         [](const auto& setup) { return Testing::NameOf(setup.param); });

}  // namespace
}  // namespace Server
