#pragma once

#include <functional>

#include "engine/animation/figure.h"
#include "engine/assets/yaml.h"

namespace Engine {

/// Told of each picture that a figure names, and where.
using PictureVisitor = std::function<void(const std::string& key, const SourcePlace& place)>;

/// Reads a figure whose `base` has been merged in. Throws `SourceError` at the first fault.
Figure ReadFigure(const YamlNode& root, const PictureVisitor& onPicture = {});

}  // namespace Engine
