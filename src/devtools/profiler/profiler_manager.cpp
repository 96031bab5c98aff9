/*
 * Counts frames against unscaled time until a window is full, then turns the count into a frame
 * rate, renews the extremes and tells the listeners. Beside this it routes zone calls by name to
 * the profilers in its map, where finishing one stops, reports and removes it. The frame figures
 * are static while the window's elapsed time belongs to the instance, so the two stay in step only
 * while one manager ticks.
 */
#include "devtools/profiler/profiler_manager.h"

#include "analytics/game_analytics.h"
#include "core/logging/log.h"
#include "engine/device/memory_usage.h"
#include "engine/runtime/time.h"

namespace Game {

namespace {

// The rate counts windows in a second, so 2 gives 1 / 2 = 0.5 seconds.
constexpr float WindowSeconds = 1 / ProfilerManager::UpdateRateSeconds;
constexpr std::int64_t BytesInMegabyte = 1024 * 1024;

}  // namespace

void ProfilerManager::Tick() {
    ++FrameCount;
    _dt += Time::UnscaledDelta();
    // The counters take the whole window so far at every frame, so an old extreme is dropped within a few windows.
    _timeToResetMinFpsPassed += _dt;
    _timeToResetMaxFpsPassed += _dt;
    if (_dt > WindowSeconds) {
        CloseWindow();
    }
}

// The resets come before the comparisons: a cleared extreme is 0, which both tests read as unset,
// so it takes this window's rate in the same call and listeners never see the 0. At a steady 60
// frames a second a window adds about 8 to each counter, so an extreme that is not renewed goes in
// the third window.
void ProfilerManager::CloseWindow() {
    FPS = static_cast<float>(FrameCount) / _dt;
    if (_timeToResetMinFpsPassed > TimeToResetMinMaxFps) {
        MinFPS = 0;
        _timeToResetMinFpsPassed = 0;
    }
    if (_timeToResetMaxFpsPassed > TimeToResetMinMaxFps) {
        MaxFPS = 0;
        _timeToResetMaxFpsPassed = 0;
    }
    if (FPS < MinFPS || MinFPS <= 0) {
        MinFPS = FPS;
        _timeToResetMinFpsPassed = 0;
    }
    if (FPS > MaxFPS || MaxFPS <= 0) {
        MaxFPS = FPS;
        _timeToResetMaxFpsPassed = 0;
    }
    // Listeners run before the count is cleared, so AvgTime still has the full window to work
    // from.
    onProfilerUpdated.Invoke();
    FrameCount = 0;
    _dt = 0;
}

void ProfilerManager::CreateNewProfiler(const std::string& profileName, bool startTimeProfilerImmediately) {
    _timeProfilers.insert_or_assign(profileName, TimeProfiler(profileName));
    if (startTimeProfilerImmediately) {
        StartProfiler(profileName);
    }
}

void ProfilerManager::StartProfiler(const std::string& profileName) {
    // This zone spans all the others and is ended by StopAll in Finish.
    _timeProfilers.at(profileName).Enter(profileName + "AllTime", false);
}

TimeProfiler* ProfilerManager::Find(const std::string& profileName) {
    const auto found = _timeProfilers.find(profileName);
    return found == _timeProfilers.end() ? nullptr : &found->second;
}

void ProfilerManager::Enter(const std::string& profileName, const std::string& zone, bool isDetailed) {
    if (TimeProfiler* profiler = Find(profileName)) {
        profiler->Enter(zone, isDetailed);
    }
}

void ProfilerManager::EnterLevel(const std::string& profileName, const std::string& zone, int level, std::string type,
                                 std::string state, bool isDetailed) {
    if (TimeProfiler* profiler = Find(profileName)) {
        profiler->EnterLevel(zone, level, std::move(type), std::move(state), isDetailed);
    }
}

void ProfilerManager::Exit(const std::string& profileName, const std::string& zone) {
    if (TimeProfiler* profiler = Find(profileName)) {
        profiler->Exit(zone);
    }
}

void ProfilerManager::Finish(const std::string& profileName, bool sendToAnalytics) {
    TimeProfiler& profiler = _timeProfilers.at(profileName);
    // Stopping comes first, so that the times read next are final.
    profiler.StopAll();
    const ProfilerTimes times = profiler.GetRecordsTimeIsMs();
    if (sendToAnalytics) {
        _analyticsSystems->TimeProfiler(profileName, times);
    }
    for (const auto& [zone, milliseconds] : times) {
        Log::TraceFormat(GameLogTag::Profiler, "[TimeProfiler][{0}] {1}ms", zone, milliseconds);
    }
    // The times are a copy, but the profiler reference dies here.
    _timeProfilers.erase(profileName);
}

ProfilerRecords& ProfilerManager::GetConclusion(const std::string& profileName) {
    return _timeProfilers.at(profileName).GetRecordsConclusion();
}

float ProfilerManager::AvgTime() {
    // A record may stop between two windows, when no frame is counted yet.
    const double frames = static_cast<double>(FrameCount) * UpdateRateSeconds;
    // 30 frames in a window make 60 a second, hence 1000 / 60 = 16.7 milliseconds.
    return frames > 0 ? static_cast<float>(1000 / frames) : 0;
}

ProfilerManager::HeapMegabytes ProfilerManager::GetHeap() {
    const Engine::MemoryUsage heap = Engine::MemoryUsage::Read();
    // Integer division drops the fraction: 1.9 megabytes become 1.
    return {.Allocated = heap.Allocated / BytesInMegabyte, .Reserved = heap.Reserved / BytesInMegabyte};
}

std::int64_t ProfilerManager::GetMemoryTotal() {
    const HeapMegabytes heap = GetHeap();
    return heap.Allocated + heap.Reserved + GetMemoryMono();
}

}  // namespace Game
