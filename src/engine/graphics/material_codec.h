#pragma once

#include "engine/data/fields.h"
#include "engine/graphics/material.h"

namespace Engine {

/// A shader's name, or a map of `Shader` and properties: each a number, four numbers or a colour.
template <>
struct FieldCodec<Material> {
    static void Read(Material& material, const Json& json, FieldContext& context);
    static Json Write(const Material& material, FieldContext& context);
};

}  // namespace Engine
