#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "tests/support/temporary_folder.h"

namespace Testing {

/// A program of this build, such as "brassvale".
std::string BuiltProgram(std::string_view name);

/// Another program, running beside the test. It is stopped with this object at the latest.
///
///     ChildProcess game({BuiltProgram("brassvale"), "--headless", "--data-dir", folder, "--script", "-"});
///     game.Write("until Menu\ntap Play\n");
///     EXPECT_EQ(game.Finish(), 0) << game.GetOutput();
///
/// To change its environment, run it through `env`.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// To its standard input.
    void Write(std::string_view text);
    /// Its standard output and error so far.
    std::string GetOutput() const;
    /// False when it ends, or a minute passes, without the text.
    [[nodiscard]] bool WaitForOutput(std::string_view text);
    /// For a game that reads its script from standard input: returns once it has played these lines, false when it
    /// ends or that many seconds pass first.
    [[nodiscard]] bool Play(std::string_view script, double seconds = 300);
    /// As `Play`, and then what the screen shows, as the script command `dump` writes it: nothing when the game ends or
    /// the time passes first.
    std::optional<std::string> PlayAndLook(std::string_view script, double seconds = 300);

    void Signal(int signal);
    /// Ends it with no chance to save, as a crash or a power cut would.
    void Kill();
    /// Its exit code, or 128 plus the signal that ended it. After that many seconds it is killed.
    int Wait(double seconds = 120);
    /// Closes its input and waits.
    int Finish(double seconds = 120);

private:
    bool HasEnded();

    TemporaryFolder _folder;
    int _input = -1;
    pid_t _id = 0;
    std::optional<int> _exitCode;
};

/// A loopback port that nothing listens on now, for a server that the test starts as another program.
int FreeLoopbackPort();

/// The lines of a game's log that report an error or an exception, which the log marks at the start of the line.
std::vector<std::string> ErrorLines(const std::string& output);
/// The same, of a run that plays strike-five levels.
std::vector<std::string> StrikeFiveErrorLines(const std::string& output);

}  // namespace Testing
