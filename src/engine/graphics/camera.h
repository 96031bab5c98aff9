#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/graphics/material.h"
#include "engine/math/affine.h"
#include "engine/scene/component.h"

namespace Engine {

class RenderTarget;

/// An orthographic view, centred on its object and turned with it. It sees every Z.
///
///     const Vector2 tapped = Camera::Main()->ScreenToWorld(pointer);
///
/// Viewport points run from (0, 0) at the lower left to (1, 1); screen points are pixels from the lower left.
class Camera final : public Component {
public:
    static constexpr std::uint32_t AllLayers = ~0u;

    /// Half of the view's height, in world units.
    float OrthographicSize = 5;
    /// One bit for each layer that it shows.
    std::uint32_t LayerMask = AllLayers;
    /// Cameras draw from the lowest depth to the highest.
    float Depth = 0;
    /// Painted over what earlier cameras drew on the screen; transparent by default.
    Color Background = Color::Clear();
    /// Drawn over the whole view after its renderers, such as `Shader::Brightness`.
    std::optional<Material> Effect;
    /// Where it draws instead of the screen.
    std::shared_ptr<RenderTarget> Target;

    /// The enabled camera whose object is tagged "MainCamera"; failing that, the first that draws to the screen.
    static Camera* Main();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Takes the other's position, rotation and settings, except its effect and its target.
    void CopyFrom(const Camera& other);

    bool ShowsLayer(int layer) const { return (LayerMask >> layer & 1) != 0; }
    /// The size of the screen, or of its target.
    Vector2 GetPixelSize() const;
    float GetAspect() const;
    /// The upright rectangle around what it sees, in the world.
    Rect GetViewBounds() const;

    Vector2 WorldToViewport(Vector3 point) const;
    Vector2 WorldToScreen(Vector3 point) const;
    Vector2 ViewportToWorld(Vector2 point) const;
    Vector2 ScreenToWorld(Vector2 point) const;
    Affine GetWorldToViewport() const;
    Affine GetWorldToScreen() const;
    Affine GetViewportToWorld() const;
};

}  // namespace Engine
