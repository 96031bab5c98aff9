#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <mutex>
#include <thread>

#include <benchmark/benchmark.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/resource.h>

#include "engine/data/json.h"
#include "server/backend/operation.h"
#include "server/local_server.h"
#include "server/services/realtime.h"
#include "tests/server/postgres_cluster.h"

// Players of the real-time channel over loopback, each on a connection of its own that holds a poll, as the game
// does. They all run on one thread of the measuring process, so that they cost the server what players would.

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using Engine::Json;

constexpr int IdlePlayers = 10'000;
constexpr auto IdleTime = std::chrono::seconds(30);
constexpr int ReachedPlayers = 1'000;
constexpr int Broadcasts = 100;
/// Players who log in at once, as many as the server has workers.
constexpr int LogInsAtOnce = 64;

/// Sends one event to each of the players, in one call.
const Server::Script broadcast("bench/broadcast", [](const Server::Call& call) {
    std::vector<std::string> players;
    for (const Json& player : call.Arguments["to"].Items()) {
        players.push_back(player.AsString());
    }
    Server::PushEvents(call, players, "chat", "INCOMING", call.RequireInteger("round"));
    return Json::Object();
});

void RaiseFileLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// One connection, one call at a time, kept alive between them.
class Player : public std::enable_shared_from_this<Player> {
public:
    using Heard = std::function<void(Player& player, const Json& data)>;

    Player(asio::io_context& network, tcp::endpoint server, std::string name)
        : _socket(network), _server(server), _name(std::move(name)) {}

    /// Logs in, then polls for as long as the network runs; `connected` hears the first poll's answer, `heard` every
    /// later one.
    void Start(std::function<void()> connected, Heard heard) {
        _connected = std::move(connected);
        _heard = std::move(heard);
        _socket.async_connect(_server, [self = shared_from_this()](beast::error_code error) {
            if (!error) {
                self->LogIn();
            }
        });
    }

    const std::string& GetProfileId() const { return _profileId; }

private:
    void LogIn() {
        const Json arguments = Json::Object({{"anonymousId", _name}, {"mayCreate", true}});
        Call("authentication/anonymous", arguments, [this](const Json& data) {
            _session = data["sessionId"].AsString();
            _profileId = data["profileId"].AsString();
            Call("realtime/poll", Json::Object(), [this](const Json& first) {
                _cursor = first["cursor"].AsInt64();
                std::exchange(_connected, {})();
                Poll();
            });
        });
    }

    void Poll() {
        Call("realtime/poll", Json::Object({{"after", _cursor}}), [this](const Json& data) {
            _cursor = data["cursor"].AsInt64();
            _heard(*this, data);
            Poll();
        });
    }

    void Call(const std::string& operation, const Json& arguments, std::function<void(const Json& data)> then) {
        _request = {http::verb::post, "/backend/" + operation, 11};
        _request.set(http::field::host, "localhost");
        _request.set(http::field::authorization, "Bearer " + _session);
        _request.body() = arguments.ToString();
        _request.prepare_payload();
        _then = std::move(then);
        http::async_write(_socket, _request, [self = shared_from_this()](beast::error_code error, size_t) {
            if (!error) {
                self->ReadAnswer();
            }
        });
    }

    void ReadAnswer() {
        _response = {};
        http::async_read(_socket, _buffer, _response, [self = shared_from_this()](beast::error_code error, size_t) {
            if (!error) {
                // Taken out, since the next call replaces it.
                const auto then = std::exchange(self->_then, {});
                then(Json::Parse(self->_response.body())["data"]);
            }
        });
    }

    tcp::socket _socket;
    tcp::endpoint _server;
    std::string _name;
    std::string _session;
    std::string _profileId;
    std::int64_t _cursor = 0;
    beast::flat_buffer _buffer;
    http::request<http::string_body> _request;
    http::response<http::string_body> _response;
    std::function<void(const Json& data)> _then;
    std::function<void()> _connected;
    Heard _heard;
};

tcp::endpoint EndpointOf(const std::string& url) {
    const size_t colon = url.rfind(':');
    return {asio::ip::make_address(url.substr(7, colon - 7)),
            static_cast<std::uint16_t>(std::stoi(url.substr(colon + 1)))};
}

/// Connects the players a few at a time, and returns once all of them hold a poll.
std::vector<std::shared_ptr<Player>> ConnectPlayers(asio::io_context& network, const std::string& url, int count,
                                                    const Player::Heard& heard) {
    std::vector<std::shared_ptr<Player>> players;
    for (int number = 0; number < count; ++number) {
        players.push_back(std::make_shared<Player>(network, EndpointOf(url), fmt::format("{:032}", number)));
    }
    int started = 0;
    int connected = 0;
    std::function<void()> startNext = [&] {
        if (started < count) {
            players[started++]->Start(
                [&] {
                    ++connected;
                    startNext();
                },
                heard);
        }
    };
    for (int index = 0; index < LogInsAtOnce; ++index) {
        startNext();
    }
    while (connected < count) {
        network.run_one();
    }
    return players;
}

/// Seconds of processor time that the process has used.
double ReadProcessorSeconds(int process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int index = 0; index < 11; ++index) {
        fields >> field;
    }
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ReadResidentMegabytes(int process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

std::filesystem::path PrepareDataFolder(const std::string& name) {
    // Beside the program, since the temporary folder may lie in memory, where durability costs nothing.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    std::filesystem::remove_all(folder);
    return folder;
}

/// The server program on its own, so that what it costs is told apart from its players.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& folder) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brassvale-server");
        const std::string command =
            "echo $$; exec '" + program.string() + "' --port 0 --data-dir '" + folder.string() + "'";
        _output = popen(command.c_str(), "r");
        char url[100] = {};
        if (std::fscanf(_output, "%d listening on %99s", &_process, url) != 2) {
            throw std::runtime_error("The server did not start");
        }
        _url = url;
    }
    ~ServerProcess() {
        kill(_process, SIGTERM);
        pclose(_output);
    }

    int GetProcess() const { return _process; }
    const std::string& GetUrl() const { return _url; }

