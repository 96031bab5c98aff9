/*
 * Declares a switch with one choice for each ELanguage value, whose action selects the chosen
 * language in the localization service.
 */
#include "core/localization/localization_system.h"
#include "devtools/cheats/cheat_declaration.h"

namespace Game {
namespace {

// Declared here because core/ knows nothing of the developer tools.
const CheatDeclaration<LocalizationSystem> languageCheat{[](LocalizationSystem& localization) {
    std::vector<CheatValue> languages;
    for (const ELanguage language : EnumValues<ELanguage>()) {
        // The choice stores the enum value itself, since the action reads it back with
        // As<ELanguage>() and text would throw there.
        languages.emplace_back(language);
    }
    return Cheat{
        .Switchable = true,
        .Arguments = std::move(languages),
        .Actions = {{[&localization](const CheatValue& value) { localization.SelectAsset(value.As<ELanguage>()); }}},
        .Id = "language_switch",
        .LocalKitId = "ui.windows.dev_menu.cheat.language",
    };
}};

}  // namespace
}  // namespace Game
