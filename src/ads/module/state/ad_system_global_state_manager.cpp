/*
 * Moves the watch history between memory and its JSON text, which lives either with the host or in
 * the preferences store. Both ways of loading go through LoadGlobalState, and standard exceptions
 * from parsing or saving are logged and not passed on.
 */
#include "ads/module/state/ad_system_global_state_manager.h"

#include <exception>

#include "ads/common/ad_common_settings.h"
#include "ads/module/ad_system_settings.h"
#include "ads/module/config/ad_system_constants.h"
#include "core/storage/preferences_storage.h"

namespace Torvane {

// Both settings objects are held by reference and must outlive the manager.
AdSystemGlobalStateManager::AdSystemGlobalStateManager(const AdCommonSettings& commonSettings,
                                                       const AdSystemSettings& systemSettings)
    : _commonSettings(commonSettings), _systemSettings(systemSettings) {}

void AdSystemGlobalStateManager::LoadGlobalState(const std::string& json) {
    if (json.empty()) {
        return;
    }
    try {
        // Parsing finishes before the assignment, so a throw leaves the current history untouched.
        _state = AdSystemGlobalState::Parse(json);
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.AdSystemGlobalStateManager.LoadGlobalState: global state successfully loaded from '{0}'", {json});
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemGlobalStateManager.LoadGlobalState: failed to load global state from '{0}' = {1}",
            {json, exception.what()});
    }
}

void AdSystemGlobalStateManager::LoadGlobalStateFromPlayerPrefs() {
    // A missing key yields empty text, on which LoadGlobalState returns at once, so a first run
    // keeps the initial history.
    LoadGlobalState(Tvn::PreferencesStorage().GetString(AdSystemConstants::DefaultPlayerPrefsKey, ""));
}

void AdSystemGlobalStateManager::SaveGlobalState() {
    // Also covers the host's callback: if it throws a standard exception, the history in memory
    // stays as it is.
    try {
        const std::string json = _state.ToJson();
        // The callback replaces the store and does not add to it, so
        // LoadGlobalStateFromPlayerPrefs does not see what was saved through a callback.
        if (_systemSettings.SaveCallback()) {
            _systemSettings.SaveCallback()(json);
        } else {
            // The preferences store writes through to the disk at once.
            Tvn::PreferencesStorage().SetString(AdSystemConstants::DefaultPlayerPrefsKey, json);
        }
        _commonSettings.LogFormat(
            LogType::Log, "Torvane.AdSystemGlobalStateManager.SaveGlobalState: global state successfully saved = {0}",
            {json});
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.AdSystemGlobalStateManager.SaveGlobalState: failed to save global state = {0}",
            {exception.what()});
    }
}

}  // namespace Torvane
