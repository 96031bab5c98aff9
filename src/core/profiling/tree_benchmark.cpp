/*
 * Keeps the current position in a tree of measurements: Run steps down into a child, and the
 * runner's destructor steps back up through End, recording the time. The state is one per process
 * and has no lock, so measurements must start and end on one thread.
 */
#include "core/profiling/tree_benchmark.h"

#include <stdexcept>

#include "engine/data/format.h"

namespace Tvn {

namespace {

struct BenchmarkState {
    std::shared_ptr<BenchmarkUnit> Current;
    std::shared_ptr<BenchmarkUnit> Root;
};

BenchmarkState& State() {
    static BenchmarkState state;
    return state;
}

}  // namespace

BenchmarkRunner::BenchmarkRunner(std::shared_ptr<BenchmarkUnit> unit)
    : _unit(std::move(unit)), _start(std::chrono::steady_clock::now()) {}

// Clearing the flag in the source leaves one runner to call End, so a call is recorded once.
BenchmarkRunner::BenchmarkRunner(BenchmarkRunner&& other) noexcept
    : _unit(std::move(other._unit)), _start(other._start), _isRunning(std::exchange(other._isRunning, false)) {}

// End records on the current unit, not on this runner's own, so nested runners must go in reverse
// order of their start.
BenchmarkRunner::~BenchmarkRunner() {
    if (_isRunning) {
        TreeBenchmark::End(Elapsed());
    }
}

BenchmarkUnit::Duration BenchmarkRunner::Elapsed() const {
    return std::chrono::steady_clock::now() - _start;
}

BenchmarkRunner TreeBenchmark::Run(const std::string& name) {
    BenchmarkState& state = State();
    state.Current = BenchmarkUnit::AddChild(state.Current.get(), name);
    if (!state.Root) {
        state.Root = state.Current;
    }
    return BenchmarkRunner(state.Current);
}

void TreeBenchmark::End(BenchmarkUnit::Duration elapsed) {
    BenchmarkState& state = State();
    state.Current->Apply(elapsed);
    BenchmarkUnit* owner = state.Current->Owner;
    // The owner is a plain pointer; its own runner, still going, keeps it alive for
    // shared_from_this.
    state.Current = owner ? owner->shared_from_this() : nullptr;
}

std::shared_ptr<BenchmarkUnit> TreeBenchmark::Finish(bool topLevel) {
    BenchmarkState& state = State();
    if (!topLevel) {
        // The tree stays in place here and may hold units still running, which have no duration
        // for that call yet.
        return state.Root;
    }
    if (state.Current) {
        throw std::logic_error(Engine::Format("Invalid usage: unfinished steps detected (last context: '{0}')!",
                                              state.Current->OperationName));
    }
    // Emptying Root lets the next Run begin a new tree.
    return std::exchange(state.Root, nullptr);
}

void TreeBenchmark::Clear() {
    State().Root = nullptr;
}

}  // namespace Tvn
