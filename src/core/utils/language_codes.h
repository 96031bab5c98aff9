#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/localization/language.h"

namespace Game::LanguageCodes {

/// Each language with the code by which texts and the backend know it.
inline constexpr std::array<std::pair<ELanguage, std::string_view>, 10> All{{
    {ELanguage::RU, "ru"},
    {ELanguage::EN, "en"},
    {ELanguage::FR, "fr"},
    {ELanguage::DE, "de"},
    {ELanguage::ES, "es"},
    {ELanguage::PTBR, "pt-br"},
    {ELanguage::KO, "ko"},
    {ELanguage::JA, "ja"},
    {ELanguage::IT, "it"},
    {ELanguage::ZHS, "zhs"},
}};

}  // namespace Game::LanguageCodes
