#pragma once

#include "engine/math/rect.h"

namespace Torvane {

/// The screen's current resolution, as a rectangle at (0, 0).
class ResolutionProvider {
public:
    virtual ~ResolutionProvider() = default;

    virtual Engine::Rect CurrentResolution() const;
};

}  // namespace Torvane
