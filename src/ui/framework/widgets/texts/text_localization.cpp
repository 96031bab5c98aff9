/*
 * Writes translations and font settings into a list of text components. Construction, a language
 * change and a new parameter all lead to `Localize`, which reads the current language and passes
 * each target to `Fill`. `Fill` gets the words from `Translate` and the font from `FontFor`, and
 * both depend on state that must be set beforehand: the stored parameters and the current
 * language.
 */
#include "ui/framework/widgets/texts/text_localization.h"

#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "engine/assets/content_check.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"

namespace Game {

const ComponentType<TextLocalization> textLocalizationType;

const ContentCheck<TextLocalization> textLocalizationCheck([](const TextLocalization& widget) {
    for (const UILocalizationParams& target : widget.Targets()) {
        if (!target.TextComponent()) {
            throw FieldError("LocalizationTargets", "TextLocalization: a target has no text component");
        }
        // A target without keys is a text that the code writes; it takes only the font settings.
        if (!target.Keys().empty() && !UILocalizationParams::IsValid(target.Keys())) {
            throw FieldError("LocalizationTargets", "TextLocalization: a key of a target is empty");
        }
    }
});

void TextLocalization::Describe(Fields& fields) {
    fields("DefaultFont", _defaultFont);
    fields("LocalizationTargets", _localizationTargets);
}

void TextLocalization::Construct() {
    _currentLanguage = _localizationSystem->CurrentLocalization();
    Localize();
    if (_signalBus) {
        _signalBus->Subscribe<LocalizationChangedSignal>(this, &TextLocalization::Localize);
    }
}

void TextLocalization::Dispose() {
    if (_signalBus) {
        _signalBus->Unsubscribe<LocalizationChangedSignal>(this);
    }
}

void TextLocalization::AddDynamicParam(const std::string& localizationKey, std::string paramValue) {
    // Stored before the refill, which reads it. The parameter is matched against a target's first
    // key, so targets sharing that key share the value.
    _dynamicParamsDictionary[localizationKey] = std::move(paramValue);
    Localize();
}

void TextLocalization::Localize() {
    _currentLanguage = _localizationSystem->CurrentLocalization();
    for (const UILocalizationParams& target : _localizationTargets) {
        if (target.TextComponent()) {
            Fill(target);
        }
    }
}

void TextLocalization::Fill(const UILocalizationParams& target) const {
    Engine::Text& text = *target.TextComponent();
    // `Translate` and the warning below both read the first key, so a target without keys must not
    // get past this test.
    if (target.MustLocalize && !target.Keys().empty()) {
        std::string translation = Translate(target);
        if (translation.empty()) {
            Log::TraceWarningFormat(GameLogTag::Locale, "Empty translation for key [{0}] and language [{1}]",
                                    target.Keys()[0].Key, EnumName(_currentLanguage));
            // Puts a visible word on the screen in place of a blank text.
            translation = "empty";
        }
        text.SetText(std::move(translation));
    }
    FontFor(target).ApplyTo(text);
}

std::string TextLocalization::Translate(const UILocalizationParams& target) const {
    const std::string& key = target.Keys()[0];
    const auto param = _dynamicParamsDictionary.find(key);
    if (param == _dynamicParamsDictionary.end()) {
        return _localizationSystem->_(key);
    }
    if (_localizationSystem->KeyExists(key)) {
        return _localizationSystem->_(key, {param->second});
    }
    // Reached only when a parameter is set but the first key is unknown. The second key is then
    // translated without the parameter; with a single key, the key itself is shown.
    return target.Keys().size() > 1 ? _localizationSystem->_(target.Keys()[1].Key) : key;
}

UIFontSettings TextLocalization::FontFor(const UILocalizationParams& target) const {
    const UIFontSettings chosen = target.OverrideGlobalSettings ? target.Font : _defaultFont;
    // The language's own entry wins over both other sources, and it replaces the whole set of
    // values: a `FontSize` of 30 in the defaults does not carry over into an entry that sets only
    // `FontSizeMax`.
    return target.FontParams(_currentLanguage).value_or(chosen);
}

}  // namespace Game
