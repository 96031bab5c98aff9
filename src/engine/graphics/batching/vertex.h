/*
 * Defines a polygon's corner, as clipping and batching take it.
 */
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

struct Vertex {
    Vector2 Position;
    Vector2 Uv;
    Color Tint;
};

}  // namespace Engine
