#pragma once

#include <map>
#include <string>

#include "engine/base/type_id.h"

namespace Tvn {

/// The project's settings of the enum factories.
struct EnumSettings {
    using LegacyNames = std::map<std::string, std::string, std::less<>>;

    /// Where the authoring tools keep the factory template and put the factories that they write.
    std::string TemplatePath = "Assets/Tvn/Scripts/Utils/Enums/Editor/Template.txt";
    std::string ShortcutsPath = "Assets/Tvn/Scripts/Utils/Enums/Shortcuts/";
    /// For each enumeration that needs them: the name that a value had before, by its standard name. Read at run
    /// time, when a factory first builds its names.
    std::map<Engine::TypeId, LegacyNames> LegacyEnums;
};

}  // namespace Tvn
