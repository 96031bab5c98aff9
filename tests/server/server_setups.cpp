/*
 * Brings a backend up in one of three ways and takes it down again while its database stays. A
 * ServerSet fixes the database when it is built; Start then either embeds a LocalServer or
 * launches two child processes with nginx in front. In the second case each step waits for the one
 * before: a process counts as ready once it prints its address, and the proxy once it answers a
 * request.
 */
#include "tests/server/server_setups.h"

#include <fstream>
#include <regex>
#include <thread>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/data/files.h"
#include "tests/server/postgres_cluster.h"

namespace Testing {

namespace {

// Binding to port 0 makes the kernel pick an unused port, which getsockname then reads back in
// network byte order. The probe is closed before returning so that nginx can bind the same port.
int FindFreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t size = sizeof(address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

std::string HostOf(const std::string& url) {
    return url.substr(url.find("://") + 3);
}

std::string ProxyConfiguration(const std::vector<std::string>& serverUrls, int port,
                               const std::filesystem::path& folder) {
    std::string servers;
    for (const std::string& url : serverUrls) {
        // With max_fails=0 nginx does not take a server out of rotation after failed attempts, so
        // one that was killed is still tried.
        servers += "server " + HostOf(url) + " max_fails=0;\n";
    }
    const std::string temporary = (folder / "temporary").string();
    // Without a daemon or a master process nginx stays one foreground process, so the child that
    // Proxy holds is the one serving. The paths set here keep its working files inside the given
    // folder.
    return "daemon off;\nmaster_process off;\npid " + (folder / "nginx.pid").string() + ";\nerror_log " +
           (folder / "error.log").string() +
           ";\n"
           "events { worker_connections 4096; }\n"
           "http {\n"
           "access_log off;\nclient_max_body_size 8m;\n"
           "client_body_temp_path " +
           temporary + "/body;\nproxy_temp_path " + temporary +
           "/proxy;\n"
           "fastcgi_temp_path " +
           temporary + "/fastcgi;\nuwsgi_temp_path " + temporary +
           "/uwsgi;\n"
           "scgi_temp_path " +
           temporary +
           "/scgi;\n"
           "upstream servers {\n" +
           servers +
           "}\n"
           "server {\nlisten 127.0.0.1:" +
           std::to_string(port) +
           ";\n"
           "location / { proxy_pass http://servers; proxy_http_version 1.1; proxy_set_header Connection \"\"; }\n"
           "}\n}\n";
}

}  // namespace

std::string NameOf(ServerSetup setup) {
    // The order must match the enumerators, whose values are the indexes.
    static const char* const names[] = {"Sqlite", "Postgres", "TwoProcesses"};
    return names[static_cast<int>(setup)];
}

namespace {

std::vector<std::string> ServerCommand(const std::filesystem::path& dataDirectory, const std::string& database,
                                       const std::vector<std::string>& options) {
    // Port 0 leaves the choice to the system, so the real address has to be read from the output.
    std::vector<std::string> command{BuiltProgram("brassvale-server"),
                                     "--port",
                                     "0",
                                     "--data-dir",
                                     dataDirectory.string(),
                                     "--content-dir",
                                     (dataDirectory.parent_path() / "content").string(),
                                     "--database",
                                     database};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

}  // namespace

ServerProcess::ServerProcess(const std::filesystem::path& dataDirectory, const std::string& database,
                             const std::vector<std::string>& options)
    : _process(ServerCommand(dataDirectory, database, options)) {
    if (!_process.WaitForOutput("listening on ")) {
        throw std::runtime_error("The server did not start: " + _process.GetOutput());
    }
    std::smatch found;
    // The matches in found are iterators into this string, so it must be a named variable that
    // outlives them.
    const std::string output = _process.GetOutput();
    std::regex_search(output, found, std::regex("listening on (\\S+)"));
    _url = found[1];
}

Proxy::Proxy(const std::vector<std::string>& serverUrls, const std::filesystem::path& folder) {
    // nginx creates the body, proxy and other temporary folders itself, but not their parent.
    std::filesystem::create_directories(folder / "temporary");
    const int port = FindFreePort();
    Engine::WriteFile(folder / "nginx.conf", ProxyConfiguration(serverUrls, port, folder));
    _process.emplace(std::vector<std::string>{"/usr/sbin/nginx", "-p", folder.string(), "-e",
                                              (folder / "error.log").string(), "-c", (folder / "nginx.conf").string()});
    _url = "http://127.0.0.1:" + std::to_string(port);
    // Any HTTP answer ends the wait, even an error status. After 500 pauses of 10 ms, about five
    // seconds, the next failed request throws.
    for (int attempt = 0; !httplib::Client(_url).Get("/"); ++attempt) {
        if (attempt == 500) {
            throw std::runtime_error("nginx did not start: " + _process->GetOutput() +
                                     Engine::TryReadFile(folder / "error.log").value_or(""));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

ServerSet::ServerSet(ServerSetup setup, const std::filesystem::path& folder)
    : _setup(setup),
      _folder(folder),
      _database(setup == ServerSetup::Sqlite ? "sqlite:" + (folder / "data/backend.db").string()
                                             : PostgresCluster::Get().NewDatabase()) {}

void ServerSet::Start(const Server::ServerOptions& options) {
    Stop();
    if (_setup != ServerSetup::TwoProcesses) {
        Server::ServerOptions embedded = options;
        embedded.Database = _setup == ServerSetup::Sqlite ? "" : _database;
        _embedded.emplace(embedded);
        _url = _embedded->GetUrl();
        return;
    }
    std::vector<std::string> urls;
    // The options go to the embedded server alone. These processes get the data folder and the
    // database, so a test's clock does not reach them.
    for (int index = 0; index < 2; ++index) {
        _processes.push_back(StartProcess());
        urls.push_back(_processes.back()->GetUrl());
    }
    _proxy.emplace(urls, _folder / "proxy");
    _url = _proxy->GetUrl();
}

void ServerSet::Stop() {
    _proxy.reset();
    _processes.clear();
    _embedded.reset();
}

std::vector<ServerProcess*> ServerSet::GetProcesses() {
    std::vector<ServerProcess*> processes;
    for (const auto& process : _processes) {
        // The set keeps ownership, so Stop or another Start leaves these pointers dangling.
        processes.push_back(process.get());
    }
    return processes;
}

std::string ServerSet::ReadStored() const {
    return _setup == ServerSetup::Sqlite ? Engine::ReadFile(_folder / "data/backend.db")
                                         : PostgresCluster::Get().Dump(_database);
}

std::unique_ptr<ServerProcess> ServerSet::StartProcess() const {
    // The caller owns the result, and Stop does not end it.
    return std::make_unique<ServerProcess>(_folder / "data", _database);
}

}  // namespace Testing
