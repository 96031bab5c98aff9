#pragma once

#include <string>

#include "engine/data/field_codecs.h"

namespace Game {

/// A field that names a text, such as a label's. The bake refuses a key that the English texts lack, so that no
/// player ever reads a raw key.
///
///     TextKey Title;   // fields("Title", Title);  in YAML: Title: ui.window.win.title
struct TextKey {
    std::string Key;

    bool empty() const { return Key.empty(); }
    operator const std::string&() const { return Key; }
    bool operator==(const TextKey&) const = default;
};

/// The language whose texts every key must have.
inline constexpr const char* ReferenceLanguageAsset = "en";

/// Whether the English texts have the key. Loads them on first use.
bool ReferenceTextsHave(const std::string& key);

}  // namespace Game

template <>
struct Engine::FieldCodec<Game::TextKey> {
    static void Read(Game::TextKey& value, const Json& json, FieldContext& context);
    static Json Write(const Game::TextKey& value, FieldContext&) { return value.Key; }
};
