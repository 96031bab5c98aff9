#pragma once

#include "core/prelude.h"
#include "ui/framework/canvas/i_canvas.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace Engine

namespace Game {

class InterfaceCamera;

/// What the global canvas and a scene's canvas share: a canvas over the whole screen, measured against the reference
/// resolution of its scaler.
class ScreenCanvas : public Component, public ICanvas {
public:
    Engine::Vector2 GetCanvasSize() const override;
    Engine::Vector2 GetCanvasScale() const override;
    /// The camera of the interface's view; null when the scope has no interface camera.
    Engine::Camera* GetCamera() const;

    void Construct() override;

protected:
    Engine::Canvas* _canvas = nullptr;

private:
    InjectOptional<InterfaceCamera> _camera;
    Engine::CanvasScaler* _canvasScaler = nullptr;
    Engine::RectTransform* _rectTransform = nullptr;
};

}  // namespace Game