private:
    FILE* _output = nullptr;
    int _process = 0;
    std::string _url;
};

/// 10,000 players who hold a poll each and hear nothing: the server's memory and processor over 30 seconds.
void RealtimeIdlePlayers(benchmark::State& state) {
    RaiseFileLimit();
    const ServerProcess server(PrepareDataFolder("bench-idle-data"));
    asio::io_context network;
    const double emptyMegabytes = ReadResidentMegabytes(server.GetProcess());
    int answers = 0;
    const auto players =
        ConnectPlayers(network, server.GetUrl(), IdlePlayers, [&](Player&, const Json&) { ++answers; });
    for ([[maybe_unused]] auto run : state) {
        const double startSeconds = ReadProcessorSeconds(server.GetProcess());
        network.run_for(IdleTime);
        state.counters["server_cpu_percent"] = 100 * (ReadProcessorSeconds(server.GetProcess()) - startSeconds) /
                                               std::chrono::duration<double>(IdleTime).count();
    }
    const double megabytes = ReadResidentMegabytes(server.GetProcess());
    state.counters["players"] = static_cast<double>(players.size());
    state.counters["server_rss_mb"] = megabytes;
    state.counters["kb_per_player"] = (megabytes - emptyMegabytes) * 1024 / IdlePlayers;
    state.counters["answers"] = answers;
}
BENCHMARK(RealtimeIdlePlayers)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size()))));
}

/// An event to each of 1,000 players in one call: milliseconds from the call until the last player has it. The players
/// answer on as many threads as the benchmark's argument tells: on one, the last waits behind the others' reading of
/// their answers, as a thousand players on machines of their own would not.
void MeasureEventToManyPlayers(benchmark::State& state, const Server::ServerOptions& options) {
    RaiseFileLimit();
    const Server::LocalServer server(options);
    asio::io_context network;
    std::atomic<int> round = -1;
    std::atomic<int> reached = 0;
    Clock::time_point sentAt;
    std::vector<double> lastMilliseconds;
    std::vector<double> storedMilliseconds;
    std::mutex heardMutex;
    std::vector<double> eachMilliseconds;
    const auto players = ConnectPlayers(network, server.GetUrl(), ReachedPlayers, [&](Player&, const Json& data) {
        for (const Json& event : data["events"].Items()) {
            if (event["data"].AsInt() == round) {
                const std::lock_guard lock(heardMutex);
                eachMilliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sentAt).count());
                ++reached;
            }
        }
    });
    Json everyone = Json::Array();
    for (const auto& player : players) {
        everyone.Add(player->GetProfileId());
    }
    httplib::Client sender(server.GetUrl());
    const std::string session =
        Json::Parse(sender
                        .Post("/backend/authentication/anonymous",
                              R"({"anonymousId": "sender-of-the-broadcasts-000000000", "mayCreate": true})",
                              "application/json")
                        ->body)["data"]["sessionId"]
            .AsString();
    const auto working = asio::make_work_guard(network);
    std::vector<std::jthread> answering;
    for (std::int64_t index = 0; index < state.range(0); ++index) {
        answering.emplace_back([&] { network.run(); });
    }
    for ([[maybe_unused]] auto run : state) {
        for (round = 0; round < Broadcasts; ++round) {
            // Sent once every player holds a poll again, as players who are connected do between two events.
            while (server.CountHeldPolls() < ReachedPlayers) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            reached = 0;
            const Json call = Json::Object({{"scriptName", "bench/broadcast"},
                                            {"scriptData", Json::Object({{"to", everyone}, {"round", round.load()}})}});
            {
                const std::lock_guard lock(heardMutex);
                sentAt = Clock::now();
            }
            sender.Post("/backend/script/run", {{"Authorization", "Bearer " + session}}, call.ToString(),
                        "application/json");
            storedMilliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sentAt).count());
            while (reached < ReachedPlayers) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            const std::lock_guard lock(heardMutex);
            lastMilliseconds.push_back(eachMilliseconds.back());
        }
    }
    network.stop();
    state.counters["players"] = static_cast<double>(players.size());
    state.counters["last_p50_ms"] = Percentile(lastMilliseconds, 0.5);
    state.counters["last_p90_ms"] = Percentile(lastMilliseconds, 0.9);
    state.counters["last_p99_ms"] = Percentile(lastMilliseconds, 0.99);
    state.counters["each_p99_ms"] = Percentile(eachMilliseconds, 0.99);
    // Until the call that sends is answered: its events are durable and the players woken.
    state.counters["stored_p50_ms"] = Percentile(storedMilliseconds, 0.5);
}

void RealtimeEventToManyPlayers(benchmark::State& state) {
    MeasureEventToManyPlayers(state, {.DataDirectory = PrepareDataFolder("bench-reach-data")});
}
BENCHMARK(RealtimeEventToManyPlayers)
    ->ArgName("player_threads")
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

/// The same on a PostgreSQL server of the benchmark's own, which waits for the disk at every commit.
void PostgresEventToManyPlayers(benchmark::State& state) {
    const std::filesystem::path folder = PrepareDataFolder("bench-reach-postgres");
    std::filesystem::create_directories(folder);
    Testing::PostgresCluster cluster(folder, true);
    MeasureEventToManyPlayers(state, {.DataDirectory = folder / "server", .Database = cluster.NewDatabase()});
}
BENCHMARK(PostgresEventToManyPlayers)
    ->ArgName("player_threads")
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

}  // namespace
