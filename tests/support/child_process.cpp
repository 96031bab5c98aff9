/*
 * Runs a program as a child of the test, sends it text through its standard input and reads what
 * it prints from a file. The input is one end of a socket pair, while output and errors share the
 * one file, which the waiting methods read again until they find what they look for or the child
 * ends. HasEnded collects the exit code once and keeps it, and signals and waits go through it.
 */
#include "tests/support/child_process.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

namespace {

constexpr double ChildPatienceSeconds = 60;

// The condition is tried before the clock is looked at, so it runs at least once even with 0
// seconds. The steady clock keeps the deadline right when the system time is changed.
bool PollUntil(double seconds, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

/// This one's, with the game's whole log asked for: the tests read a game's console, which shows only warnings and
/// errors otherwise.
std::vector<char*> ChildEnvironment() {
    // Static because the returned list holds bare pointers: the text must outlive this call. The
    // other entries point into the test's own environment.
    static std::string wholeLog = "BRASSVALE_TEST_LOG=1";
    std::vector<char*> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        environment.push_back(*variable);
    }
    environment.push_back(wholeLog.data());
    environment.push_back(nullptr);
    return environment;
}

pid_t SpawnChild(std::vector<std::string>& command, int input, const std::filesystem::path& output) {
    // The arguments are pointers into the strings of the command, which therefore must stay
    // unchanged until the child is started. The command needs at least the program's name.
    std::vector<char*> arguments;
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // The actions run in the order they are added, so the output must be open before the errors
    // are made a copy of it. Both then write through one open file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t id = 0;
    std::vector<char*> environment = ChildEnvironment();
    const int error = posix_spawnp(&id, arguments.front(), &actions, nullptr, arguments.data(), environment.data());
    // Comes before the check, so the actions are released whether or not the start worked. The
    // error is the return value of posix_spawnp, not errno.
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "Cannot start " + command.front());
    }
    return id;
}

}  // namespace

int FreeLoopbackPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, and getsockname then tells which one. Closing the
    // socket gives the port back for the caller to use, and nothing reserves it after that.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t length = sizeof(address);
    bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    close(socket);
    return ntohs(address.sin_port);
}

std::string BuiltProgram(std::string_view name) {
    // The link names the running test program, and only its last part is replaced:
    // /build/some_test with "game" gives /build/game.
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(std::vector<std::string> command) {
    // Unlike a pipe, a socket can be written to after the child has ended without a signal ending the test.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    _input = ends[0];
    _id = SpawnChild(command, ends[1], _folder.Path() / "output");
    // The child has its own copy as standard input. Without closing this one, the test would hold
    // the child's end open itself and would not notice when the child is gone.
    close(ends[1]);
}

ChildProcess::~ChildProcess() {
    // Asks the child to end and gives it 5 seconds; after that Wait kills it.
    Signal(SIGTERM);
    Wait(5);
    close(_input);
}

void ChildProcess::Write(std::string_view text) {
    send(_input, text.data(), text.size(), MSG_NOSIGNAL);
}

std::string ChildProcess::GetOutput() const {
    std::ifstream file(_folder.Path() / "output");
    return {std::istreambuf_iterator<char>(file), {}};
}

bool ChildProcess::WaitForOutput(std::string_view text) {
    const auto isThere = [&] { return GetOutput().find(text) != std::string::npos; };
    PollUntil(ChildPatienceSeconds, [&] { return isThere() || HasEnded(); });
    // Looks once more after the poll, because the child can print the text and end between the two
    // checks of the condition.
    return isThere();
}

bool ChildProcess::Play(std::string_view script, double seconds) {
    return PlayAndLook(script, seconds).has_value();
}

std::optional<std::string> ChildProcess::PlayAndLook(std::string_view script, double seconds) {
    // The picture of the screen after the script is also the sign that it has been played. The file shows before all
    // of it is written; the list's closing bracket ends it.
    const std::filesystem::path marker = _folder.Path() / "played.json";
    // The line break in front ends the script's last line, so that the dump is a command of its
    // own.
    Write(std::string(script) + "\ndump " + marker.string() + "\n");
    std::string screen;
    const auto isWritten = [&] {
        std::ifstream file(marker);
        screen.assign(std::istreambuf_iterator<char>(file), {});
        return screen.ends_with("]\n");
    };
    PollUntil(seconds, [&] { return isWritten() || HasEnded(); });
    // Removing fails when the child ended before it wrote the marker. It also keeps the next call
    // from taking this picture for its own.
    if (!std::filesystem::remove(marker) || !screen.ends_with("]\n")) {
        return std::nullopt;
    }
    return screen;
}

void ChildProcess::Signal(int signal) {
    // Once the child has been collected, the system may give its id to another process, so no
    // signal may be sent after that.
    if (!HasEnded()) {
        kill(_id, signal);
    }
}

void ChildProcess::Kill() {
    Signal(SIGKILL);
    PollUntil(ChildPatienceSeconds, [this] { return HasEnded(); });
}

int ChildProcess::Wait(double seconds) {
    if (!PollUntil(seconds, [this] { return HasEnded(); })) {
        Kill();
    }
    return _exitCode.value_or(-1);
}

int ChildProcess::Finish(double seconds) {
    // Gives the child the end of its input, while the descriptor itself stays open for the
    // destructor to close.
    shutdown(_input, SHUT_WR);
    return Wait(seconds);
}

bool ChildProcess::HasEnded() {
    // The system hands out the status of an ended child only once, so waitpid is not called again
    // after the code is known. With WNOHANG it returns 0 while the child still runs.
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id) {
        // An end by signal is told as shells do it: exit code 3 stays 3, while SIGKILL, signal 9,
        // gives 137.
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return _exitCode.has_value();
}

std::vector<std::string> ErrorLines(const std::string& output) {
    std::vector<std::string> errors;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Counts only at the start of a line, so a message that mentions an error further in is
        // not taken.
        if (line.starts_with("error: ") || line.starts_with("exception: ")) {
            errors.push_back(line);
        }
    }
    return errors;
}

std::vector<std::string> StrikeFiveErrorLines(const std::string& output) {
    std::vector<std::string> errors = ErrorLines(output);
    // TODO: drop this once the win window turns the strike-five wheel of the event that it is given.
    std::erase_if(errors, [](const std::string& line) { return line.find("but Strike5 is null") != line.npos; });
    return errors;
}

}  // namespace Testing
