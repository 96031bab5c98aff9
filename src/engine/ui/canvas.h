#pragma once

#include "engine/base/weak.h"
#include "engine/graphics/renderer.h"
#include "engine/math/affine.h"

namespace Engine {

struct CanvasState;

enum class CanvasMode {
    /// Covers the screen, above every camera. Its world is the screen in pixels.
    Overlay,
    /// Covers its camera's view, in that camera's world. Without a camera it is an overlay.
    Camera,
    /// Stays where its object is, like a sprite; scale it down to world units.
    World,
};

/// The root of a user interface: it draws the graphics beneath it and lets the pointer reach them.
///
///     Canvas: {SortingOrder: 10}
///     Canvas: {Mode: Camera, Camera: ../InterfaceCamera}
///
/// A canvas inside another shares its mode and camera. Disabling it hides its part, and with `OverrideSorting` that
/// part is drawn by its own sorting order and escapes the masks above.
class Canvas final : public Renderer {
public:
    bool OverrideSorting = false;

    /// From the world of any object to the screen: through its canvas, or outside one through the main camera.
    static Affine GetWorldToScreen(const SceneObject& object);
    Affine GetWorldToScreen() const;

    CanvasMode GetMode() const { return GetRoot()._mode; }
    void SetMode(CanvasMode mode);
    /// The camera that shows it; null for an overlay.
    Camera* GetCamera() const;
    void SetCamera(Camera* camera);

    const Canvas& GetRoot() const;
    /// Itself or the one above whose sorting it follows.
    const Canvas& GetSortingCanvas() const;
    /// Pixels to one UI unit.
    float GetScaleFactor() const;
    /// Follows the screen and the camera now instead of before the frame is drawn.
    void FitToScreen();

    void Describe(Fields& fields) override;
    void Construct() override;
    void OnParentChanged() override { _isOuterKnown = false; }
    Rect GetLocalBounds() const override;
    bool IsSeenBy(const Camera* camera) const override;
    void Draw(DrawList& list) override;

private:
    const Canvas* GetOuter() const;
    void DrawTree(DrawList& list, const SceneObject& object, const CanvasState& state) const;

    CanvasMode _mode = CanvasMode::Overlay;
    /// What the template linked; held weakly from then on, as a canvas may outlive its camera's scene.
    Camera* _linkedCamera = nullptr;
    Weak<Camera> _camera;
    mutable const Canvas* _outer = nullptr;
    mutable bool _isOuterKnown = false;
};

}  // namespace Engine
