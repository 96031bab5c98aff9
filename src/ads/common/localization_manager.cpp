/*
 * Finds the ad window's texts by key, in the table of the current language first and in the
 * English one second. The constructor picks the language, from the stored override or else from
 * the device, and loads English at once; the current language's table waits for the first lookup.
 * A table that is missing or cannot be parsed becomes an empty map, so lookups fall through to the
 * next source instead of failing.
 */
#include "ads/common/localization_manager.h"

#include <exception>

#include "ads/common/ad_common_settings.h"
#include "ads/common/ad_resources.h"
#include "core/storage/preferences_storage.h"
#include "engine/assets/assets.h"
#include "engine/data/enum.h"
#include "engine/data/json.h"
#include "engine/device/device.h"

namespace Torvane {

namespace {

constexpr const char* LocalesPath = "TorvaneAdCommon/Locales/";

// Expects one flat object of names and texts. What the parser throws is left to
// `LoadLocaleStorage`, which answers it with an empty table.
std::map<std::string, std::string> ParseLocaleTable(const std::string& text) {
    std::map<std::string, std::string> table;
    const Engine::Json json = Engine::Json::Parse(text);
    for (const Engine::JsonMember& member : json.Members()) {
        table[member.Key] = member.Value.AsString();
    }
    return table;
}

}  // namespace

LocalizationManager::LocalizationManager(const AdCommonSettings& commonSettings) : _commonSettings(commonSettings) {
    // Gives `_currentLanguage` its first value; the field has no initializer, so this must come
    // before any lookup.
    LoadLanguage();
    _fallbackLocaleStorage = LoadLocaleStorage(Engine::SystemLanguage::English);
}

std::string LocalizationManager::GetLocalizedValueByKey(const std::string& key) {
    EnsureCurrentLocaleStorage();
    // An entry with an empty text still counts as found and ends the search. With French in use
    // and a key that only the English table has, the first pass misses and the second returns the
    // English text.
    for (const auto* storage : {&_currentLocaleStorage, &_fallbackLocaleStorage}) {
        const auto found = storage->find(key);
        if (found != storage->end()) {
            return found->second;
        }
    }
    _commonSettings.LogFormat(
        LogType::Warning, "Torvane.LocalizationManager.GetLocalizedValueByKey: key = {0}, language = {1}, not found",
        {key, Engine::EnumName(_currentLanguage)});
    return "";
}

void LocalizationManager::OverrideLanguage(Engine::SystemLanguage language) {
    const std::string name = Engine::EnumName(language);
    _commonSettings.LogFormat(LogType::Log, "Torvane.LocalizationManager.OverrideLanguage: language = {0}", {name});
    _currentLanguage = language;
    // Forces a reload at the next lookup even when the same language is set again, which the
    // language comparison in `EnsureCurrentLocaleStorage` would not notice.
    _isCurrentLocaleStorageInitialized = false;
    // The preferences are on the disk once the call returns, so the other ad package reads the override at its start.
    Tvn::PreferencesStorage().SetString(OverrideLanguageKey, name);
}

std::string LocalizationManager::GetLocalizedValueFrom(const std::map<std::string, std::string>& storage,
                                                       const std::string& defaultValue) const {
    // The keys must be spelled as the enum names. There is no English fallback here: a table with
    // only "English" yields the default while French is in use.
    const auto found = storage.find(Engine::EnumName(_currentLanguage));
    return found != storage.end() ? found->second : defaultValue;
}

void LocalizationManager::LoadLanguage() {
    const std::string overrideLanguage = Tvn::PreferencesStorage().GetString(OverrideLanguageKey, "");
    _commonSettings.LogFormat(LogType::Log, "Torvane.LocalizationManager.LoadLanguage: overrideLanguageStr = {0}",
                              {overrideLanguage});
    const std::optional<Engine::SystemLanguage> overridden =
        Engine::ParseEnum<Engine::SystemLanguage>(overrideLanguage);
    // Text that names no language, or names Unknown, does not count as an override, and the
    // device's language is used. Storing Unknown therefore hands the choice back to the device at
    // the next start.
    if (overridden && *overridden != Engine::SystemLanguage::Unknown) {
        _currentLanguage = *overridden;
        return;
    }
    _currentLanguage = Engine::Device::Facts().Language;
    _commonSettings.LogFormat(LogType::Log, "Torvane.LocalizationManager.LoadLanguage: systemLanguage = {0}",
                              {Engine::EnumName(_currentLanguage)});
}

void LocalizationManager::EnsureCurrentLocaleStorage() {
    if (_isCurrentLocaleStorageInitialized && _currentLocaleLanguage == _currentLanguage) {
        return;
    }
    _currentLocaleStorage = LoadLocaleStorage(_currentLanguage);
    _currentLocaleLanguage = _currentLanguage;
    // Set even when the load gave an empty table, so a missing or broken one is tried and logged
    // once, not at each lookup.
    _isCurrentLocaleStorageInitialized = true;
}

std::map<std::string, std::string> LocalizationManager::LoadLocaleStorage(Engine::SystemLanguage language) {
    const std::string name = Engine::EnumName(language);
    // The enum name is part of the asset path, so the two must keep the same spelling: English
    // gives "TorvaneAdCommon/Locales/English", which is looked up under "ads/".
    const std::string path = LocalesPath + name;
    const Engine::Asset<Engine::TextAsset> asset = Engine::Assets::Find<Engine::TextAsset>(AdResourceKey(path));
    if (!asset) {
        _commonSettings.LogFormat(
            LogType::Log,
            "Torvane.LocalizationManager.LoadLocaleStorage: localeStorageAsset is null, language = "
            "{0}, localeStoragePath = {1}",
            {name, path});
        return {};
    }
    // A broken table must not escape as an exception, because this also runs inside the
    // constructor and in the middle of a text lookup.
    try {
        std::map<std::string, std::string> table = ParseLocaleTable(asset->Text);
        _commonSettings.LogFormat(
            LogType::Log, "Torvane.LocalizationManager.LoadLocaleStorage: language = {0}, success ({1} entries)",
            {name, table.size()});
        return table;
    } catch (const std::exception& exception) {
        _commonSettings.LogFormat(LogType::Error,
                                  "Torvane.LocalizationManager.LoadLocaleStorage: language = {0}, failed: {1}",
                                  {name, std::string(exception.what())});
        _commonSettings.LogException(exception);
        return {};
    }
}

}  // namespace Torvane
