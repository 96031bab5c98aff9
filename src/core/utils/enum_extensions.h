#pragma once

#include <string>

#include "core/localization/language.h"

namespace Game {

/// The fixed conversions between the game's vocabularies. A conversion throws for an input outside its table.
class EnumExtensions {
public:
    /// "ru", "en", ..., "pt-br", "zhs".
    static std::string ToPyxString(ELanguage language);
};

}  // namespace Game
