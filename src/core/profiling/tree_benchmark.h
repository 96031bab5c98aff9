#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/profiling/benchmark_unit.h"

namespace Tvn {

/// One running measurement; it ends when the runner goes.
class BenchmarkRunner final {
public:
    explicit BenchmarkRunner(std::shared_ptr<BenchmarkUnit> unit);
    BenchmarkRunner(BenchmarkRunner&& other) noexcept;
    BenchmarkRunner(const BenchmarkRunner&) = delete;
    BenchmarkRunner& operator=(const BenchmarkRunner&) = delete;
    BenchmarkRunner& operator=(BenchmarkRunner&&) = delete;
    ~BenchmarkRunner();

    BenchmarkUnit::Duration Elapsed() const;

private:
    /// Kept alive while it runs: the units nested in it name it as their owner, even after the tree is cleared.
    std::shared_ptr<BenchmarkUnit> _unit;
    std::chrono::steady_clock::time_point _start;
    bool _isRunning = true;
};

/// Measures nested operations as a tree, for developers. Durations are real time, not the game's.
///
///     {
///         const BenchmarkRunner level = TreeBenchmark::Run("level");
///         TreeBenchmark::Call("load", [&] { Load(); });
///     }
///     Console::Info(BenchmarkWriter(*TreeBenchmark::Finish(true)).Write());
class TreeBenchmark {
public:
    /// Nests under the measurement that runs, if any. Only the first top-level one since the last release forms the
    /// tree; a later one is measured apart from it.
    [[nodiscard]] static BenchmarkRunner Run(const std::string& name);

    /// The measurement ends also when the function throws.
    template <class Function>
    static auto Call(const std::string& name, Function&& function) {
        const BenchmarkRunner runner = Run(name);
        return std::forward<Function>(function)();
    }

    /// The tree; at the top level it is released, and that fails while a measurement still runs.
    static std::shared_ptr<BenchmarkUnit> Finish(bool topLevel);
    /// Forgets the tree, but not the measurement that runs.
    static void Clear();

private:
    friend class BenchmarkRunner;

    static void End(BenchmarkUnit::Duration elapsed);
};

}  // namespace Tvn
