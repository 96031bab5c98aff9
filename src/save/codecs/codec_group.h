#pragma once

#include <cstdint>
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

/// What a value is, as far as the oldest layout tells values apart.
enum class SaveValueKind { Text, Bool, Byte, Int32, Int64, Float, Double, Enum, Structured };

/// The text of every saved value. Other devices and earlier versions wrote these forms, so they never change:
///
/// | Value | Text |
/// |---|---|
/// | text | itself |
/// | bool | "1" or "0" |
/// | number | its digits, with a decimal point: 15 significant ones for a double, 7 for a float |
/// | enumeration | its name |
/// | record with `Describe` | its compact JSON |
/// | list | {"Value":[...]} |
/// | list of numbers or flags, and anything with a graph type | {"$type":"int[]","$value":[...]} |
namespace CodecGroup {

namespace Forms {

template <class T>
constexpr bool IsList = false;
template <class T>
constexpr bool IsList<std::vector<T>> = true;

template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;

std::string EncodeReal(double value, int digits);
double DecodeReal(std::string_view text);
std::int64_t DecodeInteger(std::string_view text, std::int64_t min, std::int64_t max);
std::int64_t DecodeEnum(std::string_view text, const EnumTable& table);

std::string Wrap(Json value, bool isList, std::string_view graphType);
Json Unwrap(std::string_view text, bool isList, std::string_view graphType);
/// The graph type of an array of such values; empty when it has none.
std::string_view GraphTypeOfArray(SaveValueKind itemKind);

}  // namespace Forms

template <class T>
constexpr SaveValueKind KindOf() {
    using enum SaveValueKind;
    if constexpr (Forms::IsOptional<T>) {
        return KindOf<typename T::value_type>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Bool;
    } else if constexpr (std::is_integral_v<T>) {
        return sizeof(T) == 1 ? Byte : (sizeof(T) == 4 ? Int32 : Int64);
    } else if constexpr (std::is_floating_point_v<T>) {
        return sizeof(T) == 4 ? Float : Double;
    } else {
        return std::is_enum_v<T> ? Enum : Structured;
    }
}

template <class T>
std::string_view GraphTypeOf(std::string_view stated) {
    if constexpr (Forms::IsList<T>) {
        return stated.empty() ? Forms::GraphTypeOfArray(KindOf<typename T::value_type>()) : stated;
    } else {
        return stated;
    }
}

/// Nothing for an absent value.
template <class T>
std::optional<std::string> Encode(const T& value, std::string_view graphType = {}) {
    if constexpr (Forms::IsOptional<T>) {
        return value ? Encode(*value, graphType) : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "1" : "0";
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Forms::EncodeReal(value, std::is_same_v<T, float> ? 7 : 15);
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else {
        FieldContext context;
        context.WritesEnumsAsNumbers = true;
        return Forms::Wrap(ToJson(value, context), Forms::IsList<T>, GraphTypeOf<T>(graphType));
    }
}

/// Throws `SaveDecodeError`, or `FieldError` for a record whose members do not fit.
template <class T>
T Decode(std::string_view text, std::string_view graphType = {}) {
    if constexpr (Forms::IsOptional<T>) {
        const bool isAbsentRecord = KindOf<T>() == SaveValueKind::Structured && text == "null";
        return isAbsentRecord ? T() : Decode<typename T::value_type>(text, graphType);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return text == "1";
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(Forms::DecodeInteger(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(Forms::DecodeReal(text));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(Forms::DecodeEnum(text, EnumTableOf<T>()));
    } else {
        return FromJson<T>(Forms::Unwrap(text, Forms::IsList<T>, GraphTypeOf<T>(graphType)));
    }
}

}  // namespace CodecGroup

}  // namespace Game
