/*
 * Reads a material from a bare shader name or from an object, and writes it as an object. Read
 * settles the shader first, then hands the other members to ReadMaterialProperty, which reports
 * those the shader lacks through the context.
 */
#include "engine/graphics/material_codec.h"

#include "engine/math/codecs.h"

namespace Engine {
namespace {

void ReadMaterialProperty(Material& material, const JsonMember& property, FieldContext& context) {
    const FieldContext::Step step(context, property.Key);
    if (!material.HasProperty(property.Key)) {
        context.Fail("the shader " + EnumName(material.GetShader()) + " has no such property");
    } else if (property.Value.IsNumber()) {
        material.SetFloat(property.Key, property.Value.AsFloat());
    } else {
        Color numbers = material.GetColor(property.Key);
        ReadJson(numbers, property.Value, context);
        material.SetColor(property.Key, numbers);
    }
}

}  // namespace

void FieldCodec<Material>::Read(Material& material, const Json& json, FieldContext& context) {
    Shader shader = material.GetShader();
    // An object without "Shader" gives null here, and the material keeps the shader it has.
    if (const Json* name = json.IsObject() ? json.Find("Shader") : &json) {
        ReadJson(shader, *name, context);
    }
    // Must precede the loop, as HasProperty asks the material as it then stands.
    material = shader;
    for (const JsonMember& member : json.Members()) {
        if (member.Key != "Shader") {
            ReadMaterialProperty(material, member, context);
        }
    }
}

Json FieldCodec<Material>::Write(const Material& material, FieldContext& /*context*/) {
    Json json = Json::Object({{"Shader", EnumName(material.GetShader())}});
    for (const std::string_view name : material.GetSetProperties()) {
        // A property read as one number is written as four too, so it is read back through the
        // colour branch.
        const Vector4 value = material.GetVector(name);
        json[name] = Json::Array({value.X, value.Y, value.Z, value.W});
    }
    return json;
}

}  // namespace Engine
