/*
 * Turns JSON text into a tree and back, swapping the record type key on the way when asked.
 * Reading swaps before the parse, so the engine sees its own key; writing swaps after the tree has
 * become text. The settings reach the engine through a context built anew for each conversion.
 */
#include "core/serialization/game_json_serializer.h"

#include "engine/data/record_type.h"

namespace Game {

namespace {

constexpr std::string_view ReplacedTypeKey = "__type";

}  // namespace

Engine::Json GameJsonSerializer::ToJObject(std::string_view json, bool replaceTypePropertyName) const {
    if (!replaceTypePropertyName) {
        return Engine::Json::Parse(json);
    }
    return Engine::Json::Parse(ReplaceQuoted(json, ReplacedTypeKey, Engine::RecordTypeKey));
}

std::string GameJsonSerializer::ReplaceQuoted(std::string_view text, std::string_view from, std::string_view to) {
    // The quotes belong to the match, so a longer name such as "__typeName" is left alone.
    const std::string quotedFrom = "\"" + std::string(from) + "\"";
    const std::string quotedTo = "\"" + std::string(to) + "\"";
    std::string result;
    size_t start = 0;
    for (size_t found = text.find(quotedFrom); found != std::string_view::npos; found = text.find(quotedFrom, start)) {
        result.append(text.substr(start, found - start)).append(quotedTo);
        // Continues behind the match in the source, so replaced text is not searched again. In
        // {"__type":1} the match is at 1 and 8 characters long, so the copy resumes at 9.
        start = found + quotedFrom.size();
    }
    return result.append(text.substr(start));
}

Engine::FieldContext GameJsonSerializer::MakeContext() const {
    Engine::FieldContext context(_settings.Strictness);
    context.WritesNulls = _settings.WritesNulls;
    context.WritesEnumsAsNumbers = _settings.WritesEnumsAsNumbers;
    return context;
}

std::string GameJsonSerializer::WriteText(const Engine::Json& json, bool replaceTypePropertyName) const {
    const std::string text = _settings.IsHtmlSafe ? json.ToHtmlSafeString() : json.ToString();
    return replaceTypePropertyName ? ReplaceQuoted(text, Engine::RecordTypeKey, ReplacedTypeKey) : text;
}

}  // namespace Game
