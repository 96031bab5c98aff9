#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace Game {

/// A script that failed: it did not compile, raised an error, went over a limit or answered no number.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A Lua interpreter for rules that arrive from the network. It takes source text only and offers arithmetic, text and
/// tables, but no files, processes, modules, loading of code or debugging, and it caps the work and the memory of the
/// script, so that a broken or hostile script can only fail. Errors are caught inside the interpreter and come out
/// as `ScriptError`.
///
///     ScriptSandbox sandbox;
///     sandbox.Run(source, "chunk");
///     const double time = sandbox.Call("getchallengetime", {120, 7});
class ScriptSandbox {
public:
    /// Virtual-machine instructions for everything that one sandbox runs.
    static constexpr int64_t InstructionLimit = 2'000'000;
    static constexpr size_t MemoryLimit = 2 << 20;
    static constexpr std::chrono::milliseconds TimeLimit{250};

    ScriptSandbox();
    ~ScriptSandbox();
    ScriptSandbox(const ScriptSandbox&) = delete;
    ScriptSandbox& operator=(const ScriptSandbox&) = delete;

    void Run(std::string_view source, const char* chunkName);
    /// Calls a global function with numbers; its first result must be a finite number.
    double Call(const char* function, std::initializer_list<double> arguments);

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace Game
