#pragma once

#include <optional>
#include <string>

namespace Torvane {

class AdCommonSettings;

/// What the network's analytics remembers across runs.
struct AnalyticsState {
    /// The advertising id for which "install" was sent.
    std::optional<std::string> FirstStartUserId;
    bool IsFirstStartEventSent = false;
    /// Builds of the network so far, minus one: the first run after installing has 0.
    int SessionIndex = -1;
};

struct PersistantState {
    AnalyticsState Analytics;
};

/// The network's persistent record, kept as JSON in the preferences under one key.
class PersistantStateManager {
public:
    static constexpr const char* StorageKey = "QuellonAdNetworkRuntimeState";

    explicit PersistantStateManager(const AdCommonSettings& commonSettings) : _commonSettings(commonSettings) {}

    /// Loaded on first read; callers change it in place and then `Save`.
    PersistantState& CurrentState();
    /// The stored state, else a fresh one. Never throws.
    PersistantState Load() const;
    /// Writes the state to the disk at once.
    void Save();

    static std::string ToJson(const PersistantState& state);

private:
    const AdCommonSettings& _commonSettings;
    std::optional<PersistantState> _currentState;
};

}  // namespace Torvane
