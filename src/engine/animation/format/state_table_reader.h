#pragma once

#include "engine/animation/figure.h"
#include "engine/assets/yaml.h"

namespace Engine {

/// Reads the `parameters` and `states` of a figure whose clips are already read.
StateTable ReadStateTable(const YamlNode& root, const Figure& figure);

}  // namespace Engine
