/*
 * Prints a tree of measurements, one line per unit, each parent before its children. The public
 * Write starts the recursion at depth 1, and the private one appends to a single string that is
 * passed down.
 */
#include "core/profiling/benchmark_writer.h"

#include <algorithm>
#include <numeric>

#include "engine/data/format.h"

namespace Tvn {

namespace {

using std::chrono::duration;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// The value in the given unit with its fraction: 90 seconds counted in ratio<60> is 1.5.
template <class Period>
double CountIn(BenchmarkUnit::Duration value) {
    return std::chrono::duration_cast<duration<double, Period>>(value).count();
}

// Whole Parts left after the full Wholes are taken off: for 3725 seconds, minutes within the hour
// are 3725 % 3600 = 125 seconds, so 2.
template <class Part, class Whole>
long long PartOf(BenchmarkUnit::Duration value) {
    return std::chrono::duration_cast<Part>(value % Whole(1)).count();
}

}  // namespace

std::string BenchmarkWriter::Write() const {
    std::string text;
    Write(_unit, 1, text);
    return text;
}

void BenchmarkWriter::Write(const BenchmarkUnit& unit, int depth, std::string& text) {
    text += std::string(static_cast<size_t>(depth), '-') + " " + unit.OperationName;
    if (unit.Calls.size() > 1) {
        text += Engine::Format(" (x{0})", unit.Calls.size());
    }
    text += ": ";
    if (unit.Calls.size() == 1) {
        text += FormatDuration(unit.Calls.front());
    } else {
        // minmax needs at least one element, so a unit with no finished call is given a single
        // zero duration and prints zeros. The result holds copies, so the temporary vector may go.
        const auto [shortest, longest] =
            std::ranges::minmax(unit.Calls.empty() ? std::vector<BenchmarkUnit::Duration>{{}} : unit.Calls);
        const auto total = std::accumulate(unit.Calls.begin(), unit.Calls.end(), BenchmarkUnit::Duration());
        text += FormatDuration(shortest) + " - " + FormatDuration(longest) + ", total: " + FormatDuration(total);
    }
    text += '\n';
    for (const auto& child : unit.Childs) {
        Write(*child, depth + 1, text);
    }
}

// The first number is the whole value in that unit, and the rest repeats its fraction in smaller
// units: 5400 seconds gives "[1.50 hr 30 min 0 sec 0 ms]". The comparisons are strict, so exactly
// one hour prints as 60.00 min.
std::string BenchmarkWriter::FormatDuration(BenchmarkUnit::Duration value) {
    using Milliseconds = std::chrono::milliseconds;
    if (value > hours(1)) {
        return Engine::Format("[{0:F2} hr {1} min {2} sec {3} ms]", CountIn<std::ratio<3600>>(value),
                              PartOf<minutes, hours>(value), PartOf<seconds, minutes>(value),
                              PartOf<Milliseconds, seconds>(value));
    }
    if (value > minutes(1)) {
        return Engine::Format("[{0:F2} min {1} sec {2} ms]", CountIn<std::ratio<60>>(value),
                              PartOf<seconds, minutes>(value), PartOf<Milliseconds, seconds>(value));
    }
    if (value > seconds(1)) {
        return Engine::Format("[{0:F2} sec {1} ms]", CountIn<std::ratio<1>>(value),
                              PartOf<Milliseconds, seconds>(value));
    }
    return Engine::Format("[{0:F2} ms]", CountIn<std::milli>(value));
}

}  // namespace Tvn
