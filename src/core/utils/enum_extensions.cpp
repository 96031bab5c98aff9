#include "core/utils/enum_extensions.h"

#include <stdexcept>

#include "core/utils/language_codes.h"
#include "engine/data/enum.h"

namespace Game {

std::string EnumExtensions::ToPyxString(ELanguage language) {
    for (const auto& [known, code] : LanguageCodes::All) {
        if (known == language) {
            return std::string(code);
        }
    }
    throw std::invalid_argument("[EnumExtensions] Unknown language " + Engine::EnumName(language));
}

}  // namespace Game
