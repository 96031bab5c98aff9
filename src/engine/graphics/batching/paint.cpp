/*
 * Splits a material into a tint, a veil and a lean that vertices can carry, and tells which
 * materials cannot be drawn that way. An untouched material keeps the given tint and skips the
 * reading of its properties.
 */
#include "engine/graphics/batching/paint.h"

#include "engine/graphics/material.h"

namespace Engine {
namespace {

/// One veil that does the work of both.
Color LayOver(Color top, Color bottom) {
    // The bottom shows only through what the top leaves: alphas of 0.5 and 0.5 give 0.5 + 0.25 =
    // 0.75. The colour is divided by that sum, as it is kept unmultiplied.
    const float shown = bottom.A * (1 - top.A);
    const float alpha = top.A + shown;
    return alpha > 0 ? ((top * top.A + bottom * shown) * (1 / alpha)).WithAlpha(alpha) : Color::Clear();
}

}  // namespace

Paint Paint::From(const Material& material, Color tint) {
    Paint paint{.Tint = tint, .IsAdditive = material.GetShader() == Shader::Additive};
    if (material.IsUntouched()) {
        return paint;
    }
    // The same colour either covers the picture or multiplies it, never both.
    if (material.GetFloat("_EnableFogColor") > 0) {
        paint.Veil = material.GetColor("_Color");
    } else {
        paint.Tint = tint * material.GetColor("_Color");
    }
    paint.Veil = LayOver(Color::White().WithAlpha(Clamp01(material.GetFloat("_Flash"))), paint.Veil);
    paint.Lean = std::tan(material.GetFloat("_Skew") * DegreesToRadians);
    return paint;
}

bool Paint::NeedsOwnProgram(const Material& material) {
    switch (material.GetShader()) {
        case Shader::Plain:
        case Shader::Additive:
            return false;
        case Shader::Sprite:
        case Shader::Sway:
            return !material.IsUntouched() && material.GetFloat("_HighlightVisibility") > 0;
        default:
            return true;
    }
}

}  // namespace Engine
