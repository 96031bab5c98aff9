/*
 * Builds the tree of measured operations: a parent shares ownership of its children, while a child
 * points back with a plain pointer that keeps nothing alive.
 */
#include "core/profiling/benchmark_unit.h"

#include <algorithm>

namespace Tvn {

namespace {

// Reserved up front in each unit, so that the first 1024 children or calls cause no reallocation
// while time is being measured.
constexpr size_t InitialCapacity = 1024;

}  // namespace

BenchmarkUnit::BenchmarkUnit(std::string operationName, BenchmarkUnit* owner)
    : OperationName(std::move(operationName)), Owner(owner) {
    Childs.reserve(InitialCapacity);
    Calls.reserve(InitialCapacity);
}

std::shared_ptr<BenchmarkUnit> BenchmarkUnit::AddChild(BenchmarkUnit* context, const std::string& name) {
    if (context == nullptr) {
        return std::make_shared<BenchmarkUnit>(name, nullptr);
    }
    const auto same = std::ranges::find(context->Childs, name, &BenchmarkUnit::OperationName);
    if (same != context->Childs.end()) {
        return *same;
    }
    return context->Childs.emplace_back(std::make_shared<BenchmarkUnit>(name, context));
}

}  // namespace Tvn
