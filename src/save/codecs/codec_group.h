#pragma once

#include "save/codecs/string_codecs.h"

namespace Game {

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
        return StringCodec::Encode(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return BoolStringCodec::Encode(value);
    } else if constexpr (std::is_integral_v<T>) {
        return PrimitiveStringCodec<T>::Encode(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FloatingNumberCodec<T>::Encode(value);
    } else if constexpr (std::is_enum_v<T>) {
        return EnumCodec::Encode(value);
    } else if (const std::string_view type = GraphTypeOf<T>(graphType); !type.empty()) {
        return ObjectGraphStringCodec::Encode(value, type);
    } else if constexpr (Forms::IsList<T>) {
        return ArrayCodec::Encode(value);
    } else {
        return JsonStringCodec::Encode(value);
    }
}

/// Throws `SaveDecodeError`, or `FieldError` for a record whose members do not fit.
template <class T>
T Decode(std::string_view text, std::string_view graphType = {}) {
    if constexpr (Forms::IsOptional<T>) {
        const bool isAbsentRecord = KindOf<T>() == SaveValueKind::Structured && text == "null";
        return isAbsentRecord ? T() : Decode<typename T::value_type>(text, graphType);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return StringCodec::Decode(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        return BoolStringCodec::Decode(text);
    } else if constexpr (std::is_integral_v<T>) {
        return PrimitiveStringCodec<T>::Decode(text);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FloatingNumberCodec<T>::Decode(text);
    } else if constexpr (std::is_enum_v<T>) {
        return EnumCodec::Decode<T>(text);
    } else if (const std::string_view type = GraphTypeOf<T>(graphType); !type.empty()) {
        return ObjectGraphStringCodec::Decode<T>(text, type, Forms::IsList<T>);
    } else if constexpr (Forms::IsList<T>) {
        return ArrayCodec::Decode<T>(text);
    } else {
        return JsonStringCodec::Decode<T>(text);
    }
}

}  // namespace CodecGroup

}  // namespace Game
