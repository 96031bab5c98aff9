/*
 * Turns the text of a backend reply into typed values and reports whatever does not fit as a
 * `BcParseError`. `Parse` gives the tree, and the other readers each take one key of an object in
 * it. Apart from `OptionalText` they all go through `Require`, so an absent key throws before its
 * value is judged.
 */
#include "backend/parsing/reply_reader.h"

#include "backend/adapters/brain_cloud_helpers.h"
#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Game {

using Engine::Json;

namespace {

// Never returns, so callers may use the pointer or optional straight after their check. For "rank"
// and "an integer" the message reads: The key 'rank' is missing or not an integer.
[[noreturn]] void Fail(std::string_view key, std::string_view expected) {
    throw BcParseError("The key '" + std::string(key) + "' is missing or not " + std::string(expected));
}

}  // namespace

Json ReplyReader::Parse(std::string_view reply) {
    try {
        return Json::Parse(reply);
    } catch (const Engine::JsonError& error) {
        // Rethrown as the one error type of this reader, so callers need not know the JSON
        // library's own.
        throw BcParseError(std::string("The reply is not JSON: ") + error.what());
    }
}

// Tests presence only: a key that holds null passes. The result refers to the value inside
// `object`, so the tree must outlive it.
const Json& ReplyReader::Require(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    if (!value) {
        Fail(key, "present");
    }
    return *value;
}

std::string ReplyReader::Text(const Json& object, std::string_view key) {
    return Require(object, key).ToText();
}

std::string ReplyReader::OptionalText(const Json& object, std::string_view key) {
    return object.Get(key).ToText();
}

// Going through the text form makes 12 and "12" both read as 12.
int ReplyReader::Int(const Json& object, std::string_view key) {
    const std::optional<int> value = Engine::ParseInt(Text(object, key));
    if (!value) {
        Fail(key, "an integer");
    }
    return *value;
}

// Stricter than `Int`: the text "12" throws here.
int ReplyReader::JsonInt(const Json& object, std::string_view key) {
    const Json& value = Require(object, key);
    if (!value.IsInteger()) {
        Fail(key, "a JSON integer");
    }
    return value.AsInt();
}

float ReplyReader::Number(const Json& object, std::string_view key) {
    const std::optional<float> value = Engine::ParseFloat(Text(object, key));
    if (!value) {
        Fail(key, "a number");
    }
    return *value;
}

bool ReplyReader::Bool(const Json& object, std::string_view key) {
    const Json& value = Require(object, key);
    if (value.IsBool()) {
        return value.AsBool();
    }
    // "TRUE" is lowered and accepted, while the number 1 becomes "1" and throws.
    const std::string text = Engine::ToLower(value.ToText());
    if (text != "true" && text != "false") {
        Fail(key, "a flag");
    }
    return text == "true";
}

// `isNullAllowed` excuses a null value only; an absent key throws either way.
Engine::DateTime ReplyReader::Time(const Json& object, std::string_view key, bool isNullAllowed) {
    const Json& value = Require(object, key);
    if (value.IsNull() && !isNullAllowed) {
        Fail(key, "a time");
    }
    return BrainCloudHelpers::GetTime(value.IsNull() ? "0" : value.ToText());
}

const Json& ReplyReader::Object(const Json& object, std::string_view key) {
    const Json& value = Require(object, key);
    if (!value.IsObject()) {
        Fail(key, "an object");
    }
    return value;
}

const Json& ReplyReader::Array(const Json& object, std::string_view key) {
    const Json& value = Require(object, key);
    if (!value.IsArray()) {
        Fail(key, "an array");
    }
    return value;
}

}  // namespace Game
