#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/data/enum.h"

namespace Engine {

/// A pattern with a stray brace, or one that names an argument that was not given.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Detail {

std::string FormatInteger(int64_t value, std::string_view style);
std::string FormatReal(float value, std::string_view style);
std::string FormatReal(double value, std::string_view style);

}  // namespace Detail

/// Shows a value, the same in every culture.
///
/// - Truth values are "True" and "False", and an empty optional is nothing.
/// - Numbers have their shortest digits, or a style: "F2", "N0", "D3", "X8", "P0", "00", "0.##", "#,0".
///   Styles round halves away from zero.
/// - Enumerations are their names, or their numbers in the style "D".
/// - A class takes part by having `ToString()` or `ToString(style)`.
template <class T>
std::string ToString(const T& value, std::string_view style = {}) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return style.empty() ? std::to_string(value) : Detail::FormatInteger(static_cast<int64_t>(value), style);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Detail::FormatReal(value, style);
    } else if constexpr (NamedEnum<T>) {
        return style.empty() ? EnumName(value) : Detail::FormatInteger(static_cast<int64_t>(value), style);
    } else if constexpr (requires { value.ToString(style); }) {
        return value.ToString(style);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { value.has_value(); }) {
        return value ? Engine::ToString(*value, style) : std::string();
    } else {
        static_assert(std::is_constructible_v<std::string, const T&>, "Give this type a ToString()");
        return std::string(value);
    }
}

/// Refers to an argument of `Format`, whatever its type.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) : _value(&value), _show(&Show<T>) {}
    FormatArgument(const char* text) : _value(text), _show(&ShowText) {}

    std::string ToString(std::string_view style) const { return _show(_value, style); }

private:
    template <class T>
    static std::string Show(const void* value, std::string_view style) {
        return Engine::ToString(*static_cast<const T*>(value), style);
    }
    static std::string ShowText(const void* text, std::string_view style);

    const void* _value;
    std::string (*_show)(const void*, std::string_view);
};

/// `Format` for a number of arguments that is known only at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);
std::string FormatList(std::string_view pattern, std::span<const std::string> arguments);

/// Fills "{index[,width][:style]}" with the arguments, as `ToString` shows them. Throws `FormatError`.
///
///     Format("{0:F2} of {1}", 1.5f, Tool::Axe);  // "1.50 of Axe"
///     Format("{}:{:00}", 3, 7);                  // "3:07": without indices they are taken in turn
///
/// "{{" and "}}" are plain braces. A negative width pads on the right.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, std::initializer_list<FormatArgument>{arguments...});
}

}  // namespace Engine
