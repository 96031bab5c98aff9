#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tvn {

/// A text that names no value of an enumeration.
// TODO: Derive from the core library's wrapper of exceptions once it is there.
class EnumParseException final : public std::runtime_error {
public:
    EnumParseException(std::string_view text, std::string_view typeName)
        : std::runtime_error("Failed to convert '" + std::string(text) + "' to " + std::string(typeName)) {}
};

}  // namespace Tvn
