#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// What is known of a type that may be only forward-declared.
struct TypeDescription {
    /// Without the outermost namespace: "WellState", "Buildings::ProductionState".
    std::string_view Name;
};

/// Identifies a type. Unlike `typeid`, it needs no complete type and compares as one pointer.
using TypeId = const TypeDescription*;

namespace Detail {

constexpr std::string_view WithoutOuterNamespace(std::string_view name) {
    const size_t separator = name.find("::");
    return separator < name.find('<') ? name.substr(separator + 2) : name;
}

template <class T>
constexpr std::string_view NameOfType() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const size_t start = signature.find("T = ") + 4;
    return WithoutOuterNamespace(signature.substr(start, signature.rfind(']') - start));
}

template <class T>
inline constexpr TypeDescription DescriptionOf{NameOfType<T>()};

}  // namespace Detail

template <class T>
constexpr TypeId TypeOf() {
    return &Detail::DescriptionOf<std::remove_cv_t<T>>;
}

/// The readable name of a run-time type, in the form of `TypeDescription::Name`.
std::string NameOf(const std::type_info& type);

}  // namespace Engine
