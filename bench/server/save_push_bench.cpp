#include <atomic>
#include <thread>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "engine/data/json.h"
#include "server/local_server.h"
#include "tests/server/postgres_cluster.h"

namespace {

using Engine::Json;

constexpr int PushingClients = 64;
constexpr std::chrono::seconds PushingTime(3);

/// A player who has logged in and has a cloud save of about 50 KB.
class PushingPlayer {
public:
    PushingPlayer(const std::string& url, int number) : _client(url) {
        _client.set_tcp_nodelay(true);
        const Json logIn =
            Json::Object({{"anonymousId", std::string(32, 'p') + std::to_string(number)}, {"mayCreate", true}});
        _client.set_bearer_token_auth(Post("authentication/anonymous", logIn.ToString())["sessionId"].AsString());
        const Json created = Post("entity/create", "{entityType: 'save_data', data: {}, acl: {other: 1}}");
        Json save;
        for (int key = 0; key < 200; ++key) {
            save["value_" + std::to_string(key)] = std::string(240, '.');
        }
        _update = Json::Object(
                      {{"entityId", created["entityId"]}, {"entityType", "save_data"}, {"version", -1}, {"data", save}})
                      .ToString();
    }

    /// Every value changes, because the database skips the pages that stay the same. True once it is durable.
    bool Push() {
        const char next = _filler == '.' ? '!' : '.';
        std::ranges::replace(_update, std::exchange(_filler, next), next);
        return Post("entity/update", _update).Contains("version");
    }

    int CountStoredPushes() {
        return Post("entity/list", "{entityType: 'save_data'}")["entities"].Items().at(0)["version"].AsInt() - 1;
    }

private:
    Json Post(const std::string& operation, const std::string& body) {
        const auto result = _client.Post("/backend/" + operation, body, "application/json");
        return result ? Json::Parse(result->body).Get("data") : Json();
    }

    httplib::Client _client;
    std::string _update;
    char _filler = '.';
};

/// Beside the program, since the temporary folder may lie in memory, where durability costs nothing.
std::filesystem::path MakeFolderBesideProgram(const std::string& name) {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

/// Aim: 1,000 durable pushes a second, none lost: every acknowledged push is read back.
void MeasureSavePushes(benchmark::State& state, const Server::ServerOptions& options) {
    const Server::LocalServer server(options);
    std::atomic<int> acknowledged = 0;
    std::atomic<int> failed = 0;
    std::atomic<int> stored = 0;
    for ([[maybe_unused]] auto run : state) {
        const auto end = std::chrono::steady_clock::now() + PushingTime;
        std::vector<std::jthread> players;
        for (int number = 0; number < PushingClients; ++number) {
            players.emplace_back([&, number] {
                PushingPlayer player(server.GetUrl(), number);
                while (std::chrono::steady_clock::now() < end) {
                    ++(player.Push() ? acknowledged : failed);
                }
                stored += player.CountStoredPushes();
            });
        }
    }
    state.counters["pushes"] = benchmark::Counter(acknowledged, benchmark::Counter::kIsRate);
    state.counters["failed"] = failed.load();
    state.counters["lost"] = acknowledged - stored;
}

void SqliteSavePushes(benchmark::State& state) {
    MeasureSavePushes(state, {.DataDirectory = MakeFolderBesideProgram("bench-server-data")});
}
BENCHMARK(SqliteSavePushes)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// A PostgreSQL server of the benchmark's own, which waits for the disk at every commit as a real one would.
void PostgresSavePushes(benchmark::State& state) {
    const std::filesystem::path folder = MakeFolderBesideProgram("bench-postgres");
    Testing::PostgresCluster cluster(folder, true);
    MeasureSavePushes(state, {.DataDirectory = folder / "server", .Database = cluster.NewDatabase()});
}
BENCHMARK(PostgresSavePushes)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
