#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Server {

struct ServerOptions {
    std::string BindAddress = "127.0.0.1";
    /// 0 takes any free port.
    int Port = 0;
    /// Holds the reports, and the database unless `Database` names another. It is made when missing.
    std::filesystem::path DataDirectory;
    /// "sqlite:PATH" or a "postgresql://" address; the data folder's "backend.db" when empty.
    std::string Database;
    /// Served under "/content/".
    std::filesystem::path ContentDirectory;
    /// How many requests are worked on at once.
    int ThreadCount = 64;
    /// Milliseconds since 1970, asked from the server's threads. The system's clock when empty.
    std::function<std::int64_t()> Clock;
    /// Makes ids and sessions repeatable, and therefore guessable. Only for scripted runs and tests.
    std::optional<std::uint64_t> Seed;
};

}  // namespace Server
