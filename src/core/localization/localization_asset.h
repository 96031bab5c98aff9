#pragma once

#include "core/localization/language.h"
#include "core/prelude.h"

namespace Game {

/// One language's texts: `Keys[i]` reads `Values[i]`. The bake makes one of each folder of `texts/`, from all of its
/// topic files.
struct LocalizationAsset {
    std::string Id;  ///< "ru", "en", "fr", "de", "es", "pt-br", "ko", "ja", "it" or "zhs".
    std::vector<std::string> Keys;
    std::vector<std::string> Values;

    void Describe(Fields& fields);
};

/// A shipped language and how its texts are shown.
struct LocalizationAssetParams {
    Engine::Asset<LocalizationAsset> Asset;
    int DefaultSize = 0;  ///< The font size for this language.
    std::vector<std::string> MissingChars;

    bool MissingIsNotEmpty() const { return !MissingChars.empty(); }
    void Describe(Fields& fields);
};

}  // namespace Game
