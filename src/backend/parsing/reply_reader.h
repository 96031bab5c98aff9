#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/data/date_time.h"
#include "engine/data/json.h"

namespace Game {

/// A reply of the backend that lacks what the game needs from it.
class BcParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How every reply of the backend is read: a key that is not called optional must be there, and numbers and flags may
/// also come as texts.
class ReplyReader {
public:
    /// Throws `BcParseError` for text that is not JSON.
    static Engine::Json Parse(std::string_view reply);

    static const Engine::Json& Require(const Engine::Json& object, std::string_view key);
    /// The value's text form: a text as it is, anything else as JSON.
    static std::string Text(const Engine::Json& object, std::string_view key);
    /// The empty text when the key is absent or null.
    static std::string OptionalText(const Engine::Json& object, std::string_view key);
    /// A JSON integer or a text of one.
    static int Int(const Engine::Json& object, std::string_view key);
    /// Only a JSON integer.
    static int JsonInt(const Engine::Json& object, std::string_view key);
    static float Number(const Engine::Json& object, std::string_view key);
    /// A JSON flag or the text "true" or "false", in any case.
    static bool Bool(const Engine::Json& object, std::string_view key);
    /// Milliseconds since 1970, as a local time. Null reads as 0 where `isNullAllowed`.
    static Engine::DateTime Time(const Engine::Json& object, std::string_view key, bool isNullAllowed = false);
    static const Engine::Json& Object(const Engine::Json& object, std::string_view key);
    static const Engine::Json& Array(const Engine::Json& object, std::string_view key);
};

}  // namespace Game
