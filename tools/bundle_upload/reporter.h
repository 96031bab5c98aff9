#pragma once

#include <string>
#include <vector>

#include "engine/data/date_time.h"

namespace Game {

/// A timing log of build steps: each entry says how long it came after the one before.
class Reporter {
public:
    struct ReportEntry {
        std::string Message;
        Engine::DateTime Date;
        Engine::TimeSpan Interval;
    };

    /// Starts with the entry "Create report".
    Reporter();

    void AddEntry(std::string message);
    /// One line for each entry, in order: "Upload: [Time: 00:00:01.5000000]".
    std::string GetFullReport() const;

    const std::vector<ReportEntry>& Entries() const { return _reportEntries; }

private:
    Engine::DateTime _startTime;
    std::vector<ReportEntry> _reportEntries;
};

}  // namespace Game
