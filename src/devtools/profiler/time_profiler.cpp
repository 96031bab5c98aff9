/*
 * Keeps one record for each zone name: entering starts a new record, leaving stops it but keeps
 * it, so its time can still be read afterwards. Stopping everything is harmless for zones already
 * left, because a stopped record ignores a second stop.
 */
#include "devtools/profiler/time_profiler.h"

#include "core/logging/log.h"

namespace Game {

void TimeProfiler::Enter(const std::string& zone, bool isDetailed) {
    Begin(zone, std::make_shared<ProfilerRecord>(isDetailed));
}

void TimeProfiler::EnterLevel(const std::string& zone, int level, std::string type, std::string state,
                              bool isDetailed) {
    Begin(zone, std::make_shared<LevelProfilerRecord>(isDetailed, level, std::move(type), std::move(state)));
}

// Both kinds of record pass through here. A zone entered twice keeps only its latest run, though
// whoever shares the earlier record still holds it.
void TimeProfiler::Begin(const std::string& zone, std::shared_ptr<ProfilerRecord> record) {
    record->Start();
    _records.Set(zone, std::move(record));
}

void TimeProfiler::Exit(const std::string& zone) {
    if (const auto* record = _records.Find(zone)) {
        (*record)->Stop();
    }
}

void TimeProfiler::StopAll() {
    for (auto& [zone, record] : _records) {
        record->Stop();
    }
}

// A zone that still runs is given its time up to now, so call StopAll first for final figures.
ProfilerTimes TimeProfiler::GetRecordsTimeIsMs() const {
    ProfilerTimes times;
    for (const auto& [zone, record] : _records) {
        times.Set(zone, record->ElapsedMilliseconds());
    }
    return times;
}

void TimeProfiler::Finish() {
    std::int64_t total = 0;
    for (const auto& [zone, record] : _records) {
        // The total adds up the zones, not the time that passed: two zones of 30 and 20
        // milliseconds that overlap make 50.
        total += record->ElapsedMilliseconds();
    }
    Log::TraceFormat(GameLogTag::Profiler, "{0} took {1}ms", _name, total);
    for (auto& [zone, record] : _records) {
        Log::TraceFormat(GameLogTag::Profiler, "[{0}] {1}ms", zone, record->ElapsedMilliseconds());
        record->Stop();
    }
}

}  // namespace Game
