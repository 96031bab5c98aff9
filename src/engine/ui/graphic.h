#pragma once

#include "engine/graphics/material.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace Engine {

class Canvas;
class DrawList;
class RectTransform;

/// Something that a canvas draws in its object's rectangle: parents before children, earlier siblings first.
///
/// Fields: `Color`, `Material`, `TakesTaps`. A subclass with a natural size is also an `ILayoutElement`. One that
/// overrides a callback calls this class's.
class Graphic : public Component {
public:
    Engine::Material Material;
    /// Whether the pointer stops here, however transparent it is, instead of reaching what lies behind.
    bool TakesTaps = true;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float GetAlpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    RectTransform& GetRectTransform() const;
    /// The nearest one; null outside any.
    Canvas* GetCanvas() const;

    /// The list arrives with the object's transform, the material and the tint of the groups above; the graphic's own
    /// colour is for it to apply. Called only when a picture is needed, so it must not change the game.
    virtual void Draw(DrawList& list, const Rect& rect) = 0;

    void Describe(Fields& fields) override;
    void Construct() override { GetRectTransform(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { _canvas = nullptr; }

protected:
    /// Call it when the natural size changes.
    void MarkLayoutDirty();

private:
    Color _color;
    mutable RectTransform* _rectTransform = nullptr;
    mutable Canvas* _canvas = nullptr;
};

/// Draws nothing, but takes taps: a larger target for a small button, or a shield over the screen.
class TapArea final : public Graphic {
public:
    void Draw(DrawList& /*list*/, const Rect& /*rect*/) override {}
};

}  // namespace Engine
