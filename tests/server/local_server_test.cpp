/*
 * Runs the whole server over HTTP and checks content, access rights, identities and durability, on
 * SQLite, on PostgreSQL and on two processes. A test first puts its content into Folder, then
 * calls Start, which sets the Url that the helpers post to. LogIn gives a session, and CreateSave
 * and ListSaves work with the entities of that session. Some tests stop the servers at the end and
 * search what was stored for secrets. The last one starts a lone process by itself instead, so
 * that it can kill it and then open the same data again.
 */
#include "server/local_server.h"

#include <atomic>
#include <csignal>
#include <mutex>
#include <set>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "tests/server/server_client.h"
#include "tests/server/server_setups.h"
#include "tests/support/temporary_folder.h"

namespace Server {
namespace {

using Engine::Json;
using Testing::ServerSetup;

class LocalServerTest : public testing::TestWithParam<ServerSetup> {
protected:
    // Called by the tests and not by a constructor, because some of them write content beforehand
    // or start a process of their own. Url is empty until then.
    void Start() {
        Servers.Start(ServerOptions{.DataDirectory = Folder.Path() / "data",
                                    .ContentDirectory = Folder.Path() / "content",
                                    .ThreadCount = 8,
                                    .Seed = 1});
        Url = Servers.GetUrl();
    }

    // Each call makes its own client, so the writer threads of the kill test share no client
    // object.
    Json Post(const std::string& operation, const std::string& session, const std::string& body) const {
        return Testing::ServerClient(Url).Post(operation, session, body);
    }

    std::string LogIn(char player) const { return Testing::ServerClient(Url).LogIn(player); }

    // Gives an empty id when the post is refused or gets no answer, which the kill test relies on.
    // Others may read the save but not write it.
    std::string CreateSave(const std::string& session) const {
        return Post("entity/create", session,
                    "{entityType: 'save', data: {level: 1}, acl: {other: 1}}")["data"]["entityId"]
            .AsString();
    }

    Json ListSaves(const std::string& session) const {
        return Post("entity/list", session, "{entityType: 'save'}")["data"]["entities"];
    }

    // Must stay above Servers, which is built from its path. Members are destroyed in reverse
    // order, so the servers are gone before their folder is removed.
    Testing::TemporaryFolder Folder;
    Testing::ServerSet Servers{GetParam(), Folder.Path()};
    std::string Url;
};

TEST_P(LocalServerTest, ContentIsRevalidatedByItsTagAndNoPathLeavesTheFolder) {
    Engine::WriteFile(Folder.Path() / "content/a/patch.json", "1");
    Engine::WriteFile(Folder.Path() / "content-secret", "secret");
    // The link lies inside the content folder but leads out of it, so a check of the path's text
    // alone would let it through.
    std::filesystem::create_symlink(Folder.Path() / "content-secret", Folder.Path() / "content/link");
    Start();
    httplib::Client client(Url);
    const std::string tag = client.Get("/content/a/patch.json")->get_header_value("ETag");
    // The tag is tried as it was sent and again without its quotes, as in "abc" and then the bare
    // abc. Both must count as the same tag.
    for (const std::string& known : {tag, tag.substr(1, tag.size() - 2)}) {
        EXPECT_EQ(client.Head("/content/a/patch.json", {{"If-None-Match", known}})->status, 304);
    }
    // The new content has the same length as the old one, so a tag made from the size alone would
    // not notice the change.
    Engine::WriteFile(Folder.Path() / "content/a/patch.json", "2");
    // The range lies beyond the one byte of the file. The server is expected to leave it aside and
    // send the whole new content.
    EXPECT_EQ(
        client.Get("/content/a/patch.json", httplib::Headers{{"If-None-Match", tag}, {"Range", "bytes=5-9"}})->body,
        "2");
    // These are a step upwards, the same step escaped, an absolute path, the link from above, a
    // folder instead of a file, and a name with a zero byte at its end. The last would name an
    // existing file if the path were cut at that byte.
    for (const std::string path :
         {"../content-secret", "%2e%2e/content-secret", "/etc/passwd", "link", "a", "a/patch.json%00"}) {
        const auto refused = client.Get("/content/" + path);
        // A proxy in front may turn down the worst by itself.
        const bool isProxied = GetParam() == ServerSetup::TwoProcesses;
        EXPECT_TRUE(refused->status == 404 || (isProxied && refused->status == 400)) << path;
    }
}

TEST_P(LocalServerTest, TheEventFilesComeFromTheCalendarTaggedAndAPlainFileOrABadCalendarGivesNoneOfIt) {
    const std::filesystem::path calendar = Folder.Path() / "content/events/calendar.json";
    // An event begins every 7 days and lasts 144 hours, which is 6 days, so there is a free day
    // between two of them. The object under "static" ends up at the top level of the published
    // file, where the version is looked for below.
    Engine::WriteFile(calendar, R"({"collect": {"file": "events_collect.json", "first_start": "05-01-2026",
                                    "period_days": 7, "duration_h": 144, "id": "keys_{0}", "entry": {"target": "keys"},
                                    "static": {"version": "1"}}})");
    Start();
    httplib::Client client(Url);
    const auto published = client.Get("/content/1.0.0.0/common/events_collect.json");
    ASSERT_EQ(published->status, 200);
    EXPECT_EQ(Json::Parse(published->body)["version"].AsString(), "1");
    EXPECT_FALSE(Json::Parse(published->body)["events"].Items().empty());
    const std::string tag = published->get_header_value("ETag");
    EXPECT_EQ(client.Head("/content/1.0.0.0/common/events_collect.json", {{"If-None-Match", tag}})->status, 304);
    // The first name belongs to no entry of this calendar, and the others are distorted forms of
    // paths that exist.
    for (const std::string path : {"1.0.0.0/common/events_strike5.json", "../events/calendar.json%00",
                                   "1.0.0.0/common/events_collect.json%00", "events_collect.json/.."}) {
        EXPECT_NE(client.Get("/content/" + path)->status, 200) << path;
    }

