/*
 * Declares the FieldCodec specialization that reads Margins from JSON and writes them back.
 */
#pragma once

#include "engine/math/codecs.h"
#include "engine/ui/geometry.h"

namespace Engine {

template <>
struct FieldCodec<Margins> {
    static void Read(Margins& margins, const Json& json, FieldContext& context);
    static Json Write(const Margins& margins, FieldContext& context);
};

}  // namespace Engine
