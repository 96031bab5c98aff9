/*
 * Replaces the standard names of an enumeration's values by the legacy names from the project's
 * settings. The settings are looked up by type first, and only a type with an entry has its names
 * changed. Names are overwritten in place, so their order still matches the values with which
 * `BaseEnumFactory` pairs them by index.
 */
#include "core/enums/enum_string_values_factory.h"

#include "core/context/project_context_resolver.h"
#include "core/logging/log.h"
#include "engine/runtime/runtime.h"

namespace Tvn {

bool EnumStringValuesFactory::TryApplyLegacyNames(Engine::TypeId type, std::vector<std::string>& names) {
    // The engine is tested first because the resolver needs a running one.
    if (!Engine::Runtime::Exists() || ProjectContextResolver::EnumSettings() == nullptr) {
        return false;
    }
    const auto& legacyEnums = ProjectContextResolver::EnumSettings()->LegacyEnums;
    const auto legacy = legacyEnums.find(type);
    if (legacy == legacyEnums.end()) {
        return false;
    }
    ApplyLegacyNames(type->Name, legacy->second, names);
    // True means that the type has a map, even if some names were not found in it.
    return true;
}

void EnumStringValuesFactory::ApplyLegacyNames(std::string_view typeName, const EnumSettings::LegacyNames& legacyNames,
                                               std::vector<std::string>& names) {
    // A difference in size is only reported; the names that the map does have are still replaced
    // below.
    if (legacyNames.size() != names.size()) {
        Log::TraceErrorFormat(LogTag::Utils,
                              "Invalid legacy enum names count for {0}: {1} != {2}. EnumSettings in respective Context "
                              "are not set properly for this enum.",
                              typeName, legacyNames.size(), names.size());
    }
    for (std::string& name : names) {
        const auto found = legacyNames.find(name);
        if (found == legacyNames.end()) {
            Log::TraceErrorFormat(LogTag::Utils,
                                  "legacy enum name {0} not found for type {1}. Fill all values for this enum in "
                                  "EnumSettings (Context)",
                                  name, typeName);
            continue;
        }
        name = found->second;
    }
}

}  // namespace Tvn