    // A real file at the same path takes the place of the generated one, to the letter and without
    // a restart.
    Engine::WriteFile(Folder.Path() / "content/1.0.0.0/common/events_collect.json", R"({"events": []})");
    EXPECT_EQ(client.Get("/content/1.0.0.0/common/events_collect.json")->body, R"({"events": []})");
    // The plain file has to go first, or it would be served and the broken calendar would never be
    // asked. The answer is then 404, as for a file that does not exist, and not an error of the
    // server.
    std::filesystem::remove(Folder.Path() / "content/1.0.0.0/common/events_collect.json");
    Engine::WriteFile(calendar, "{not json");
    EXPECT_EQ(client.Get("/content/2.0.0.0/common/events_collect.json")->status, 404);
}

TEST_P(LocalServerTest, BadCallsAreRefusedWithAReasonAndChangeNothing) {
    Start();
    const std::string owner = LogIn('a');
    const std::string other = LogIn('b');
    // Left open at the version on purpose: a case adds "-1}" or "7}" to complete it, and the case
    // that adds nothing sends broken JSON.
    const std::string update =
        "{entityId: '" + CreateSave(owner) + "', entityType: 'save', data: {level: 9}, version: ";
    // The third case names a version that the save does not have and is a conflict. The fifth
    // sends 3 << 20, or 3,145,728, spaces and is refused for its size. In the seventh SET is valid
    // and MUL is not, which makes the whole request fail.
    const std::tuple<std::string, std::string, std::string, int, int> cases[] = {
        {"entity/update", "", update + "-1}", 403, 40303},
        {"entity/update", other, update + "-1}", 403, 40003},
        {"entity/update", owner, update + "7}", 409, 40004},
        {"entity/update", owner, update, 400, 40001},
        {"entity/update", owner, std::string(3 << 20, ' '), 413, 40001},
        {"entity/drop", owner, "{}", 404, 40002},
        {"statistics/process", owner, "{statistics: {level: 'SET#5', helpCount: 'MUL#2'}}", 400, 40001},
        {"authentication/anonymous", "", "{anonymousId: '-1', mayCreate: true}", 400, 40001}};
    for (const auto& [operation, session, body, status, reason] : cases) {
        const Json reply = Post(operation, session, body);
        EXPECT_EQ(reply["status"].AsInt(), status) << body.substr(0, 100);
        EXPECT_EQ(reply["reason_code"].AsInt(), reason) << body.substr(0, 100);
    }
    EXPECT_EQ(ListSaves(owner).Items().at(0)["data"]["level"].AsInt(), 1);
    // The owner's save is readable by others, yet it does not turn up in their own list.
    EXPECT_EQ(ListSaves(other).Size(), 0);
    // An empty set of changes reads the current values. Level is still 0, so the valid SET#5 was
    // not applied beside the invalid change.
    EXPECT_EQ(Post("statistics/process", owner, "{statistics: {}}")["data"]["statistics"]["level"], Json(0));

    // The servers are stopped before their storage is read. Neither the session nor the anonymous
    // id of player 'a', which is 32 times that letter, may appear there as plain text.
    Servers.Stop();
    const std::string stored = Servers.ReadStored();
    EXPECT_EQ(stored.find(owner), std::string::npos);
    EXPECT_EQ(stored.find(std::string(32, 'a')), std::string::npos);
}

