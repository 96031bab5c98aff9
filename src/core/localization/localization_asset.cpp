#include "core/localization/localization_asset.h"

#include "core/text/string_extensions.h"
#include "engine/assets/content_check.h"
#include "engine/assets/record_asset.h"
#include "engine/data/fields.h"

namespace Game {
namespace {

// The bake makes these from the topic files of a language's folder.
const RecordAsset<LocalizationAsset> localizationAssetType;

const ContentCheck<LocalizationAsset> languageCodeCheck([](const LocalizationAsset& asset) {
    StringExtensions::FromPyxString(asset.Id);
});

}  // namespace

void LocalizationAsset::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Keys", Keys);
    fields("Values", Values);
}

void LocalizationAssetParams::Describe(Fields& fields) {
    fields("Asset", Asset);
    fields("DefaultSize", DefaultSize);
    fields("MissingChars", MissingChars);
}

}  // namespace Game
