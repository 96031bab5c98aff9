#include <csignal>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "engine/data/files.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"
#include "server/local_server.h"

namespace {

constexpr int DefaultPort = 8470;
constexpr int HighestPort = 65535;
constexpr size_t MinimumKeyBytes = 32;
constexpr std::string_view Usage =
    "usage: brassvale-server [--bind ADDRESS] [--port N] [--data-dir DIR] [--content-dir DIR]\n"
    "                        [--database sqlite:PATH|postgresql://...] [--max-connections N]\n"
    "                        [--store-key-file PATH] [--liveops-password-file PATH]\n"
    "                        [--operator-key-file PATH]";

/// Beside the program in a build folder, under share/games/ when installed.
std::filesystem::path FindContent() {
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path installed = folder / "../share/games/brassvale/content";
    return std::filesystem::exists(installed) ? installed : folder / "content";
}

/// A key kept in a file that only the server reads: the one that signs the store's receipts, which several servers
/// on one database must share, or the one with which the game's operators send mail.
std::string ReadKey(const std::filesystem::path& file, std::string_view what) {
    const std::optional<std::string> text = Engine::TryReadFile(file);
    const std::string key = text ? Engine::Trim(*text) : "";
    if (key.size() < MinimumKeyBytes) {
        throw std::invalid_argument("'" + file.string() + "' holds no " + std::string(what) +
                                    " of at least 32 characters");
    }
    return key;
}

/// The password that the game logs its players in to the live-ops service with; a server for the shipped game keeps
/// the shipped one, a server for a build of its own takes that build's.
std::string ReadLiveOpsPassword(const std::filesystem::path& file) {
    const std::optional<std::string> text = Engine::TryReadFile(file);
    const std::string password = text ? Engine::Trim(*text) : "";
    if (password.empty()) {
        throw std::invalid_argument("'" + file.string() + "' holds no live-ops password");
    }
    return password;
}

int ParsePort(const std::string& text) {
    const int port = Engine::ParseInt(text).value_or(-1);
    if (port < 0 || port > HighestPort) {
        throw std::invalid_argument("'" + text + "' is not a port");
    }
    return port;
}

int ParseConnections(const std::string& text) {
    const int count = Engine::ParseInt(text).value_or(0);
    if (count < 1) {
        throw std::invalid_argument("'" + text + "' is not a number of connections");
    }
    return count;
}

Server::ServerOptions ParseOptions(const std::vector<std::string>& arguments) {
    Server::ServerOptions options{
        .Port = DefaultPort, .DataDirectory = "brassvale-server-data", .ContentDirectory = FindContent()};
    for (size_t index = 0; index < arguments.size(); index += 2) {
        const std::string& name = arguments[index];
        const bool hasValue = index + 1 < arguments.size();
        if (hasValue && name == "--bind") {
            options.BindAddress = arguments[index + 1];
        } else if (hasValue && name == "--port") {
            options.Port = ParsePort(arguments[index + 1]);
        } else if (hasValue && name == "--data-dir") {
            options.DataDirectory = arguments[index + 1];
        } else if (hasValue && name == "--content-dir") {
            options.ContentDirectory = arguments[index + 1];
        } else if (hasValue && name == "--database") {
            options.Database = arguments[index + 1];
        } else if (hasValue && name == "--store-key-file") {
            options.StoreKey = ReadKey(arguments[index + 1], "store key");
        } else if (hasValue && name == "--liveops-password-file") {
            options.LiveOpsPassword = ReadLiveOpsPassword(arguments[index + 1]);
        } else if (hasValue && name == "--operator-key-file") {
            options.OperatorKey = ReadKey(arguments[index + 1], "operator key");
        } else if (hasValue && name == "--max-connections") {
            options.MaxConnections = ParseConnections(arguments[index + 1]);
        } else {
            throw std::invalid_argument("bad option '" + name + "'\n" + std::string(Usage));
        }
    }
    return options;
}

/// Each connected player holds a socket, and the usual soft limit of 1,024 would refuse the players past it.
void RaiseFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void ServeUntilInterrupted(const Server::ServerOptions& options) {
    RaiseFileLimit();
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const Server::LocalServer server(options);
    std::cout << "listening on " << server.GetUrl() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
}

}  // namespace

int main(int count, char** values) {
    const std::vector<std::string> arguments(values + 1, values + count);
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::cout << Usage << '\n';
        return 0;
    }
    try {
        ServeUntilInterrupted(ParseOptions(arguments));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "brassvale-server: " << error.what() << '\n';
        return 1;
    }
}
