#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Tvn {

/// One measured operation in a tree of them, with the duration of each of its calls.
class BenchmarkUnit final : public std::enable_shared_from_this<BenchmarkUnit> {
public:
    using Duration = std::chrono::steady_clock::duration;

    BenchmarkUnit(std::string operationName, BenchmarkUnit* owner);

    /// A new unit without an owner when there is no context. Otherwise the context's child of that name, so that
    /// repeated calls at one place collect in one unit, or else a new child.
    static std::shared_ptr<BenchmarkUnit> AddChild(BenchmarkUnit* context, const std::string& name);

    void Apply(Duration elapsed) { Calls.push_back(elapsed); }

    std::string OperationName;
    /// None for a root.
    BenchmarkUnit* Owner;
    /// In the order of their first call.
    std::vector<std::shared_ptr<BenchmarkUnit>> Childs;
    std::vector<Duration> Calls;
};

}  // namespace Tvn
