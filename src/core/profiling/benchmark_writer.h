#pragma once

#include <string>

#include "core/profiling/benchmark_unit.h"

namespace Tvn {

/// A tree of measurements as indented text: "-- load (x3): [0.20 ms] - [0.90 ms], total: [1.40 ms]".
class BenchmarkWriter {
public:
    explicit BenchmarkWriter(const BenchmarkUnit& unit) : _unit(unit) {}

    std::string Write() const;

    /// In the largest unit that it exceeds: "[1.50 sec 500 ms]".
    static std::string FormatDuration(BenchmarkUnit::Duration duration);

private:
    static void Write(const BenchmarkUnit& unit, int depth, std::string& text);

    const BenchmarkUnit& _unit;
};

}  // namespace Tvn
