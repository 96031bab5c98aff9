#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

class RenderTarget;

/// How a material draws, and so which properties it has. All of them have "_Color", a tint.
enum class Shader {
    /// "_Flash" whitens, from 0 to 1. "_HighlightVisibility" shows a band of light, which crosses the renderer as
    /// "_HighlightV" goes from -0.5 to 0.5 and is shifted sideways by "_HighlightU". With "_EnableFogColor" at 1,
    /// "_Color" is a haze laid over the picture, as thick as its alpha, instead of a tint.
    Sprite,
    /// Nothing more: for shadows and markers, which must not flash with their object.
    Plain,
    /// Adds its light to what lies behind.
    Additive,
    /// `Sprite`, leaning by "_Skew" degrees about the pivot.
    Sway,
    /// Covers, at opacity "_Alpha", all but the ellipse "_Position": centre X, Y and radius X, Y in viewport units.
    CircleWipe,
    /// Covers, at opacity "_Alpha", all but two soft ellipses. "_Hole1" is their centres (X1, X2, Y1, Y2); "_Width"
    /// and "_Height" are their radii, all in viewport units.
    Holes,
    /// Is cut away wherever the render target "_MaskTex" shows something at the same place in the world.
    FogMask,
    /// Shows what lies behind, blurred over "_Size" hundredths of the screen's height.
    Blur,
    /// Multiplies what lies behind by "_Brightness", from 0 to 2.
    Brightness,
    /// Shows what lies behind, twisted by "_Power" turns at the centre and not at all at the rim.
    Swirl,
};

struct Vector4 {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;

    bool operator==(const Vector4&) const = default;
};

/// A shader and the values of its properties.
///
/// It is a plain value: each renderer holds its own, so a change never reaches another object, and there is nothing to
/// copy or to apply first. Tint, flash, haze, sway and added light cost no draw call.
///
///     renderer->Material.SetFloat("_Flash", 0.7f);
///
/// In a template: `Material: Additive`, or `Material: {Shader: Blur, _Size: 2}`.
class Material {
public:
    Material(Shader shader = Shader::Sprite) : _shader(shader) {}

    Shader GetShader() const { return _shader; }
    bool HasProperty(std::string_view name) const;
    /// Whether every property still has its default value.
    bool IsUntouched() const { return _values.empty(); }
    std::vector<std::string_view> GetSetProperties() const;

    /// A property that the shader lacks is not stored, and reads as zero.
    float GetFloat(std::string_view name) const { return GetVector(name).X; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value}); }
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.R, value.G, value.B, value.A}); }

    const RenderTarget* GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<const RenderTarget> target);

    bool operator==(const Material&) const = default;

private:
    struct Value {
        std::string_view Name;  ///< Points into the table of properties.
        Vector4 Numbers;
        std::shared_ptr<const RenderTarget> Target;

        bool operator==(const Value&) const = default;
    };

    Value* FindOrAdd(std::string_view name);

    Shader _shader;
    std::vector<Value> _values;
};

}  // namespace Engine