TEST_P(LocalServerTest, AnOutsideIdentityLogsInOnlyWithItsTokenAndShowsOnlyReadableEntities) {
    Start();
    const std::string owner = LogIn('a');
    const std::string other = LogIn('b');
    // Ends before the token, so the same beginning serves to attach the identity and to log in
    // with it.
    const std::string attach = "{authType: 'Facebook', externalId: 'fb-1', token: ";
    EXPECT_EQ(Post("identity/attach", owner, attach + "'secret'}")["data"]["identities"]["Facebook"], Json("fb-1"));
    Post("entity/create", owner, "{entityType: 'save', data: {level: 3}, acl: {other: 1}}");
    // This one is closed to others and must be missing from the search below.
    Post("entity/create", owner, "{entityType: 'save', data: {level: 4}, acl: {other: 0}}");

    // The identity already belongs to the first player, so the second cannot take it, and
    // attaching one without a token is an error. The last case has the right id and token under
    // another type, which shows that the type is a part of the identity.
    const std::tuple<std::string, std::string, std::string, int, int> refusals[] = {
        {"identity/attach", other, attach + "'mine'}", 409, 40212},
        {"identity/attach", other, "{authType: 'Facebook', externalId: 'fb-2'}", 400, 40001},
        {"authentication/external", "", attach + "'guess'}", 403, 40307},
        {"authentication/external", "", "{authType: 'Google', externalId: 'fb-1', token: 'secret'}", 403, 40206}};
    for (const auto& [operation, session, body, status, reason] : refusals) {
        const Json reply = Post(operation, session, body);
        EXPECT_EQ(reply["status"].AsInt(), status) << body;
        EXPECT_EQ(reply["reason_code"].AsInt(), reason) << body;
    }
    const Json logIn = Post("authentication/external", "", attach + "'secret'}")["data"];
    // Logging in from outside must lead to the profile that the anonymous id of player 'a' already
    // has, and not to a new one.
    EXPECT_EQ(logIn["profileId"],
              Post("authentication/anonymous", "",
                   Json::Object({{"anonymousId", std::string(32, 'a')}}).ToString())["data"]["profileId"]);
    const Json found = Post("script/run", other,
                            "{scriptName: 'entity/entity_get_external', scriptData: {externalId: 'fb-1', authType: "
                            "'Facebook', entityType: 'save'}}")["data"]["response"]["entities"];
    ASSERT_EQ(found.Size(), 1);
    EXPECT_EQ(found[0]["data"]["level"].AsInt(), 3);

    Servers.Stop();
    // The token is needed to check later log-ins, but it must not be stored in readable form.
    EXPECT_EQ(Servers.ReadStored().find("secret"), std::string::npos);
}

TEST_P(LocalServerTest, AcknowledgedWritesSurviveTheKillOfAServerMidTraffic) {
    std::unique_ptr<Testing::ServerProcess> alone;
    if (GetParam() == ServerSetup::TwoProcesses) {
        Start();
    } else {
        // With a single process the test needs a handle on it for the kill, so it starts one by
        // itself and points Url at it.
        alone = Servers.StartProcess();
        Url = alone->GetUrl();
    }
    const std::string session = LogIn('a');
    std::mutex mutex;
    std::vector<std::string> acknowledged;
    std::atomic<int> attempts = 0;
    {
        // The threads are joined at the end of this block, after the kill. From then on the list
        // of ids is complete and can be read without the lock.
        std::vector<std::jthread> writers;
        for (int index = 0; index < 16; ++index) {
            writers.emplace_back([&] {
                // The count is shared by the 16 writers. Test and increment are separate steps, so
                // the total may pass 800 by up to 15. Failed posts count as well, which lets the
                // loops end when the only server is dead.
                for (; attempts < 800; ++attempts) {
                    std::string id = CreateSave(session);
                    // Taken only after the reply, so the posts themselves overlap and the server
                    // gets them at the same time.
                    const std::lock_guard lock(mutex);
                    if (!id.empty()) {
                        acknowledged.push_back(std::move(id));
                    }
                }
            });
            // Posts with an invalid session are mixed in with the good ones. Their refusal must
            // neither let them through nor undo the writes next to them.
            writers.emplace_back([&] { EXPECT_EQ(CreateSave("refused in the same commit"), ""); });
        }
        // An id is stored before its attempt is counted, so with 200 attempts made the writes are
        // well under way and the kill falls amid the rest.
        while (attempts < 200) {
            std::this_thread::yield();
        }
        (alone ? *alone : *Servers.GetProcesses().front()).Kill();
    }
    // The killed server was the only one, so a new one has to open the same data before the saves
    // can be listed.
    if (alone) {
        Start();
    }
    std::set<std::string> listed;
    const Json saves = ListSaves(session);
    for (const Json& save : saves.Items()) {
        listed.insert(save["entityId"].AsString());
    }
    EXPECT_GE(acknowledged.size(), 200u);
    // Only this direction is checked. A save may be listed without having been acknowledged, since
    // the kill can come after the write and before the reply.
    for (const std::string& id : acknowledged) {
        EXPECT_TRUE(listed.contains(id)) << id;
    }
    if (GetParam() == ServerSetup::TwoProcesses) {
        // The other process went on serving: more was acknowledged than went to the killed one before its end.
        EXPECT_GT(acknowledged.size(), 600u);
    }
}

INSTANTIATE_TEST_SUITE_P(Setups, LocalServerTest,
                         testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres, ServerSetup::TwoProcesses),
                         [](const auto& setup) { return Testing::NameOf(setup.param); });

}  // namespace
}  // namespace Server
