#pragma once

#include <cstdint>

#include "engine/graphics/material.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class DrawList;

/// A component that draws while it is enabled and its object is active.
///
/// A camera draws its renderers by sorting layer, then by sorting order, then from the largest Z to the smallest, and
/// last in the order in which they were made. A subclass that overrides `OnEnable` or `OnDisable` calls this class's.
class Renderer : public Component {
public:
    Engine::Material Material;
    int SortingLayer = 0;
    int SortingOrder = 0;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float GetAlpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    /// Rises with the order in which renderers are made.
    std::uint64_t GetSerial() const { return _serial; }

    /// The upright rectangle around what it draws, in the world.
    Rect GetBounds() const;
    virtual Rect GetLocalBounds() const { return {}; }

    /// By default, whether the camera shows the object's layer. Null stands for the overlay, which is drawn after all
    /// cameras, in screen pixels.
    virtual bool IsSeenBy(const Camera* camera) const;

    /// Called only when a picture is needed, which in a headless run is seldom: it must not change the game.
    virtual void Draw(DrawList& list) = 0;

private:
    friend class RenderQueue;

    static inline std::uint64_t _madeCount = 0;

    Color _color;
    std::uint64_t _serial = _madeCount++;
    size_t _queueIndex = 0;
};

}  // namespace Engine
