#pragma once

#include <memory>
#include <string>

#include "devtools/profiler/profiler_record.h"

namespace Game {

/// Named stopwatches for the steps of one operation.
class TimeProfiler {
public:
    explicit TimeProfiler(std::string name) : _name(std::move(name)) {}

    /// Starts the zone afresh, replacing a record of that name.
    void Enter(const std::string& zone, bool isDetailed);
    void EnterLevel(const std::string& zone, int level, std::string type, std::string state, bool isDetailed);
    /// An unknown zone is ignored.
    void Exit(const std::string& zone);
    void StopAll();

    /// Milliseconds by zone.
    ProfilerTimes GetRecordsTimeIsMs() const;
    /// The records themselves, not a copy.
    ProfilerRecords& GetRecordsConclusion() { return _records; }

    /// Logs the total and then each zone, stopping it.
    void Finish();

private:
    void Begin(const std::string& zone, std::shared_ptr<ProfilerRecord> record);

    std::string _name;
    ProfilerRecords _records;
};

}  // namespace Game
