#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/graphics/material.h"

namespace Engine {

/// A linked pair of shaders. Apart from its two samplers, all its uniforms are four floats.
class GlProgram {
public:
    /// Throws with the driver's complaint.
    GlProgram(const char* vertexSource, std::initializer_list<const char*> fragmentSources);

    void Use() const;
    /// Of the program in use. A uniform that it lacks is skipped.
    void Set(std::string_view name, Vector4 value) const;
    /// Sets each uniform that is named like one of the material's properties.
    void SetProperties(const Material& material) const;

private:
    struct Uniform {
        std::string Name;
        int Location;
    };

    void Attach(unsigned kind, std::initializer_list<const char*> sources) const;
    void ListUniforms();

    unsigned _name;
    std::vector<Uniform> _uniforms;
};

}  // namespace Engine
