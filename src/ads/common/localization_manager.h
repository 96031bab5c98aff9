#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/device/system_language.h"

namespace Torvane {

class AdCommonSettings;

/// The ad window's texts, from the build's locale tables, with English behind every other language.
class LocalizationManager {
public:
    /// The preferences key under which a language override is kept; both ad packages read it.
    static constexpr const char* OverrideLanguageKey = "Torvane.QuellonAdNetwork.OverrideLanguage";

    /// Keys that the window uses.
    struct LocaleKeys {
        static constexpr const char* Loading = "Loading";
        static constexpr const char* CallToAction = "CallToAction";
    };

    explicit LocalizationManager(const AdCommonSettings& commonSettings);

    /// From the table of the language in use, else the English one, else empty (logged).
    std::string GetLocalizedValueByKey(const std::string& key);
    /// Stores the override and reloads the table at the next lookup.
    void OverrideLanguage(Engine::SystemLanguage language);
    /// The entry of a table keyed by language names for the language in use, else the default.
    std::string GetLocalizedValueFrom(const std::map<std::string, std::string>& storage,
                                      const std::string& defaultValue) const;

    Engine::SystemLanguage CurrentLanguage() const { return _currentLanguage; }

private:
    void LoadLanguage();
    void EnsureCurrentLocaleStorage();
    std::map<std::string, std::string> LoadLocaleStorage(Engine::SystemLanguage language);

    const AdCommonSettings& _commonSettings;
    Engine::SystemLanguage _currentLanguage;
    std::optional<Engine::SystemLanguage> _currentLocaleLanguage;
    std::map<std::string, std::string> _currentLocaleStorage;
    bool _isCurrentLocaleStorageInitialized = false;
    std::map<std::string, std::string> _fallbackLocaleStorage;
};

}  // namespace Torvane
