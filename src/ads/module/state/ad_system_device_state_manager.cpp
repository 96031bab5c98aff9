/*
 * Keeps one device state in memory and mirrors it to a JSON file, so that a downloaded
 * configuration and its ETag outlive the run. Loading parses the whole file before it replaces the
 * current state, and storing or resetting the configuration writes the file at once. Standard
 * exceptions while loading or saving end in the log, so callers go on with what is in memory. The
 * configuration is decoded from Base64 on each read, and text that fails to decode takes the ETag
 * down with it.
 */
#include "ads/module/state/ad_system_device_state_manager.h"

#include <exception>

#include "ads/common/ad_common_settings.h"
#include "ads/module/config/ad_system_constants.h"
#include "ads/module/config/json_members.h"
#include "engine/data/encoding.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/runtime/runtime.h"

namespace Torvane {

namespace {

AdSystemDeviceState ParseDeviceState(const std::string& text) {
    const Engine::Json json = Engine::Json::Parse(text);
    JsonMembers::ExpectObject(json, "The device state");
    AdSystemDeviceState state;
    JsonMembers::Read(json, "ConfigETagHash", state.ConfigETagHash);
    JsonMembers::Read(json, "ConfigBase64", state.ConfigBase64);
    return state;
}

std::string DeviceStateToJson(const AdSystemDeviceState& state) {
    return Engine::Json::Object({{"ConfigETagHash", state.ConfigETagHash}, {"ConfigBase64", state.ConfigBase64}})
        .ToString();
}

}  // namespace

AdSystemDeviceStateManager::AdSystemDeviceStateManager(const AdCommonSettings& commonSettings)
    : _commonSettings(commonSettings) {}

std::filesystem::path AdSystemDeviceStateManager::StatePath() {
    return Engine::Format(AdSystemConstants::PersistentDeviceStatePathFormat,
                          Engine::Runtime::Options().DataDirectory.string());
}

void AdSystemDeviceStateManager::LoadDeviceState() {
    const std::filesystem::path path = StatePath();
    std::error_code error;
    // With an error code this check does not throw: a path that cannot be examined counts as
    // missing.
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    try {
        // The assignment runs only once reading and parsing have both succeeded, so a throw leaves
        // the earlier state whole.
        _state = ParseDeviceState(Engine::ReadFile(path));
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.AdSystemDeviceStateManager.LoadDeviceState: device state successfully loaded from '{0}'",
            {path.string()});
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemDeviceStateManager.LoadDeviceState: failed to load device state from '{0}' = {1}",
            {path.string(), exception.what()});
    }
}

void AdSystemDeviceStateManager::SaveDeviceState() {
    const std::filesystem::path path = StatePath();
    try {
        // Stays inside the try block because checking and creating folders can throw.
        EnsureTargetDirectory(path);
        Engine::WriteFile(path, DeviceStateToJson(_state));
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.AdSystemDeviceStateManager.SaveDeviceState: device state successfully saved to '{0}'",
            {path.string()});
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemDeviceStateManager.SaveDeviceState: failed to save device state to '{0}' = {1}",
            {path.string(), exception.what()});
    }
}

void AdSystemDeviceStateManager::EnsureTargetDirectory(const std::filesystem::path& filePath) {
    const std::filesystem::path folder = filePath.parent_path();
    // A bare file name has an empty parent, for which there is nothing to create. For
    // "a/b/state.json" the parent is "a/b", and both levels are made if needed.
    if (!folder.empty() && !std::filesystem::exists(folder)) {
        std::filesystem::create_directories(folder);
    }
}

// Sets both fields before the single save, so the stored ETag belongs to the stored text. The text
// "{}", for example, is kept as "e30=".
void AdSystemDeviceStateManager::SaveConfigJsonToCache(const std::string& etag, const std::string& json) {
    _state.ConfigETagHash = etag;
    _state.ConfigBase64 = Engine::EncodeBase64(json);
    SaveDeviceState();
}

void AdSystemDeviceStateManager::ResetCachedConfig() {
    SaveConfigJsonToCache("", "");
}

std::string AdSystemDeviceStateManager::TryGetCachedConfigText() {
    // Tested before decoding, so that an empty cache is not reported as an error and causes no
    // write.
    if (_state.ConfigBase64.empty()) {
        _commonSettings.LogFormat(LogType::Log,
                                  "Torvane.AdSystemDeviceStateManager.TryGetCachedConfigText: value = '{0}'", {""});
        return "";
    }
    const std::optional<std::string> text = Engine::DecodeBase64(_state.ConfigBase64);
    if (!text) {
        _commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AdSystemDeviceStateManager.TryGetCachedConfigText: failed to get cached config "
            "text from '{0}' = {1}",
            {_state.ConfigBase64, "not Base64"});
        // Comes after the log call, which still needs the old text. Clearing the ETag too matters:
        // if it were sent again, the server could answer "not modified" for a configuration that
        // can no longer be read here.
        ResetCachedConfig();
        return "";
    }
    _commonSettings.LogFormat(LogType::Log, "Torvane.AdSystemDeviceStateManager.TryGetCachedConfigText: value = '{0}'",
                              {*text});
    return *text;
}

// Does not check that the text still decodes. Call TryGetCachedConfigText first when both are
// needed, since it may clear this value.
std::string AdSystemDeviceStateManager::TryGetCachedConfigEtagHash() {
    _commonSettings.LogFormat(LogType::Log,
                              "Torvane.AdSystemDeviceStateManager.TryGetCachedConfigEtagHash: value = '{0}'",
                              {_state.ConfigETagHash});
    return _state.ConfigETagHash;
}

}  // namespace Torvane
