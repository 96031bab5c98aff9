#pragma once

#include "tools/bake/templates/expander.h"

namespace Bake {

/// Expands an object, adds it as a `SceneAsset` and has it checked. For an importer that generates scenes:
///
///     const Expander& expander = baking.GetShared<Expander>();
///     baking.ForEach(levels, [&](const Source& level) { AddScene(baking, expander, level.Key, MakeTree(level)); });
///
/// Nodes that are copied from the importer's own source keep their lines in error messages.
void AddScene(Baking& baking, const Expander& expander, const std::string& key, const YamlNode& object);

}  // namespace Bake
