/*
 * Parses JSON text into a Json value by recursive descent, moving one cursor over a view of the
 * text. ReadValue picks a reader by the next character, and objects and arrays call back into it
 * one level deeper. Only Take, Expect and ReadDocument skip blanks and comments, so the word and
 * string readers rely on a Take just before them. Syntax errors leave through Fail as a JsonError
 * with line and position.
 */
#include <algorithm>
#include <array>
#include <charconv>

#include "engine/data/format.h"
#include "engine/data/json.h"
#include "engine/data/numbers.h"
#include "engine/data/utf8.h"

namespace Engine {

namespace {

/// The characters of a bare word: a number, a literal, or a key without quotes.
constexpr std::array<bool, 256> WordCharacters = [] {
    std::array<bool, 256> table{};
    for (const char character :
         std::string_view("0123456789+-._$abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        // A char may be signed, so a byte from 0x80 up would index below zero without the cast.
        table[static_cast<unsigned char>(character)] = true;
    }
    return table;
}();

bool IsWordCharacter(char character) {
    return WordCharacters[static_cast<unsigned char>(character)];
}

bool IsBlank(char character) {
    return character == ' ' || character == '\n' || character == '\t' || character == '\r';
}

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : _text(Utf8::WithoutByteOrderMark(text)) {}

    Json ReadDocument() {
        Json value = ReadValue(0);
        SkipBlanks();
        if (_position < _text.size()) {
            Fail("Unexpected text after the value");
        }
        return value;
    }

private:
    Json ReadValue(int depth) {
        // Each level costs stack for the recursion, so the limit bounds that too. The outermost
        // value has depth 0.
        if (depth > Json::MaxDepth) {
            Fail("The nesting is too deep");
        }
        if (Take('{')) {
            return ReadObject(depth);
        }
        if (Take('[')) {
            return ReadArray(depth);
        }
        return IsAtQuote() ? Json(ReadString()) : ReadLiteral();
    }

    Json ReadObject(int depth) {
        std::vector<JsonMember> members;
        while (HasMore('}', members.empty())) {
            std::string key = IsAtQuote() ? ReadString() : std::string(ReadWord());
            Expect(':');
            members.push_back({std::move(key), ReadValue(depth + 1)});
        }
        return Json::Object(std::move(members));
    }

    Json ReadArray(int depth) {
        std::vector<Json> items;
        while (HasMore(']', items.empty())) {
            items.push_back(ReadValue(depth + 1));
        }
        return Json::Array(std::move(items));
    }

    /// Steps over the comma before the next element, or over the closing bracket.
    bool HasMore(char closer, bool isFirst) {
        // The closer is tried after a comma as well, so [1,] is one item. [,] still fails, as
        // ReadValue finds no value at the comma.
        if (isFirst || Take(',')) {
            return !Take(closer);
        }
        Expect(closer);
        return false;
    }

    Json ReadLiteral() {
        const std::string_view word = ReadWord();
        if (word == "true" || word == "false") {
            return word == "true";
        }
        if (word == "null") {
            return {};
        }
        // Integers go first to stay exact. 9223372036854775808 is one past the int64 range and so
        // becomes a real, as do 1.0 and 1e3.
        if (const auto integer = ParseInt64(word)) {
            return *integer;
        }
        if (const auto real = ParseDouble(word)) {
            return *real;
        }
        Fail("Expected a value");
    }

    std::string_view ReadWord() {
        const size_t start = _position;
        while (_position < _text.size() && IsWordCharacter(_text[_position])) {
            ++_position;
        }
        if (_position == start) {
            Fail(start == _text.size() ? "Unexpected end" : "Unexpected character");
        }
        return _text.substr(start, _position - start);
    }

    // Starts on the opening quote, and only the same kind closes the string; the other kind and
    // raw line breaks are plain text.
    std::string ReadString() {
        const char quote = Next();
        std::string text;
        while (true) {
            // The plain run up to the next quote or escape goes over in one piece.
            const size_t start = _position;
            while (_position < _text.size() && _text[_position] != quote && _text[_position] != '\\') {
                ++_position;
            }
            text.append(_text, start, _position - start);
            if (Next() == quote) {
                return text;
            }
            Utf8::Append(text, ReadEscape());
        }
    }

    char32_t ReadEscape() {
        const char letter = Next();
        if (letter == 'u') {
            return ReadCodePoint();
        }
        // The place found here picks from the list below, so both need the same order: n is at 2,
        // as is the line feed.
        const size_t index = std::string_view("bfnrt\"'\\/").find(letter);
        if (index == std::string_view::npos) {
            Fail("Unknown escape");
        }
        return "\b\f\n\r\t\"'\\/"[index];
    }

    char32_t ReadCodePoint() {
        const char32_t high = ReadCodeUnit();
        if (high < 0xD800 || high > 0xDBFF || !Rest().starts_with("\\u")) {
            return high;
        }
        const size_t afterHigh = _position;
        _position += 2;
        const char32_t low = ReadCodeUnit();
        if (low < 0xDC00 || low > 0xDFFF) {
            // Steps back, so that ReadString reads the second escape for itself.
            _position = afterHigh;
            return high;
        }
        return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
    }

    char32_t ReadCodeUnit() {
        const std::string_view digits = Rest().substr(0, 4);
        uint32_t unit = 0;
        // Fewer than four digits, whether the text ends or another character comes, stop the parse
        // early and leave the count short.
        if (std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr - digits.data() != 4) {
            Fail("Expected four hexadecimal digits");
        }
        _position += 4;
        return unit;
    }

    void SkipBlanks() {
        while (true) {
            while (_position < _text.size() && IsBlank(_text[_position])) {
                ++_position;
            }
            const bool isLineComment = Rest().starts_with("//");
            if (!isLineComment && !Rest().starts_with("/*")) {
                return;
            }
            const std::string_view closer = isLineComment ? "\n" : "*/";
            const size_t end = _text.find(closer, _position + 2);
            _position = end == std::string_view::npos ? _text.size() : end + closer.size();
        }
    }

    bool Take(char character) {
        SkipBlanks();
        const bool isNext = Rest().starts_with(character);
        _position += isNext;
        return isNext;
    }

    void Expect(char character) {
        if (!Take(character)) {
            Fail(Format("Expected '{0}'", character));
        }
    }

    char Next() {
        if (_position == _text.size()) {
            Fail("Unterminated string");
        }
        return _text[_position++];
    }

    bool IsAtQuote() const { return Rest().starts_with('"') || Rest().starts_with('\''); }
    std::string_view Rest() const { return _text.substr(_position); }

    [[noreturn]] void Fail(std::string_view message) const {
        const std::string_view before = _text.substr(0, _position);
        const size_t lineStart = before.rfind('\n') + 1;
        throw JsonError(Format("{0} at line {1}, position {2}", message, std::ranges::count(before, '\n') + 1,
                               _position - lineStart + 1));
    }

    // A view, so the caller's text must outlive the reader.
    std::string_view _text;
    size_t _position = 0;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    return JsonReader(text).ReadDocument();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    // Such as a setting that was never stored: told without an exception.
    if (std::ranges::all_of(text, [](char character) { return IsBlank(character); })) {
        return std::nullopt;
    }
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace Engine
