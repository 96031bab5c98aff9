/*
 * Holds the data side of text localization: it reads targets, keys and font settings from the
 * scene's fields, picks the font entry for a language, and writes a chosen set of font values to a
 * text component.
 */
#include "ui/framework/widgets/texts/ui_localization_params.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/text/text.h"

namespace Game {

void UIFontSettings::Describe(Fields& fields) {
    fields("AutoSize", AutoSize);
    fields("FontSize", FontSize);
    fields("FontSizeMin", FontSizeMin);
    fields("FontSizeMax", FontSizeMax);
}

void UIFontSettings::ApplyTo(Engine::Text& text) const {
    text.SetAutoSize(AutoSize);
    text.SetFontSize(static_cast<float>(FontSize));
    text.SetFontSizeMin(static_cast<float>(FontSizeMin));
    text.SetFontSizeMax(static_cast<float>(FontSizeMax));
}

void UIFontParams::Describe(Fields& fields) {
    fields("Language", Language);
    fields("Font", Font);
}

std::optional<UIFontSettings> UILocalizationParams::FontParams(ELanguage language) const {
    // With two entries for one language the first wins. No entry is a normal result, which lets
    // the caller fall back to its other settings.
    const auto found = std::ranges::find(_fontParams, language, &UIFontParams::Language);
    if (found == _fontParams.end()) {
        return std::nullopt;
    }
    return found->Font;
}

bool UILocalizationParams::IsValid(const std::vector<TextKey>& keys) {
    // `none_of` is true for an empty list, so emptiness needs its own test.
    return !keys.empty() && std::ranges::none_of(keys, &TextKey::empty);
}

void UILocalizationParams::Describe(Fields& fields) {
    fields("Target", _localizationTarget);
    fields("MustLocalize", MustLocalize);
    fields("Keys", _localizationKeys);
    fields("OverrideGlobalSettings", OverrideGlobalSettings);
    fields("Font", Font);
    fields("FontParams", _fontParams);
}

}  // namespace Game
