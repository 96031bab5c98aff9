#pragma once

#include <optional>

#include "core/localization/language.h"
#include "core/localization/text_key.h"
#include "core/prelude.h"

namespace Engine {
class Text;
}

namespace Game {

/// The font settings of one text component: what `TextLocalization` hands it for the current language.
struct UIFontSettings {
    bool AutoSize = false;
    int FontSize = 28;
    int FontSizeMin = 18;
    int FontSizeMax = 28;

    void Describe(Fields& fields);
    void ApplyTo(Engine::Text& text) const;
};

/// The font settings for one language, which replace the others while it is chosen.
struct UIFontParams {
    ELanguage Language = ELanguage::EN;
    UIFontSettings Font;

    void Describe(Fields& fields);
};

/// One text that `TextLocalization` fills: its key, an optional fallback key, and its font settings.
///
///     {Target: Title, Keys: [ui.window.win.title]}
///     {Target: Count, MustLocalize: false, OverrideGlobalSettings: true, Font: {FontSize: 40}}
///     {Target: Hint, Keys: [ui.tip], FontParams: [{Language: RU, Font: {AutoSize: true, FontSizeMax: 24}}]}
struct UILocalizationParams {
    Engine::Text* _localizationTarget = nullptr;
    /// False leaves the designed text, and applies only the font settings.
    bool MustLocalize = true;
    std::vector<TextKey> _localizationKeys;
    /// Takes `Font` in place of the component's defaults.
    bool OverrideGlobalSettings = false;
    UIFontSettings Font;
    std::vector<UIFontParams> _fontParams;

    Engine::Text* TextComponent() const { return _localizationTarget; }
    const std::vector<TextKey>& Keys() const { return _localizationKeys; }
    /// The first entry for the language.
    std::optional<UIFontSettings> FontParams(ELanguage language) const;
    /// At least one key, and none empty.
    static bool IsValid(const std::vector<TextKey>& keys);

    void Describe(Fields& fields);
};

}  // namespace Game
