#pragma once

#include <map>

#include "core/localization/language.h"
#include "core/prelude.h"
#include "engine/container/injectable.h"
#include "ui/framework/widgets/texts/ui_localization_params.h"

namespace Game {

class LocalizationSystem;

/// Fills texts from their keys in the current language, with each language's font sizes, and fills them again when
/// the language changes. A target without keys is a text that the code writes, and takes only the font settings.
///
///     Text: {Color: "#4a2c1a"}
///     TextLocalization: {DefaultFont: {FontSize: 30}, LocalizationTargets: [{Target: ., Keys: [ui.common.ok]}]}
///
///     _title->AddDynamicParam("ui.window.win.level", std::to_string(level));   // the key's text has "{0}"
class TextLocalization final : public Component, public IDisposable {
public:
    /// Fills every target now.
    void Localize();
    /// Sets or replaces the key's "{0}", then fills every target.
    void AddDynamicParam(const std::string& localizationKey, std::string paramValue);

    const std::vector<UILocalizationParams>& Targets() const { return _localizationTargets; }

    void Describe(Fields& fields) override;
    void Construct() override;
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

private:
    void Fill(const UILocalizationParams& target) const;
    std::string Translate(const UILocalizationParams& target) const;
    UIFontSettings FontFor(const UILocalizationParams& target) const;

    UIFontSettings _defaultFont{.FontSizeMin = 12};
    std::vector<UILocalizationParams> _localizationTargets;
    ELanguage _currentLanguage = ELanguage::EN;
    std::map<std::string, std::string, std::less<>> _dynamicParamsDictionary;

    InjectOptional<SignalBus> _signalBus;
    Inject<LocalizationSystem> _localizationSystem;
};

}  // namespace Game
