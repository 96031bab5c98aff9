/*
 * Decides from one constant table which properties a shader has, and stores in a material only the
 * values that were set. Reads of numbers look among the stored values first, then fall back to the
 * table's default. Both setters go through `FindOrAdd`, which yields nothing for a name that the
 * shader lacks, so such a write is dropped silently.
 */
#include "engine/graphics/material.h"

#include <algorithm>

namespace Engine {
namespace {

// One bit for each shader, by its place in the enum: `Sway` is 3, so its bit is 8. The enum must
// not outgrow the bits of an unsigned.
constexpr unsigned BitOf(Shader shader) {
    return 1u << static_cast<unsigned>(shader);
}

constexpr unsigned SpriteShaders = BitOf(Shader::Sprite) | BitOf(Shader::Sway);

struct ShaderProperty {
    std::string_view Name;
    unsigned Shaders;
    Vector4 Default;
};

// Numbers left out are zero: "_Position" starts centred with radii of 0.
constexpr ShaderProperty ShaderProperties[] = {
    {"_Color", ~0u, {1, 1, 1, 1}},
    {"_Flash", SpriteShaders},
    {"_EnableFogColor", SpriteShaders},
    {"_HighlightVisibility", SpriteShaders},
    {"_HighlightU", SpriteShaders},
    {"_HighlightV", SpriteShaders},
    {"_Skew", BitOf(Shader::Sway)},
    {"_Alpha", BitOf(Shader::CircleWipe) | BitOf(Shader::Holes), {1}},
    {"_Position", BitOf(Shader::CircleWipe), {0.5f, 0.5f}},
    {"_Hole1", BitOf(Shader::Holes)},
    {"_Width", BitOf(Shader::Holes)},
    {"_Height", BitOf(Shader::Holes)},
    {"_MaskTex", BitOf(Shader::FogMask)},
    {"_Size", BitOf(Shader::Blur), {2}},
    {"_Brightness", BitOf(Shader::Brightness), {1}},
    {"_Power", BitOf(Shader::Swirl)},
    // Offered for code that looks for them or sets them. The engine works the same facts out for itself.
    {"_HighlightTexture", SpriteShaders},
    {"_SpriteBounds", SpriteShaders},
    {"_SkewHeight", BitOf(Shader::Sway)},
    {"_UV_Vector", BitOf(Shader::FogMask)},
};

// Only the first row of a name is looked at, so a property shared by several shaders needs one row
// with their bits joined, not a row for each.
const ShaderProperty* FindProperty(Shader shader, std::string_view name) {
    const ShaderProperty* found = std::ranges::find(ShaderProperties, name, &ShaderProperty::Name);
    return found != std::end(ShaderProperties) && (found->Shaders & BitOf(shader)) != 0 ? found : nullptr;
}

}  // namespace

bool Material::HasProperty(std::string_view name) const {
    return FindProperty(_shader, name) != nullptr;
}

std::vector<std::string_view> Material::GetSetProperties() const {
    std::vector<std::string_view> names;
    for (const Value& value : _values) {
        names.push_back(value.Name);
    }
    return names;
}

Vector4 Material::GetVector(std::string_view name) const {
    if (const auto value = std::ranges::find(_values, name, &Value::Name); value != _values.end()) {
        return value->Numbers;
    }
    // An unset "_Size" reads as 2 under `Blur`, but as zero under `Swirl`.
    const ShaderProperty* property = FindProperty(_shader, name);
    return property ? property->Default : Vector4{};
}

void Material::SetVector(std::string_view name, Vector4 value) {
    if (Value* stored = FindOrAdd(name)) {
        stored->Numbers = value;
    }
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.X, value.Y, value.Z, value.W};
}

// The pointer is borrowed: the material shares ownership of the target only while the value stays
// stored.
const RenderTarget* Material::GetTexture(std::string_view name) const {
    const auto value = std::ranges::find(_values, name, &Value::Name);
    return value != _values.end() ? value->Target.get() : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const RenderTarget> target) {
    if (Value* stored = FindOrAdd(name)) {
        stored->Target = std::move(target);
    }
}

// The pointer holds only until the next addition, which may move the values.
Material::Value* Material::FindOrAdd(std::string_view name) {
    if (const auto value = std::ranges::find(_values, name, &Value::Name); value != _values.end()) {
        return &*value;
    }
    const ShaderProperty* property = FindProperty(_shader, name);
    // Stores the table's name, not the caller's, whose characters may not outlive the call.
    return property ? &_values.emplace_back(property->Name) : nullptr;
}

}  // namespace Engine
