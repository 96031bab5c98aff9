#pragma once

#include "tools/bake/importer.h"

namespace Bake {

/// Adds an asset of a type that is registered as a `RecordAsset`, and has it checked.
void AddRecord(Baking& baking, Engine::TypeId type, const std::string& key, const YamlNode& record);

}  // namespace Bake
