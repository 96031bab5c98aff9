#pragma once

#include <string_view>

namespace Game {

/// The languages that texts can be shipped in. The values are stored by others, so they must not change.
enum class ELanguage { RU, EN, FR, DE, ES, PTBR, KO, JA, IT, ZHS };

/// The code by which the backend, the surveys and analytics know the language: "ru", "en", ..., "pt-br", "zhs".
constexpr std::string_view BackendLanguageCode(ELanguage language) {
    constexpr std::string_view codes[] = {"ru", "en", "fr", "de", "es", "pt-br", "ko", "ja", "it", "zhs"};
    return codes[static_cast<int>(language)];
}

}  // namespace Game
