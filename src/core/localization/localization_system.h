#pragma once

#include <map>
#include <span>
#include <unordered_map>

#include "core/localization/localization_asset.h"
#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Game {

/// After the language changed; texts read again.
struct LocalizationChangedSignal {};

/// Every text the player reads, by key, in the current language.
///
///     _localization->_("ui.common.ok");
///     _localization->_("ui.window.win.level", {std::to_string(level)});
///     _localization->_(lives, "ui.common.life");   // "life", "life_genetiv" or "life_plural"
///
/// The language follows the device's at every start; a choice made in the settings lasts until the game ends.
class LocalizationSystem final : public Service, public IInitializable {
public:
    /// In a container the bus is injected when bound; the loading screens make one of their own, which has none. The
    /// developer cheat that switches the language is declared in `devtools/cheats/`. Throws for a language code that is
    /// not known, or for two tables of one language.
    LocalizationSystem(std::span<const LocalizationAssetParams> assets, ELanguage defaultLanguage);

    // Texts

    /// The key itself, with a warning, when no table has it.
    std::string _(std::string_view key) const;
    /// Fills "{0}", "{1}", ... with the arguments in order.
    std::string _(std::string_view key, const std::vector<std::string>& args) const;
    /// The form of a counted noun: the text of `GetDeclension(number, key)`.
    std::string _(int64_t number, std::string_view key) const;
    /// `key`, `key_genetiv` or `key_plural`, as Russian counts: 1 and 21 take the first, 2 to 4 the second.
    static std::string GetDeclension(int64_t number, std::string_view key);
    /// Whether the current language has exactly this key.
    bool KeyExists(std::string_view key) const;

    // Language

    /// Ignored for a language without a table.
    void SelectAsset(ELanguage language);
    void SelectNextAsset();
    ELanguage CurrentLocalization() const { return _currentLanguage; }
    ELanguage GetDefaultAssetId() const { return _defaultLanguage; }
    /// The font size of the current language; 0 when there is no table at all.
    int GetFontSize() const;

    void Initialize() override;

private:
    using Table = std::unordered_map<std::string, std::string>;

    static Table ReadTable(const LocalizationAsset& asset);
    const std::string* Find(ELanguage language, const std::string& key) const;
    std::string ResolveKey(std::string key) const;

    std::vector<ELanguage> _assetTitles;
    std::map<ELanguage, Table> _parsedAssets;
    std::map<ELanguage, int> _fontSizes;
    ELanguage _defaultLanguage;
    ELanguage _currentLanguage = ELanguage::EN;

    InjectOptional<SignalBus> _signalBus;
};

}  // namespace Game
