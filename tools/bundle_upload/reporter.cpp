/*
 * Keeps a list of timed steps and prints how long each took since the one before.
 */
#include "tools/bundle_upload/reporter.h"

#include "tools/bundle_upload/wall_clock.h"

namespace Game {

Reporter::Reporter() : _startTime(WallClockUtcNow()) {
    // This first entry has no predecessor; it lets AddEntry call back() on a list that is never
    // empty.
    _reportEntries.push_back({"Create report", _startTime, {}});
}

void Reporter::AddEntry(std::string message) {
    const Engine::DateTime now = WallClockUtcNow();
    _reportEntries.push_back({std::move(message), now, now - _reportEntries.back().Date});
}

std::string Reporter::GetFullReport() const {
    std::string report;
    for (const ReportEntry& entry : _reportEntries) {
        report += entry.Message + ": [Time: " + entry.Interval.ToString() + "]\n";
    }
    return report;
}

}  // namespace Game
