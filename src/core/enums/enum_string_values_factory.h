#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums/enum_settings.h"
#include "engine/data/enum.h"

namespace Tvn {

/// The names by which the enum factories write and read the values of an enumeration.
class EnumStringValuesFactory {
public:
    /// The legacy names that the project's `EnumSettings` give, or else the standard ones.
    template <Engine::NamedEnum E>
    static std::vector<std::string> CreateNames(const std::vector<E>& values) {
        std::vector<std::string> names = CreateDefaultNames(values);
        TryApplyLegacyNames(Engine::TypeOf<E>(), names);
        return names;
    }

    template <Engine::NamedEnum E>
    static std::vector<std::string> CreateDefaultNames(const std::vector<E>& values) {
        std::vector<std::string> names;
        for (const E value : values) {
            names.push_back(Engine::EnumName(value));
        }
        return names;
    }

    template <Engine::NamedEnum E>
    static bool TryCreateLegacyNames(const std::vector<E>& values, std::vector<std::string>& names) {
        names = CreateDefaultNames(values);
        return TryApplyLegacyNames(Engine::TypeOf<E>(), names);
    }

    /// Replaces each standard name by its legacy one. A name that the map lacks stays, and is reported, and so is a
    /// map of another size than the names.
    static void ApplyLegacyNames(std::string_view typeName, const EnumSettings::LegacyNames& legacyNames,
                                 std::vector<std::string>& names);

private:
    /// False, and the names as they are, when the project has no legacy names for the type.
    static bool TryApplyLegacyNames(Engine::TypeId type, std::vector<std::string>& names);
};

}  // namespace Tvn
