#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/enums/enum_parse_exception.h"
#include "core/enums/enum_string_values_factory.h"
#include "core/logging/log.h"

namespace Tvn {

/// Converts the values of an enumeration to their names and back, through tables that are built once per run of the
/// program and shared by every user. `TComparer` tells when two values are equal: `static bool Equals(E, E)` and
/// `static size_t GetHashCode(E)`.
///
///     LogTypeFactory::Parse("Warning");               // LogType::Warning
///     ConvertToString(LogType::Warning);              // "Warning"
template <Engine::NamedEnum TEnum, class TComparer>
class BaseEnumFactory {
    struct Hash {
        size_t operator()(TEnum value) const { return TComparer::GetHashCode(value); }
    };
    struct Equal {
        bool operator()(TEnum a, TEnum b) const { return TComparer::Equals(a, b); }
    };

public:
    using Set = std::unordered_set<TEnum, Hash, Equal>;
    template <class TValue>
    using Map = std::unordered_map<TEnum, TValue, Hash, Equal>;

    /// A name first, then the enumeration's own names in any case, or a number. Unless `silent`, a failure is
    /// reported as an `EnumParseException`.
    static bool TryParse(std::string_view text, TEnum& value, TEnum defaultValue, bool silent) {
        const auto& byName = GetValuesByName();
        if (const auto found = byName.find(text); found != byName.end()) {
            value = found->second;
            return true;
        }
        if (const std::optional<TEnum> parsed = Engine::ParseEnum<TEnum>(text, true)) {
            value = *parsed;
            return true;
        }
        if (!silent) {
            Log::TraceException(EnumParseException(text, Engine::TypeOf<TEnum>()->Name), true);
        }
        value = defaultValue;
        return false;
    }

    static TEnum Parse(std::string_view text, TEnum defaultValue) {
        TEnum value = defaultValue;
        TryParse(text, value, defaultValue, false);
        return value;
    }

    /// A value without a name in the tables is written by its standard text, with a warning.
    static std::string ConvertToString(TEnum value) {
        const auto& byValue = GetNamesByValue();
        if (const auto found = byValue.find(value); found != byValue.end()) {
            return found->second;
        }
        Log::TraceWarningFormat(LogTag::Utils, "Can't convert {0} to string!", value);
        return Engine::EnumName(value);
    }

    /// In rising order.
    static const std::vector<TEnum>& GetValues() { return GetTables().Values; }
    /// In the order of the values.
    static const std::vector<std::string>& GetNames() { return GetTables().Names; }

    static Set HashSet() { return Set(); }
    static Set HashSet(const std::vector<TEnum>& values) { return Set(values.begin(), values.end()); }
    template <class TValue>
    static Map<TValue> Dictionary() {
        return Map<TValue>();
    }

private:
    struct Tables {
        std::vector<TEnum> Values = Engine::EnumValues<TEnum>();
        std::vector<std::string> Names = EnumStringValuesFactory::CreateNames(Values);
    };

    static const Tables& GetTables() {
        static const Tables tables;
        return tables;
    }

    /// Pairs up to the shorter list; a later duplicate replaces the earlier one.
    static const std::map<std::string, TEnum, std::less<>>& GetValuesByName() {
        static const auto byName = [] {
            std::map<std::string, TEnum, std::less<>> map;
            for (size_t index = 0; index < std::min(GetValues().size(), GetNames().size()); ++index) {
                map.insert_or_assign(GetNames()[index], GetValues()[index]);
            }
            return map;
        }();
        return byName;
    }

    static const Map<std::string>& GetNamesByValue() {
        static const auto byValue = [] {
            Map<std::string> map;
            for (size_t index = 0; index < std::min(GetValues().size(), GetNames().size()); ++index) {
                map.insert_or_assign(GetValues()[index], GetNames()[index]);
            }
            return map;
        }();
        return byValue;
    }
};

}  // namespace Tvn
