#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "services/analytics/package/analytics_state.h"

namespace Tvn {

struct CustomAnalyticsSettings;

/// The pipeline's storage on the device: "Analytics/state.json" for what outlives a run, and one file a queued
/// event under "Analytics/Cache", so that events logged offline or before a crash leave on a later run. It also
/// holds the state of this run and keeps the number of event files under the hard limit.
class AnalyticsStateManager {
public:
    static constexpr const char* PersistentRootPath = "Analytics";
    static constexpr const char* PersistentStateFileName = "state.json";
    static constexpr const char* EventCachePath = "Cache";
    /// Where a queue file that cannot be read is set aside, out of the listing.
    static constexpr const char* DamagedSuffix = ".damaged";

    /// Loads the state file at once.
    explicit AnalyticsStateManager(const CustomAnalyticsSettings& settings);

    const CustomAnalyticsPersistentState& PersistentState() const { return _persistentState; }
    CustomAnalyticsPersistentState& PersistentState() { return _persistentState; }
    CustomAnalyticsRuntimeState& RuntimeState() { return _runtimeState; }
    const CustomAnalyticsRuntimeState& RuntimeState() const { return _runtimeState; }

    void LoadPersistentState();
    void SavePersistentState();

    /// In the order in which the folder lists them; files whose names are no event ids are passed over.
    std::vector<Engine::Guid> GetPersistedEvents() const;
    /// Nothing for a missing file; a file that cannot be read is set aside and gives nothing.
    std::optional<AnalyticsEventState> LoadEvent(const Engine::Guid& id) const;
    void SaveEvent(const Engine::Guid& id, const AnalyticsEventState& event);
    void DeleteEvent(const Engine::Guid& id);

    std::filesystem::path StateFilePath() const { return _root / PersistentStateFileName; }
    std::filesystem::path EventFilePath(const Engine::Guid& id) const { return _cache / id.ToString(); }

private:
    void PostLoadPersistentStateUnsafe();
    bool EnsureFolder(const std::filesystem::path& folder, bool& isEnsured);
    void EnsureEventQueueCapacity();
    void RemoveOldestFileEntries(int count);
    void SetAside(const std::filesystem::path& path) const;

    const CustomAnalyticsSettings& _settings;
    std::filesystem::path _root;
    std::filesystem::path _cache;
    CustomAnalyticsPersistentState _persistentState;
    CustomAnalyticsRuntimeState _runtimeState;
    bool _isRootFolderEnsured = false;
    bool _isCacheFolderEnsured = false;
    /// -1 until first counted.
    int _storedEventCount = -1;
};

}  // namespace Tvn
