#pragma once

#include <string>
#include <string_view>

#include "engine/data/fields.h"
#include "engine/data/json.h"

namespace Game {

/// How `GameJsonSerializer` writes and reads.
struct JsonSerializerSettings {
    /// A member without a value (an empty optional or pointer) is left out.
    bool WritesNulls = false;
    /// <, >, &, ' and " inside strings are written as numeric escapes.
    bool IsHtmlSafe = true;
    bool WritesEnumsAsNumbers = false;
    Engine::Strictness Strictness = Engine::Strictness::Typed;
};

/// The game's JSON for analytics payloads, purchase records and store answers: on one line, enumerations by name, and
/// a record behind a pointer to its base with a "$type" member naming its class (see `RecordType`).
///
///     const std::string text = _serializer.ToJson(purchase);
///     const StoreAnswer answer = _serializer.ToObject<StoreAnswer>(body, true);
///
/// Some services cannot take "$type" as a member name; with `replaceTypePropertyName` it is written and read as
/// "__type". The swap is textual, so a string that is exactly "$type" is swapped too.
class GameJsonSerializer {
public:
    GameJsonSerializer() = default;
    explicit GameJsonSerializer(JsonSerializerSettings settings) : _settings(settings) {}

    template <class T>
    std::string ToJson(const T& value, bool replaceTypePropertyName = false) const {
        Engine::FieldContext context = MakeContext();
        const Engine::Json json = Engine::ToJson(value, context);
        return WriteText(json, replaceTypePropertyName);
    }

    /// Throws `JsonError` for text that is not JSON and `FieldError` for data that does not fit.
    template <class T>
    T ToObject(std::string_view json, bool replaceTypePropertyName = false) const {
        T value{};
        Populate(value, json, replaceTypePropertyName);
        return value;
    }

    /// Sets the members that the text has; the others keep their values.
    template <class T>
    void Populate(T& value, std::string_view json, bool replaceTypePropertyName = false) const {
        PopulateFromToken(value, ToJObject(json, replaceTypePropertyName));
    }

    template <class T>
    void PopulateFromToken(T& value, const Engine::Json& token) const {
        Engine::FieldContext context = MakeContext();
        Engine::ReadJson(value, token, context);
    }

    Engine::Json ToJObject(std::string_view json, bool replaceTypePropertyName = false) const;

    /// Every quoted `from` in the text becomes a quoted `to`.
    static std::string ReplaceQuoted(std::string_view text, std::string_view from, std::string_view to);

private:
    Engine::FieldContext MakeContext() const;
    std::string WriteText(const Engine::Json& json, bool replaceTypePropertyName) const;

    JsonSerializerSettings _settings;
};

}  // namespace Game
