/*
 * Reads a text key as a plain string and, in a strict context, fails one that the English table
 * lacks.
 */
#include "core/localization/text_key.h"

#include <algorithm>

#include "core/localization/localization_asset.h"
#include "engine/assets/assets.h"

namespace Game {

bool ReferenceTextsHave(const std::string& key) {
    const Asset<LocalizationAsset> texts = Assets::Find<LocalizationAsset>(ReferenceLanguageAsset);
    // A missing English asset counts as not having the key.
    return texts.Get() && std::ranges::find(texts->Keys, key) != texts->Keys.end();
}

}  // namespace Game

void Engine::FieldCodec<Game::TextKey>::Read(Game::TextKey& value, const Json& json, FieldContext& context) {
    FieldCodec<std::string>::Read(value.Key, json, context);
    // The order matters: outside strict reading, or for an empty key, the English texts are not
    // looked up.
    if (context.IsStrict() && !value.Key.empty() && !Game::ReferenceTextsHave(value.Key)) {
        context.Fail("there is no text \"" + value.Key + "\" in English");
    }
}
