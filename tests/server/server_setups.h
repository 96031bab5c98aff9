#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/local_server.h"
#include "tests/support/child_process.h"

namespace Testing {

/// The ways in which the server is run, which every server test goes through.
enum class ServerSetup {
    /// In the test's process, on the data folder's SQLite file, as the game runs it.
    Sqlite,
    /// In the test's process, on a PostgreSQL database.
    Postgres,
    /// Two processes of `brassvale-server` on one PostgreSQL database, behind a proxy that takes turns between them.
    TwoProcesses,
};

std::string NameOf(ServerSetup setup);

/// `brassvale-server` as a child process.
class ServerProcess {
public:
    /// Serves its content from the data folder's sibling "content"; `options` are more of its command line.
    ServerProcess(const std::filesystem::path& dataDirectory, const std::string& database,
                  const std::vector<std::string>& options = {});

    const std::string& GetUrl() const { return _url; }
    /// As a crash would.
    void Kill() { _process.Kill(); }

private:
    ChildProcess _process;
    std::string _url;
};

/// Debian's nginx, in front of several servers. It runs for as long as the object lives.
class Proxy {
public:
    Proxy(const std::vector<std::string>& serverUrls, const std::filesystem::path& folder);

    const std::string& GetUrl() const { return _url; }

private:
    std::optional<ChildProcess> _process;
    std::string _url;
};

/// The servers of one setup on one database, which outlives them.
class ServerSet {
public:
    ServerSet(ServerSetup setup, const std::filesystem::path& folder);

    /// Starts the servers, or starts them again on the same database.
    void Start(const Server::ServerOptions& options);
    void Stop();

    /// Where the clients go.
    const std::string& GetUrl() const { return _url; }
    /// For the two processes; empty otherwise.
    std::vector<ServerProcess*> GetProcesses();
    /// The database's address, such as "sqlite:/tmp/.../backend.db".
    const std::string& GetDatabase() const { return _database; }
    /// Everything stored, as bytes that a secret would show in.
    std::string ReadStored() const;
    /// A `brassvale-server` of its own on the same database.
    std::unique_ptr<ServerProcess> StartProcess() const;

private:
    ServerSetup _setup;
    std::filesystem::path _folder;
    std::string _database;
    std::optional<Server::LocalServer> _embedded;
    std::vector<std::unique_ptr<ServerProcess>> _processes;
    std::optional<Proxy> _proxy;
    std::string _url;
};

}  // namespace Testing
