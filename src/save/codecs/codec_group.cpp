/*
 * Turns numbers, enumerations and JSON values into stored text and back for the codec templates.
 * Whatever a form does not allow ends in SaveDecodeError, mostly through OrFail, so callers have
 * one family of errors to catch. Wrap and Unwrap are a pair: the members that one writes are those
 * that the other looks for.
 */
#include "save/codecs/codec_group.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/data/numbers.h"
#include "engine/data/strings.h"

namespace Game::CodecGroup::Forms {

namespace {

constexpr std::string_view ListMember = "Value";
constexpr std::string_view GraphTypeMember = "$type";
constexpr std::string_view GraphValueMember = "$value";

template <class T>
T OrFail(const std::optional<T>& value, std::string_view what) {
    if (!value) {
        throw SaveDecodeError(Format("The stored text is not {0}", what));
    }
    return *value;
}

}  // namespace

std::string EncodeReal(double value, int digits) {
    if (!std::isfinite(value)) {
        return ShortestText(value);
    }
    // The longest text of 15 digits, with sign, point and exponent, takes 22 characters, so 32 are
    // enough for both precisions in use.
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, digits);
    return Replace(std::string_view(buffer.data(), written.ptr), "e", "E");
}

double DecodeReal(std::string_view text) {
    // Earlier versions wrote the decimal mark of the device's culture.
    return OrFail(ParseDouble(Replace(Replace(text, ",", "."), "\u066B", ".")), "a number");
}

std::int64_t DecodeInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    const std::optional<std::int64_t> value = ParseInt64(text);
    // An empty optional compares less than any number, so unreadable text fails the range check
    // too. For a byte, "300" parses but lies above 255 and throws.
    return OrFail(value >= min && value <= max ? value : std::nullopt, "a whole number in range");
}

std::int64_t DecodeEnum(std::string_view text, const EnumTable& table) {
    return OrFail(table.Parse(text, true), "a known name");
}

std::string Wrap(Json value, bool isList, std::string_view graphType) {
    Json wrapper = Json::Object();
    // A graph type wins over isList: [1,2] with "int[]" becomes {"$type":"int[]","$value":[1,2]},
    // and without a type {"Value":[1,2]}.
    if (!graphType.empty()) {
        wrapper.Set(GraphTypeMember, graphType);
        wrapper.Set(GraphValueMember, std::move(value));
    } else if (isList) {
        wrapper.Set(ListMember, std::move(value));
    } else {
        wrapper = std::move(value);
    }
    return wrapper.ToString();
}

Json Unwrap(std::string_view text, bool isList, std::string_view graphType) {
    const Json stored = OrFail(Json::TryParse(text), "JSON");
    if (!stored.IsObject()) {
        throw SaveDecodeError("The stored text is not a JSON object");
    }
    // The text decides the form here, not the arguments: without "$value" it is read as untyped
    // even when a graph type was asked for.
    if (!stored.Contains(GraphValueMember)) {
        return isList ? stored[ListMember] : stored;
    }
    if (!graphType.empty() && stored[GraphTypeMember].AsString() != graphType) {
        throw SaveTypeMismatch(Format("The stored value is not of the type {0}", graphType));
    }
    return stored[GraphValueMember];
}

std::string_view GraphTypeOfArray(SaveValueKind itemKind) {
    // The entries stand in the order of SaveValueKind, so a new kind needs an entry at the same
    // position.
    constexpr std::array Names{"", "bool[]", "byte[]", "int[]", "long[]", "float[]", "double[]", "", ""};
    return Names.at(static_cast<size_t>(itemKind));
}

}  // namespace Game::CodecGroup::Forms
