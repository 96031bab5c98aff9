#pragma once

#include "core/enums/base_enum_factory.h"

namespace Tvn {

/// The names of `LogType` as the logger stores and writes them.
class LogTypeFactory final : public BaseEnumFactory<LogType, LogTypeFactory> {
public:
    static constexpr LogType DefaultValue = LogType::Error;

    static bool Equals(LogType a, LogType b) { return a == b; }
    static size_t GetHashCode(LogType value) { return static_cast<size_t>(value); }

    /// Reports a text that names no type, and gives `Error`.
    static bool TryParse(std::string_view text, LogType& value) { return TryParse(text, value, DefaultValue, false); }
    static LogType Parse(std::string_view text) { return BaseEnumFactory::Parse(text, DefaultValue); }
    using BaseEnumFactory::TryParse;
};

inline std::string ConvertToString(LogType value) {
    return LogTypeFactory::ConvertToString(value);
}

}  // namespace Tvn
