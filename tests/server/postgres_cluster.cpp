/*
 * Runs a private PostgreSQL for the tests: it creates the data folder with initdb, starts the
 * server as a child process and waits until it answers. Spawn does the fork for both programs, and
 * RunToEnd adds the waiting and the check of the result. Once the constructor has returned,
 * NewDatabase hands out addresses of fresh databases and Dump reads one back as SQL. Both programs
 * write to one log, whose text goes into the exception when something fails.
 */
#include "tests/server/postgres_cluster.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/files.h"

namespace Testing {

namespace {

const std::filesystem::path Programs = "/usr/lib/postgresql/15/bin";
/// PostgreSQL refuses to run as root, and then runs as the user that its package made.
constexpr const char* ServerUser = "postgres";
constexpr std::chrono::seconds StartPatience(60);

/// Starts the program as the server's user when this is root. It dies with this thread.
pid_t Spawn(const std::vector<std::string>& command, const std::filesystem::path& log) {
    // The pointers lead into the strings of the command, which therefore must not change before
    // the fork. execv needs the null pointer at the end of the list.
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    // Looked up before the fork. Null means that this is not root and the child keeps its user.
    const passwd* user = geteuid() == 0 ? getpwnam(ServerUser) : nullptr;
    if (geteuid() == 0 && user == nullptr) {
        throw std::runtime_error("There is no user 'postgres' to run PostgreSQL as");
    }
    // Noted before the fork, so that the child can tell later whether its parent is still the
    // same.
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        // Opened before the change of user, and for appending, so that the server's output follows
        // that of initdb.
        const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // The user must be changed last, since without root's rights the groups could no longer be
        // set.
        if (user && (setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0)) {
            _exit(126);
        }
        // Set after the change of user, which clears it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before the signal was asked for, and then it would never come.
        // The child has another parent by now and ends itself.
        if (getppid() != parent) {
            _exit(1);
        }
        execv(arguments.front(), arguments.data());
        // Reached only if the program could not be started. _exit leaves out the exit handlers and
        // the unwritten buffers that the child has copied from its parent.
        _exit(127);
    }
    return child;
}

void RunToEnd(const std::vector<std::string>& command, const std::filesystem::path& log) {
    int status = 0;
    waitpid(Spawn(command, log), &status, 0);
    // An end by a signal counts as a failure, just like an exit code other than 0.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(command.front() + " failed: " + Engine::TryReadFile(log).value_or(""));
    }
}

}  // namespace

PostgresCluster& PostgresCluster::Get() {
    // The folder is made first and so destroyed last, after the server in it has ended.
    static const TemporaryFolder folder;
    static PostgresCluster cluster(folder.Path(), false);
    return cluster;
}

PostgresCluster::PostgresCluster(const std::filesystem::path& folder, bool isDurable) : _folder(folder) {
    // As root, the programs run as another user, who must be able to write into this folder.
    if (geteuid() == 0) {
        const passwd* user = getpwnam(ServerUser);
        if (user == nullptr || chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0) {
            throw std::runtime_error("Cannot give the user 'postgres' " + folder.string());
        }
    }
    const std::string data = (folder / "data").string();
    const std::filesystem::path log = folder / "log";
    RunToEnd({Programs / "initdb", "--pgdata", data, "--username", "postgres", "--auth", "trust", "--encoding", "UTF8",
              "--locale", "C", "--no-sync"},
             log);
    // The tests kill servers, never the database, and need not wait for the disk.
    _server = Spawn({Programs / "postgres", "-D", data, "-k", folder.string(), "-c", "listen_addresses=", "-c",
                     isDurable ? "fsync=on" : "fsync=off", "-c", "max_connections=300", "-c", "shared_buffers=64MB"},
                    log);
    const auto deadline = std::chrono::steady_clock::now() + StartPatience;
    while (PQping(Url("postgres").c_str()) != PQPING_OK) {
        // waitpid gives 0 as long as the server runs, so a server that ends early is reported at
        // once and not after the full 60 seconds.
        if (std::chrono::steady_clock::now() > deadline || waitpid(_server, nullptr, WNOHANG) != 0) {
            throw std::runtime_error("PostgreSQL did not start: " + Engine::TryReadFile(log).value_or(""));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

PostgresCluster::~PostgresCluster() {
    // The immediate shutdown: what the tests stored is of no further use.
    kill(_server, SIGQUIT);
    // Waits for the real end, so that the folder is not removed under a running server.
    waitpid(_server, nullptr, 0);
}

std::string PostgresCluster::NewDatabase() {
    // The counter is raised first, so the names are test1, test2 and so on. It is a plain int, so
    // calls must not overlap.
    const std::string name = "test" + std::to_string(++_databases);
    PGconn* connection = PQconnectdb(Url("postgres").c_str());
    PGresult* result = PQexec(connection, ("CREATE DATABASE " + name).c_str());
    const bool isMade = PQresultStatus(result) == PGRES_COMMAND_OK;
    // Copied before PQfinish, which frees the text. A failed connection arrives here too, because
    // PQexec then gives a result that is not PGRES_COMMAND_OK.
    const std::string error = PQerrorMessage(connection);
    PQclear(result);
    PQfinish(connection);
    if (!isMade) {
        throw std::runtime_error("Cannot make a database: " + error);
    }
    return Url(name);
}

std::string PostgresCluster::Dump(const std::string& url) const {
    // The quotes keep the shell from interpreting the "?" in the address, so the address itself
    // must not contain a single quote.
    FILE* output = popen(("'" + (Programs / "pg_dump").string() + "' '" + url + "'").c_str(), "r");
    std::string dump;
    char buffer[4096];
    for (size_t count; (count = fread(buffer, 1, sizeof(buffer), output)) > 0;) {
        dump.append(buffer, count);
    }
    pclose(output);
    return dump;
}

std::string PostgresCluster::Url(const std::string& database) const {
    return "postgresql://postgres@/" + database + "?host=" + _folder.string();
}

}  // namespace Testing
