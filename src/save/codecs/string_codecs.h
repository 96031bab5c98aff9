#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/prelude.h"
#include "engine/data/fields.h"

namespace Game {

/// Stored text that cannot be read as the value that it should be.
class SaveDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Stored text that names another type than the one asked for.
class SaveTypeMismatch final : public SaveDecodeError {
public:
    using SaveDecodeError::SaveDecodeError;
};

namespace CodecGroup::Forms {

std::string EncodeReal(double value, int digits);
double DecodeReal(std::string_view text);
std::int64_t DecodeInteger(std::string_view text, std::int64_t min, std::int64_t max);
std::int64_t DecodeEnum(std::string_view text, const EnumTable& table);

/// The JSON of a value in the text of its codec: as it is, in {"Value": ...}, or with the type that it names.
std::string Wrap(Json value, bool isList, std::string_view graphType);
/// Throws `SaveTypeMismatch` for a text that names another type.
Json Unwrap(std::string_view text, bool isList, std::string_view graphType);

/// Enumerations inside records are stored as numbers.
template <class T>
Json ToStoredJson(const T& value) {
    FieldContext context;
    context.WritesEnumsAsNumbers = true;
    return ToJson(value, context);
}

}  // namespace CodecGroup::Forms

// One codec for each form of stored text. Each is a pair of `Encode` and `Decode`; `CodecGroup` chooses among them by
// type, and `Decode` throws `SaveDecodeError` for a text that its form does not allow.

struct StringCodec {
    static std::string Encode(const std::string& value) { return value; }
    static std::string Decode(std::string_view text) { return std::string(text); }
};

/// Any text but "1" reads as false.
struct BoolStringCodec {
    static std::string Encode(bool value) { return value ? "1" : "0"; }
    static bool Decode(std::string_view text) { return text == "1"; }
};

/// Decimal digits with an optional sign.
template <class T>
struct PrimitiveStringCodec {
    static std::string Encode(T value) { return std::to_string(value); }
    static T Decode(std::string_view text) {
        using Limits = std::numeric_limits<T>;
        return static_cast<T>(CodecGroup::Forms::DecodeInteger(text, Limits::min(), Limits::max()));
    }
};

/// Always a decimal point and never a digit group, whatever the device's culture. Earlier versions wrote the decimal
/// mark of the culture, so ',' and U+066B read as one too.
template <class T>
struct FloatingNumberCodec {
    static constexpr int SignificantDigits = sizeof(T) == sizeof(float) ? 7 : 15;

    static std::string Encode(T value) { return CodecGroup::Forms::EncodeReal(value, SignificantDigits); }
    static T Decode(std::string_view text) { return static_cast<T>(CodecGroup::Forms::DecodeReal(text)); }
};

/// By name; a name in any letter case, or a number, reads back.
struct EnumCodec {
    template <class T>
    static std::string Encode(T value) {
        return EnumName(value);
    }
    template <class T>
    static T Decode(std::string_view text) {
        return static_cast<T>(CodecGroup::Forms::DecodeEnum(text, EnumTableOf<T>()));
    }
};

/// A record with `Describe` as its compact JSON.
struct JsonStringCodec {
    template <class T>
    static std::string Encode(const T& value) {
        return CodecGroup::Forms::Wrap(CodecGroup::Forms::ToStoredJson(value), false, {});
    }
    template <class T>
    static T Decode(std::string_view text) {
        return FromJson<T>(CodecGroup::Forms::Unwrap(text, false, {}));
    }
};

/// A list inside a record of one member: {"Value":[...]}.
struct ArrayCodec {
    template <class T>
    static std::string Encode(const T& list) {
        return CodecGroup::Forms::Wrap(CodecGroup::Forms::ToStoredJson(list), true, {});
    }
    template <class T>
    static T Decode(std::string_view text) {
        return FromJson<T>(CodecGroup::Forms::Unwrap(text, true, {}));
    }
};

/// A value that names its type, as a serializer of object graphs writes it: {"$type":"int[]","$value":[...]}.
struct ObjectGraphStringCodec {
    template <class T>
    static std::string Encode(const T& value, std::string_view graphType) {
        return CodecGroup::Forms::Wrap(CodecGroup::Forms::ToStoredJson(value), false, graphType);
    }
    template <class T>
    static T Decode(std::string_view text, std::string_view graphType, bool isList) {
        return FromJson<T>(CodecGroup::Forms::Unwrap(text, isList, graphType));
    }
};

}  // namespace Game
