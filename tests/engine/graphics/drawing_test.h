#pragma once

#include <functional>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/textures/render_target.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"
#include "tests/support/screenshot.h"

namespace Testing {

using namespace Engine;

/// Draws whatever the test says on the overlay.
class Sketch final : public Renderer {
public:
    std::function<void(DrawList&)> OnDraw;

    static void Add(std::function<void(DrawList&)> draw) {
        SceneObject::Create("Sketch").AddComponent<Sketch>().OnDraw = std::move(draw);
    }

    bool IsSeenBy(const Camera* camera) const override { return !camera; }
    void Draw(DrawList& list) override { OnDraw(list); }
};

/// A black screen of 200 x 100 whose camera shows one world unit a pixel, from the origin.
class DrawingTest : public EngineTest {
protected:
    static constexpr Color Red{1, 0, 0};
    static constexpr Color Green{0, 1, 0};
    static constexpr Color Blue{0, 0, 1};
    static constexpr Color Black = Color::Black();
    static constexpr Color White = Color::White();
    static constexpr Rect Everywhere{{0, 0}, {200, 100}};

    DrawingTest() { Screen::SetSize(200, 100); }

    static Camera& AddCamera() {
        Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
        camera.Object().SetPosition({100, 50});
        camera.OrthographicSize = 50;
        return camera;
    }

    static Asset<Sprite> MakeSprite(Color color) { return Sprite::FromBitmap(Bitmap(2, 2, Pixel::From(color))); }

    SpriteRenderer& AddBox(const Rect& area, Color color, float depth = 0, SceneObject* parent = nullptr) {
        SpriteRenderer& box = SceneObject::Create("Box", parent).AddComponent<SpriteRenderer>();
        box.Object().SetPosition({area.Center(), depth});
        box.Sprite = _white;
        box.Size = area.Size();
        box.SetColor(color);
        return box;
    }

    /// A camera like the view that sees only what `AddLight` adds, into a target of `width` x `height` pixels; the view
    /// no longer sees that.
    Camera& AddLightCamera(int width, int height) {
        View.LayerMask = 1 << ViewLayer;
        Camera& camera = AddCamera();
        camera.CopyFrom(View);
        camera.LayerMask = 1 << LightLayer;
        camera.Target = std::make_shared<RenderTarget>(width, height);
        return camera;
    }

    SpriteRenderer& AddLight(const Rect& area) {
        SpriteRenderer& light = AddBox(area, White);
        light.Object().SetLayer(LightLayer);
        return light;
    }

    /// Over `area`, open where the light camera sees light.
    SpriteRenderer& AddFog(const Rect& area, const Camera& lightCamera) {
        SpriteRenderer& fog = AddBox(area, Green);
        fog.Material = Shader::FogMask;
        fog.Material.SetTexture("_MaskTex", lightCamera.Target);
        return fog;
    }

    Camera& View = AddCamera();

private:
    static constexpr int ViewLayer = 0;
    static constexpr int LightLayer = 1;

    Asset<Sprite> _white = MakeSprite(White);
};

}  // namespace Testing
