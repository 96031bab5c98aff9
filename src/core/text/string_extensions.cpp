#include "core/text/string_extensions.h"

#include <stdexcept>

#include "core/utils/language_codes.h"

namespace Game {

ELanguage StringExtensions::FromPyxString(std::string_view code) {
    for (const auto& [language, known] : LanguageCodes::All) {
        if (known == code) {
            return language;
        }
    }
    throw std::invalid_argument("[StringExtensions] Unknown language " + std::string(code));
}

}  // namespace Game
