#pragma once

#include <string>

#include "ads/module/state/ad_system_global_state.h"

namespace Torvane {

class AdCommonSettings;
class AdSystemSettings;

/// Holds the watch history, loads it from the host's JSON and saves it through the host's save callback, or in the
/// preferences store when the host gives none.
class AdSystemGlobalStateManager {
public:
    AdSystemGlobalStateManager(const AdCommonSettings& commonSettings, const AdSystemSettings& systemSettings);

    AdSystemGlobalState& State() { return _state; }
    const AdSystemGlobalState& State() const { return _state; }
    void SetState(AdSystemGlobalState state) { _state = std::move(state); }

    /// Empty text changes nothing; text that does not parse is logged and keeps the current state.
    void LoadGlobalState(const std::string& json);
    void LoadGlobalStateFromPlayerPrefs();
    /// After every recorded watch, and at no other time.
    void SaveGlobalState();

private:
    const AdCommonSettings& _commonSettings;
    const AdSystemSettings& _systemSettings;
    AdSystemGlobalState _state;
};

}  // namespace Torvane
