/*
 * Checks what the server keeps in its database and how servers share it: concurrent writes, a
 * schema newer than the server, two processes on one database, old tables brought up to date, and
 * events that wake waiting players. Some tests speak HTTP to started servers, while others use
 * Backend or Storage directly in the test's process, where tables can be made by hand. Two
 * operations defined here push an event, and one of them then refuses, so that the effect of a
 * rollback can be seen. Storage::Connect leaves the schema as it finds it, while Storage::Open
 * brings it up to date; the tests need both.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/data/sql/database.h"
#include "server/backend/backend.h"
#include "server/backend/operation.h"
#include "server/services/realtime.h"
#include "tests/server/postgres_cluster.h"
#include "tests/server/server_setups.h"
#include "tests/support/temporary_folder.h"

namespace Server {
namespace {

using Engine::Json;
using Testing::ServerSetup;

/// A chat line to oneself, such as the services to come will send.
Json SendEvent(const Call& call) {
    PushEvent(call, call.ProfileId, "chat", "line", call.Arguments["line"]);
    return Json::Object();
}
// Constructing this object during static initialisation makes the operation known by its name, so
// a Backend in this process can answer it. Nothing else refers to the variable.
const Operation sendEvent("test/send_event", SendEvent);

/// The same line, and then a refusal, which takes the event back.
Json SendEventThenRefuse(const Call& call) {
    // The event must be pushed before the throw. The refusal then rolls back a transaction that
    // already holds it, which is the case the wakeup test needs.
    SendEvent(call);
    throw Refusal(400, Reason::BadRequest, "Taken back");
}
const Operation sendEventThenRefuse("test/send_event_then_refuse", SendEventThenRefuse);

// Makes a new client for each call, so callers on several threads share no connection. A failed
// request or a body that is not JSON gives a default Json, and the caller's own check then fails.
Json Post(const std::string& url, const std::string& operation, const std::string& session, const Json& arguments) {
    const auto result = httplib::Client(url).Post("/backend/" + operation, {{"Authorization", "Bearer " + session}},
                                                  arguments.ToString(), "application/json");
    return result ? Json::TryParse(result->body).value_or(Json()) : Json();
}

// The letter repeated 32 times is the anonymous id, so a letter stands for one player on one
// database. The first login creates the player.
std::string LogIn(const std::string& url, char player) {
    const Json arguments = Json::Object({{"anonymousId", std::string(32, player)}, {"mayCreate", true}});
    return Post(url, "authentication/anonymous", "", arguments)["data"]["sessionId"].AsString();
}

class ServerStorageTest : public testing::TestWithParam<ServerSetup> {
protected:
    void SetUp() override {
        Servers.Start({.DataDirectory = Folder.Path() / "data", .ThreadCount = 16});
        Url = Servers.GetUrl();
    }

    // The folder is declared before the servers, which take its path and must be gone before it is
    // removed.
    Testing::TemporaryFolder Folder;
    Testing::ServerSet Servers{GetParam(), Folder.Path()};
    std::string Url;
};

TEST_P(ServerStorageTest, ConcurrentCallsOnOnePlayerLoseNoUpdateAndPassOneVersionCheck) {
    const std::string session = LogIn(Url, 'a');
    const Json create =
        Json::Object({{"entityType", "save"}, {"data", Json::Object()}, {"acl", Json::Object({{"other", 0}})}});
    const std::string entity = Post(Url, "entity/create", session, create)["data"]["entityId"].AsString();
    // "INC#1" asks the server to add one to the stored value, so the adding happens on the server.
    // A client that read the value and wrote it back would lose updates by itself and prove
    // nothing.
    const Json increment = Json::Object({{"statistics", Json::Object({{"helpCount", "INC#1"}})}});
    // All the updates name version 1, the one the entity has after its creation. The first to get
    // through raises it to 2, and the others no longer match.
    const Json update = Json::Object(
        {{"entityId", entity}, {"entityType", "save"}, {"version", 1}, {"data", Json::Object({{"level", 2}})}});
    std::atomic<int> updated = 0;
    std::atomic<int> refused = 0;
    {
        // The threads join when this vector is destroyed at the end of the block, so the counters
        // and the stored values below are read after the last call has ended. What the lambdas
        // hold by reference is declared outside the block and outlives them.
        std::vector<std::jthread> callers;
        for (int index = 0; index < 12; ++index) {
            callers.emplace_back([&] {
                for (int count = 0; count < 5; ++count) {
                    EXPECT_EQ(Post(Url, "statistics/process", session, increment)["status"].AsInt(), 200);
                }
            });
            callers.emplace_back([&] {
                const int status = Post(Url, "entity/update", session, update)["status"].AsInt();
                // Each thread counts once, and any status but 200 goes to the refused. Twelve
                // updates must therefore split into 1 and 11.
                ++(status == 200 ? updated : refused);
            });
        }
    }
    // An empty set of statistics changes nothing and is sent to read the present values. Twelve
    // threads with five increments each make 60; a smaller number would mean that two calls read
    // the same old value.
    const Json nothing = Json::Object({{"statistics", Json::Object()}});
    EXPECT_EQ(Post(Url, "statistics/process", session, nothing)["data"]["statistics"]["helpCount"].AsInt(), 60);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(refused, 11);
    const Json list = Json::Object({{"entityType", "save"}});
    EXPECT_EQ(Post(Url, "entity/list", session, list)["data"]["entities"].Items().at(0)["version"].AsInt(), 2);
}

TEST_P(ServerStorageTest, AServerRefusesADatabaseThatANewerOneMigrated) {
    // The server has made its tables by now. It is stopped so that the test can alter them and
    // start a server on them again.
    Servers.Stop();
    // SQLite lets only one process at a time open the file.
    const auto change = [&](const std::function<void(Transaction&)>& work) {
        // The storage is a temporary, so it is closed again at the end of this statement, before a
        // server is started. Connect does not check the versions: the second round opens a
        // database that the first one left at version 99.
        Storage::Connect({.DataDirectory = Folder.Path() / "data", .Database = Servers.GetDatabase()})->Transact(work);
    };
    // Two signs of a newer server: a known part with a version that is too high, and a part this
    // server does not know. In the second case 'entities' is also set back to 1, so there is a
    // migration waiting that must not be run.
    for (const SqlText newer : {SqlText("UPDATE schema_versions SET version = 99 WHERE part = 'entities'"),
                                SqlText("UPDATE schema_versions SET version = 1 WHERE part = 'entities'; "
                                        "INSERT INTO schema_versions VALUES ('expeditions', 1)")}) {
        change([&](Transaction& store) {
            store.RunScript("DELETE FROM schema_versions WHERE part = 'expeditions'");
            store.RunScript(newer);
        });
        // Turns the expected exception into a null pointer, so the loop can go on to its second
        // case. A server that does start gives a pointer and fails the check below, and an
        // exception of another type is not caught here.
        const std::unique_ptr<Testing::ServerProcess> server = [&] {
            try {
                return Servers.StartProcess();
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("The database was made by a newer server"));
                return std::unique_ptr<Testing::ServerProcess>();
            }
        }();
        EXPECT_EQ(server, nullptr);
    }
    // Nothing was migrated on the way.
    change([](Transaction& store) {
        auto row = store.Query("SELECT version FROM schema_versions WHERE part = 'entities'");
        EXPECT_TRUE(row.Next());
        // The second round left 1 here. A server that migrated part by part and met the unknown
        // part later would have raised this number before it refused.
        EXPECT_EQ(row.Integer(0), 1);
    });
}

INSTANTIATE_TEST_SUITE_P(Setups, ServerStorageTest,
                         testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres, ServerSetup::TwoProcesses),
                         [](const auto& setup) { return Testing::NameOf(setup.param); });

TEST(ServerProcessesTest, ASessionAndAWriteMadeOnOneProcessServeOnTheOther) {
    const Testing::TemporaryFolder folder;
    const std::string database = Testing::PostgresCluster::Get().NewDatabase();
    // The two servers have folders of their own and share only the database, so whatever one knows
    // of the other's work has come through it.
    const Testing::ServerProcess first(folder.Path() / "first", database);
    const Testing::ServerProcess second(folder.Path() / "second", database);
    const std::string session = LogIn(first.GetUrl(), 'a');
    const Json create = Json::Object(
        {{"entityType", "save"}, {"data", Json::Object({{"level", 7}})}, {"acl", Json::Object({{"other", 0}})}});
    // The session was made on the first server and is used on the second. The entity then goes the
    // other way, written on the second and read on the first.
    EXPECT_EQ(Post(second.GetUrl(), "entity/create", session, create)["status"].AsInt(), 200);
    const Json list = Json::Object({{"entityType", "save"}});
    EXPECT_EQ(
        Post(first.GetUrl(), "entity/list", session, list)["data"]["entities"].Items().at(0)["data"]["level"].AsInt(),
        7);
}

// A server for a build of its own logs that build's players in to the live-ops service with the password of its file,
// and no longer with the shipped one.
TEST(ServerProcessesTest, TheLiveOpsPasswordOfAFileReplacesTheShippedOne) {
    const Testing::TemporaryFolder folder;
    // The file ends with a newline, but the login below succeeds without one, so the line end is
    // not part of the password.
    Engine::WriteFile(folder.Path() / "liveops.password", "lantern-ledger-9\n");
    const Testing::ServerProcess server(folder.Path() / "data", "",
                                        {"--liveops-password-file", (folder.Path() / "liveops.password").string()});
    const Json player = Json::Object({{"anonymousId", std::string(32, 'l')}, {"mayCreate", true}});
    const std::string profileId =
        Post(server.GetUrl(), "authentication/anonymous", "", player)["data"]["profileId"].AsString();
    ASSERT_FALSE(profileId.empty());
    // Default options are the source of the shipped game id, public key and password, so the test
    // follows them if they change.
    const ServerOptions shipped;
    const auto logIn = [&](const std::string& password) {
        const Json arguments = Json::Object({{"gameId", shipped.LiveOpsGameId},
                                             {"publicKey", shipped.LiveOpsPublicKey},
                                             {"name", profileId},
                                             {"password", password}});
        return Post(server.GetUrl(), "liveops/authenticate", "", arguments)["status"].AsInt();
    };
    EXPECT_EQ(logIn(shipped.LiveOpsPassword), 403);
    EXPECT_EQ(logIn("lantern-ledger-9"), 200);
}

/// Backends in the test's process, two of them on PostgreSQL as two processes would be.
class EventWakeupsTest : public testing::TestWithParam<ServerSetup> {
protected:
    EventWakeupsTest() {
        // Both backends get the same options and so the same database. On PostgreSQL each test has
        // a new one, so no events of another test are in it.
        const ServerOptions options{
            .DataDirectory = Folder.Path() / "data",
            .Database = GetParam() == ServerSetup::Sqlite ? "" : Testing::PostgresCluster::Get().NewDatabase()};
        Sending.emplace(options);
        if (GetParam() == ServerSetup::Sqlite) {
            // With SQLite one backend both sends and holds, as only one process at a time opens
            // the file.
            Holding = &*Sending;
        } else {
            // The second backend takes the part of the other process. It listens while the first
            // one sends, so a wakeup has to travel through the database.
            Holding = &Other.emplace(options);
        }
        // The callback can run on a thread of the backend, so Heard is changed under the mutex
        // that the test also takes to read it. Ids are added in the order they are heard.
        Holding->GetEventWakeups().Listen([this](std::span<const std::string> profileIds) {
            const std::lock_guard lock(Mutex);
            Heard.insert(Heard.end(), profileIds.begin(), profileIds.end());
            Woken.notify_all();
        });
    }

    Json Call(Backend& backend, const std::string& operation, const std::string& session, const Json& arguments) {
        return Json::Parse(backend.Answer(operation, session, arguments.ToString()).Body);
    }

    Testing::TemporaryFolder Folder;
    std::optional<Backend> Sending;
    std::optional<Backend> Other;
    // Points at one of the two backends above and owns nothing.
    Backend* Holding = nullptr;
    std::mutex Mutex;
    std::condition_variable Woken;
    std::vector<std::string> Heard;
};

TEST_P(EventWakeupsTest, ACommittedEventWakesTheHoldingSideAndATakenBackOneDoesNot) {
    const Json logIn = Call(*Sending, "authentication/anonymous", "",
                            Json::Object({{"anonymousId", std::string(32, 'a')}, {"mayCreate", true}}))["data"];
    const std::string session = logIn["sessionId"].AsString();
    // Taken before anything is sent, so the poll at the end answers just what this test added.
    const Json cursor = Call(*Holding, "realtime/poll", session, Json::Object())["data"]["cursor"];
    const Json line = Json::Object({{"line", "Hello"}});
    // The refused event goes first. If its wakeup got out, it would be heard as well as that of
    // the kept event.
    EXPECT_EQ(Call(*Sending, "test/send_event_then_refuse", session, line)["status"].AsInt(), 400);
    EXPECT_EQ(Call(*Sending, "test/send_event", session, line)["status"].AsInt(), 200);
    {
        std::unique_lock lock(Mutex);
        // The condition is tested before waiting, so a wakeup that came before this line is not
        // missed. The ten seconds bound the wait if none comes.
        ASSERT_TRUE(Woken.wait_for(lock, std::chrono::seconds(10), [this] { return !Heard.empty(); }));
        // Only once the commit is through, and only for the one that was kept.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_THAT(Heard, testing::ElementsAre(logIn["profileId"].AsString()));
    }
    const Json events = Call(*Holding, "realtime/poll", session, Json::Object({{"after", cursor}}))["data"]["events"];
    // The poll is made on the holding side. One event means that the refused one left no row
    // behind either.
    ASSERT_EQ(events.Size(), 1);
    EXPECT_EQ(events.Items().at(0)["data"].AsString(), "Hello");
}

INSTANTIATE_TEST_SUITE_P(Engines, EventWakeupsTest, testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres),
                         [](const auto& setup) { return Testing::NameOf(setup.param); });

TEST(ServerMigrationTest, ADatabaseOfTheServerBeforeVersionsKeepsItsRowsAndTheirOrder) {
    const Testing::TemporaryFolder folder;
    {
        // The block closes this database before the storage opens the same file.
        Engine::Database old(folder.Path() / "backend.db");
        // The old tables have no ordinal column, and there is no table of versions. The rows go in
        // against the order of their keys, 'z' before 'a' and 'Google' before 'Facebook', so a
        // migration that numbered them by key would give the reverse of what is expected below.
        old.RunScript(R"(
            CREATE TABLE entities (
                id TEXT PRIMARY KEY, owner_id TEXT NOT NULL, type TEXT NOT NULL, other_access INTEGER NOT NULL,
                version INTEGER NOT NULL, created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, data TEXT NOT NULL);
            CREATE INDEX entities_by_owner ON entities (owner_id, type);
            INSERT INTO entities VALUES ('z', 'p', 'save', 0, 3, 1, 2, '{"level": 1}');
            INSERT INTO entities VALUES ('a', 'p', 'save', 0, 1, 1, 2, '{"level": 2}');
            CREATE TABLE identities (
                type TEXT NOT NULL, external_id TEXT NOT NULL, profile_id TEXT NOT NULL, token_hash TEXT NOT NULL,
                PRIMARY KEY (type, external_id));
            INSERT INTO identities VALUES ('Google', 'g', 'p', '');
            INSERT INTO identities VALUES ('Facebook', 'f', 'p', ''))");
    }
    const auto storage = Storage::Open({.Database = "sqlite:" + (folder.Path() / "backend.db").string()});
    storage->Transact([](Transaction& store) {
        std::vector<std::string> order;
        for (auto rows = store.Query("SELECT id, version FROM entities ORDER BY ordinal"); rows.Next();) {
            // Joins id and version, so "z3" shows both that the row kept its place and that its
            // version was not reset.
            order.push_back(rows.Text(0) + std::to_string(rows.Integer(1)));
        }
        for (auto rows = store.Query("SELECT type FROM identities ORDER BY ordinal"); rows.Next();) {
            order.push_back(rows.Text(0));
        }
        EXPECT_THAT(order, testing::ElementsAre("z3", "a1", "Google", "Facebook"));
        auto versions = store.Query("SELECT version FROM schema_versions WHERE part = 'entities'");
        EXPECT_TRUE(versions.Next());
        EXPECT_EQ(versions.Integer(0), 2);
    });
}

/// A database whose events were stored with one row for each player, as they were before the players had a table.
class EventsMigrationTest : public testing::TestWithParam<ServerSetup> {
protected:
    void StoreOldEvents() const {
        // Connect is used because Open would make the current tables, and the old ones could then
        // not be created by hand.
        Storage::Connect(Options)->TransactAlone([](Transaction& store) {
            // The two engines write a self-numbering key differently. The rest of the script is
            // the same for both.
            const bool isSqlite = store.GetDialect() == Dialect::Sqlite;
            store.RunScript(isSqlite ? SqlText(R"(
                CREATE TABLE events (
                    id INTEGER PRIMARY KEY AUTOINCREMENT, profile_id TEXT NOT NULL, sent_at INTEGER NOT NULL,
                    body TEXT NOT NULL))")
                                     : SqlText(R"(
                CREATE TABLE events (
                    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, profile_id TEXT NOT NULL,
                    sent_at BIGINT NOT NULL, body TEXT NOT NULL))"));
            store.RunScript(R"(
                CREATE INDEX events_by_player ON events (profile_id, id);
                CREATE INDEX events_by_age ON events (sent_at);
                CREATE TABLE schema_versions (part TEXT PRIMARY KEY, version BIGINT NOT NULL);
                INSERT INTO schema_versions VALUES ('events', 2))");
            // On either engine the rows get the ids 1, 2 and 3 in this order, so p has events 1
            // and 3 and q has event 2. The test's cursors rest on these numbers.
            for (const auto& [player, body] :
                 {std::pair{"p", R"({"n":1})"}, {"q", R"({"n":2})"}, {"p", R"({"n":3})"}}) {
                store.Run("INSERT INTO events (profile_id, sent_at, body) VALUES (?, ?, ?)", player, Now, body);
            }
        });
    }

    // Puts the bodies together in the order found, so one comparison checks their number, order
    // and content.
    static std::string BodiesOf(const FoundEvents& found) {
        std::string bodies;
        for (const std::string& event : found.Events) {
            bodies += event;
        }
        return bodies;
    }

    static constexpr std::int64_t Now = 1'000'000'000'000;
    Testing::TemporaryFolder Folder;
    // Uses Folder in its initialiser, so it must stay declared after it.
    ServerOptions Options{
        .DataDirectory = Folder.Path(),
        .Database = GetParam() == ServerSetup::Sqlite ? "" : Testing::PostgresCluster::Get().NewDatabase()};
};

TEST_P(EventsMigrationTest, StoredEventsReachTheirPlayersOnceAndNewOnesComeAfterThem) {
    StoreOldEvents();
    const auto storage = Storage::Open(Options);
    storage->Transact([](Transaction& store) {
        // Starting after 0 asks for all stored events. The answers come in the order of the polls,
        // p first.
        const EventCursor polls[] = {{.ProfileId = "p", .After = 0}, {.ProfileId = "q", .After = 0}};
        const std::vector<FoundEvents> answers = ReadEvents(store, polls);
        EXPECT_EQ(BodiesOf(answers.at(0)), R"({"n":1}{"n":3})");
        EXPECT_EQ(BodiesOf(answers.at(1)), R"({"n":2})");
        // The cursor is the id of the last event found, so the migration has kept the old ids.
        EXPECT_EQ(answers.at(0).Cursor, 3);
    });
    storage->Transact([&](Transaction& store) {
        std::vector<std::string> woken;
        const Json arguments = Json::Object();
        // The call is put together by hand, without a backend around it. PushEvents writes through
        // Store and adds the players to be woken to the vector given as Woken.
        const Call call{.Store = store, .Options = Options, .Arguments = arguments, .Now = Now, .Woken = woken};
        // A player named twice has the event once.
        const std::vector<std::string> players = {"q", "p", "q"};
        PushEvents(call, players, "chat", "line", "new");
        // Both players ask from 3 on, past every old event. The new one must get a higher id: if
        // numbering began again at 1, it would lie behind the cursor and not be found.
        const EventCursor polls[] = {{.ProfileId = "p", .After = 3}, {.ProfileId = "q", .After = 3}};
        for (const FoundEvents& answer : ReadEvents(store, polls)) {
            EXPECT_EQ(BodiesOf(answer), R"({"service":"chat","operation":"line","data":"new"})");
            // Both players see the same id 4, so the event has one id for all who receive it and
            // not one for each player.
            EXPECT_EQ(answer.Cursor, 4);
        }
        // Players are listed in the order they were first named, and the second "q" adds nothing.
        EXPECT_THAT(woken, testing::ElementsAre("q", "p"));
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, EventsMigrationTest, testing::Values(ServerSetup::Sqlite, ServerSetup::Postgres),
                         [](const auto& setup) { return Testing::NameOf(setup.param); });

}  // namespace
}  // namespace Server
