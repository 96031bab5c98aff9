#include <atomic>
#include <thread>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include "engine/data/json.h"
#include "server/local_server.h"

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

    /// Every value changes, because the database skips the pages that stay the same.
    void Push() {
        const char next = _filler == '.' ? '!' : '.';
        std::ranges::replace(_update, std::exchange(_filler, next), next);
        Post("entity/update", _update);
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

/// Aim: 1,000 durable pushes a second, none lost.
void ServerSavePushes(benchmark::State& state) {
    // Beside the program, since the temporary folder may lie in memory, where durability costs nothing.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").replace_filename("bench-server-data");
    std::filesystem::remove_all(folder);
    const Server::LocalServer server({.DataDirectory = folder});
    std::atomic<int> pushed = 0;
    std::atomic<int> stored = 0;
    for ([[maybe_unused]] auto run : state) {
        const auto end = std::chrono::steady_clock::now() + PushingTime;
        std::vector<std::jthread> players;
        for (int number = 0; number < PushingClients; ++number) {
            players.emplace_back([&, number] {
                PushingPlayer player(server.GetUrl(), number);
                for (; std::chrono::steady_clock::now() < end; ++pushed) {
                    player.Push();
                }
                stored += player.CountStoredPushes();
            });
        }
    }
    state.counters["pushes"] = benchmark::Counter(stored, benchmark::Counter::kIsRate);
    state.counters["lost"] = pushed - stored;
}
BENCHMARK(ServerSavePushes)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
