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
    /// How many requests are worked on at once. A held poll of the real-time channel is not worked on.
    int ThreadCount = 64;
    /// How many connections are served at once; those past it wait to be accepted until one closes. 0 takes as many
    /// as the limit of open files leaves, beside those that the database and the served files need.
    int MaxConnections = 0;
    /// How long the real-time channel holds a poll that finds no event. 0 answers every poll at once, as a scripted
    /// run needs, whose requests to a server in its own process complete one at a time within the frame.
    int ChannelHoldSeconds = 25;
    /// Milliseconds since 1970, asked from the server's threads. The system's clock when empty.
    std::function<std::int64_t()> Clock;
    /// Signs the store's receipts; empty takes the data folder's own. Never sent, logged or stored in the database.
    std::string StoreKey;
    /// How long a payment that the player chose to complete later waits before it is paid.
    int StorePendingSeconds = 20;
    /// The live-ops service's log-in: the game's id and public key, which every build carries, and the password that
    /// the game logs its players in with. The password is never sent back or logged.
    std::string LiveOpsGameId = "00000000-0000-0000-0000-000000000000";
    std::string LiveOpsPublicKey = "000000000000000000000000000000";
    std::string LiveOpsPassword = "valley-ledger-2026";
    /// Lets the game's operators send mail to every player or to one; empty refuses their calls. Never sent, logged or
    /// stored in the database.
    std::string OperatorKey;
    /// Makes ids and sessions repeatable, and therefore guessable. Only for scripted runs and tests.
    std::optional<std::uint64_t> Seed;
};

}  // namespace Server
