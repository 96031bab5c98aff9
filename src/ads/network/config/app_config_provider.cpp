/*
 * Finds the app entry for the running platform in a JSON resource and keeps the answer for the
 * object's life. CurrentConfig starts the load on first use; the load finds the resource, parses
 * its text into a table and then selects one entry. A missing resource, a text that does not parse
 * and an unfit entry are logged and give nothing. Parsing and selection are static and take their
 * input as arguments, so they also work without the resource.
 */
#include "ads/network/config/app_config_provider.h"

#include "ads/common/ad_common_settings.h"
#include "ads/network/ad_network_settings.h"
#include "engine/assets/assets.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"

namespace Torvane {

namespace {

constexpr const char* notFoundMessage =
    "Torvane.AppConfigProvider.TryLoadConfig: config not found at "
    "'Resources/QuellonAdNetwork/adNetworkRuntimeConfig.json'";

// An empty text counts as blank too, since the search for another character then finds nothing.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

std::string TextMember(const Engine::Json& json, std::string_view key) {
    const Engine::Json& value = json[key];
    // Null passes this check and goes on to AsString; a value of another type, such as the number
    // 5, throws and so fails the whole table.
    if (!value.IsNull() && !value.IsString()) {
        throw Engine::JsonError("\"" + std::string(key) + "\" is not a text");
    }
    return value.AsString();
}

// One bad entry rejects the whole table, even when it belongs to another platform. Empty fields
// are accepted here, because SelectAppConfig judges only the entry it picks.
AdAppConfig ParseAppConfig(const Engine::Json& json) {
    if (!json.IsObject()) {
        throw Engine::JsonError("an app entry is not an object");
    }
    return AdAppConfig{.Name = TextMember(json, "Name"),
                       .Bundle = TextMember(json, "Bundle"),
                       .ExchangeId = TextMember(json, "ExchangeId"),
                       .DefaultInterstitialPlacementKey = TextMember(json, "DefaultInterstitialPlacementKey"),
                       .DefaultRewardedPlacementKey = TextMember(json, "DefaultRewardedPlacementKey"),
                       .AppStore = TextMember(json, "AppStore")};
}

std::string JoinKeys(const RuntimeConfig& config) {
    std::string keys;
    // The map is ordered, so the keys are logged sorted: entries for "QA" and "Android" give
    // "Android, QA".
    for (const auto& [key, app] : config.Apps) {
        keys += (keys.empty() ? "" : ", ") + key;
    }
    return keys;
}

}  // namespace

AppConfigProvider::AppConfigProvider(const AdCommonSettings& commonSettings, const AdNetworkSettings& networkSettings)
    : _commonSettings(commonSettings), _networkSettings(networkSettings) {}

const std::optional<AdAppConfig>& AppConfigProvider::CurrentConfig() {
    if (!_isLoaded) {
        // Set before the load, so a failed load is not tried again: later calls return the same
        // empty answer without logging anew.
        _isLoaded = true;
        _currentConfig = TryLoadConfig();
    }
    return _currentConfig;
}

const std::string& AppConfigProvider::CurrentPlatform() const {
    return _networkSettings.Platform();
}

std::optional<RuntimeConfig> AppConfigProvider::ParseRuntimeConfig(const std::string& text,
                                                                   const AdCommonSettings& commonSettings) {
    RuntimeConfig config;
    try {
        const Engine::Json json = Engine::Json::Parse(text);
        if (!json.IsObject()) {
            throw Engine::JsonError("the app table is not an object");
        }
        const Engine::Json* apps = json.Find("Apps");
        // An explicit null is refused here, while a null pointer from Find goes on and leaves the
        // table empty, which SelectAppConfig then answers with nothing.
        if (apps && apps->IsNull()) {
            commonSettings.LogFormat(LogType::Error,
                                     "Torvane.AppConfigProvider.TryLoadConfig: invalid RuntimeConfig from json: '{0}'",
                                     {text});
            return std::nullopt;
        }
        if (apps && !apps->IsObject()) {
            throw Engine::JsonError("\"Apps\" is not an object");
        }
        // The loop keeps the vector that the conditional yields alive until it ends.
        for (const Engine::JsonMember& member : apps ? apps->Members() : std::vector<Engine::JsonMember>{}) {
            // Should a key come twice, the later entry replaces the earlier one.
            config.Apps[member.Key] = ParseAppConfig(member.Value);
        }
    } catch (const std::exception& exception) {
        // Both the parser's errors and the shape errors thrown above end here, so a partly filled
        // table is dropped and not returned.
        commonSettings.LogFormat(
            LogType::Error, "Torvane.AppConfigProvider.TryLoadConfig: failed to parse RuntimeConfig from json: '{0}'",
            {text});
        commonSettings.LogException(exception);
        return std::nullopt;
    }
    return config;
}

std::optional<AdAppConfig> AppConfigProvider::TryLoadConfig() {
    _commonSettings.Log(LogType::Log, "Torvane.AppConfigProvider.TryLoadConfig: started");
    const Engine::Asset<Engine::TextAsset> resource = Engine::Assets::Find<Engine::TextAsset>(ResourcePath);
    if (!resource) {
        _commonSettings.Log(LogType::Warning, notFoundMessage);
        return std::nullopt;
    }
    // Refers into the asset, so the handle above has to stay in scope while the text is used.
    const std::string& text = resource->Text;
    _commonSettings.LogFormat(LogType::Log, "Torvane.AppConfigProvider.TryLoadConfig: found RuntimeConfig json: '{0}'",
                              {text});
    const std::optional<RuntimeConfig> runtimeConfig = ParseRuntimeConfig(text, _commonSettings);
    if (!runtimeConfig) {
        return std::nullopt;
    }
    try {
        // The entry is copied out, as the table it comes from ends with this method.
        return SelectAppConfig(*runtimeConfig, _networkSettings.Platform(), _commonSettings);
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(
            LogType::Error, "Torvane.AppConfigProvider.TryLoadConfig: failed to handle RuntimeConfig from text: '{0}'",
            {text});
        _commonSettings.LogException(exception);
        return std::nullopt;
    }
}

std::optional<AdAppConfig> AppConfigProvider::SelectAppConfig(const RuntimeConfig& runtimeConfig,
                                                              const std::string& platform,
                                                              const AdCommonSettings& commonSettings) {
    commonSettings.LogFormat(LogType::Log,
                             "Torvane.AppConfigProvider.TryLoadConfig: found config with {0} platforms: {1}",
                             {static_cast<int>(runtimeConfig.Apps.size()), JoinKeys(runtimeConfig)});
    commonSettings.LogFormat(LogType::Log, "Torvane.AppConfigProvider.TryLoadConfig: target platform is '{0}'",
                             {platform});
    // An empty platform and a platform without an entry are logged as plain information, while an
    // entry that lacks required fields is logged as an error.
    if (platform.empty()) {
        commonSettings.Log(LogType::Log,
                           "Torvane.AppConfigProvider.TryLoadConfig: target platform is empty, leave uninitialized");
        return std::nullopt;
    }
    // Keys match exactly, including case: "android" does not find "Android".
    const auto found = runtimeConfig.Apps.find(platform);
    if (found == runtimeConfig.Apps.end()) {
        commonSettings.LogFormat(LogType::Log,
                                 "Torvane.AppConfigProvider.TryLoadConfig: no app config found for platform '{0}'",
                                 {platform});
        return std::nullopt;
    }
    const AdAppConfig& app = found->second;
    commonSettings.LogFormat(LogType::Log,
                             "Torvane.AppConfigProvider.TryLoadConfig: app config found for platform '{0}': Name = "
                             "'{1}', ExchangeID = '{2}'",
                             {platform, app.Name, app.ExchangeId});
    if (IsBlank(app.Name)) {
        commonSettings.LogFormat(
            LogType::Error,
            "Torvane.AppConfigProvider.TryLoadConfig: app config found for platform '{0}' but it has empty name",
            {platform});
        return std::nullopt;
    }
    // One key is enough: an entry with a rewarded key and a blank interstitial key passes, so
    // users of the entry must still expect either one to be blank.
    if (IsBlank(app.DefaultInterstitialPlacementKey) && IsBlank(app.DefaultRewardedPlacementKey)) {
        commonSettings.LogFormat(LogType::Error,
                                 "Torvane.AppConfigProvider.TryLoadConfig: app config found for platform '{0}' but it "
                                 "has empty DefaultInterstitialPlacementKey and DefaultRewardedPlacementKey",
                                 {platform});
        return std::nullopt;
    }
    return app;
}

}  // namespace Torvane
