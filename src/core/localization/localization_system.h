#pragma once

#include <map>
#include <span>
#include <unordered_map>

#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

class CheatSystem;

enum class ELanguage { RU, EN, FR, DE, ES, PTBR, KO, JA, IT, ZHS };

/// One language's texts: `Keys[i]` reads `Values[i]`.
struct LocalizationAsset {
    std::string Id;  ///< "ru", "en", "fr", "de", "es", "pt-br", "ko", "ja", "it" or "zhs".
    std::vector<std::string> Keys;
    std::vector<std::string> Values;

    void Describe(Fields& fields);
};

struct LocalizationAssetParams {
    Engine::Asset<LocalizationAsset> Asset;
    int DefaultSize = 0;  ///< The font size for this language.
    std::vector<std::string> MissingChars;

    bool MissingIsNotEmpty() const { return !MissingChars.empty(); }
    void Describe(Fields& fields);
};

/// After the language changed; texts read again.
struct LocalizationChangedSignal {};

/// Every text the player reads, by key, in the current language.
///
///     _localization->_("ui.common.ok");
///     _localization->_("ui.window.win.level", {std::to_string(level)});
///     _localization->_(lives, "ui.common.life");   // "life", "life_genetiv" or "life_plural"
class LocalizationSystem final : public Service, public IInitializable, public IDisposable {
public:
    /// The loading screens make one of their own, without a bus or cheats.
    LocalizationSystem(std::span<const LocalizationAssetParams> assets, ELanguage defaultLanguage,
                       SignalBus* signalBus = nullptr, CheatSystem* cheatSystem = nullptr);

    std::string _(std::string_view key) const;
    std::string _(std::string_view key, const std::vector<std::string>& args) const;
    std::string _(int64_t number, std::string_view key) const;
    static std::string GetDeclension(int64_t number, std::string_view key);
    bool KeyExists(std::string_view key) const;

    void SelectAsset(ELanguage language);
    void SelectNextAsset();
    ELanguage CurrentLocalization() const { return _currentLanguage; }
    ELanguage GetDefaultAssetId() const { return _defaultLanguage; }
    int GetFontSize() const;

    void Initialize() override;
    void Dispose() override;

private:
    using Table = std::unordered_map<std::string, std::string>;

    const std::string* Find(ELanguage language, const std::string& key) const;

    std::vector<ELanguage> _assetTitles;
    std::map<ELanguage, Table> _parsedAssets;
    std::map<ELanguage, int> _fontSizes;
    ELanguage _defaultLanguage;
    ELanguage _currentLanguage;
    SignalBus* _signalBus;
    CheatSystem* _cheatSystem;
};

}  // namespace Game
