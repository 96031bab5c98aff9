#pragma once

#include <optional>

#include "core/prelude.h"
#include "engine/graphics/material.h"

namespace Game {

/// A full-screen effect of the main camera. It makes its material from its shader when first asked.
class ImageEffectBase : public Component {
public:
    Engine::Shader Shader = Engine::Shader::Brightness;

    void Describe(Fields& fields) override;

    /// What the effect draws the camera's frame through, with its properties up to date.
    virtual Engine::Material& Render();

protected:
    Engine::Material& GetMaterial();

private:
    std::optional<Engine::Material> m_Material;
};

}  // namespace Game
