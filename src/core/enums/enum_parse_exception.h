#pragma once

#include <string>
#include <string_view>

#include "core/utils/wrapper_exception.h"

namespace Tvn {

/// A text that names no value of an enumeration.
class EnumParseException final : public WrapperException {
public:
    EnumParseException(std::string_view text, std::string_view typeName)
        : WrapperException("Failed to convert '" + std::string(text) + "' to " + std::string(typeName)) {}
};

}  // namespace Tvn
