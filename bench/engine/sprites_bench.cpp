// A backdrop and 400 sprites at 1280 x 720, through the engine and through the least OpenGL that draws the same quads.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/gl/gl_program.h"
#include "engine/graphics/gl/gl_textures.h"
#include "engine/graphics/gl/offscreen_context.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/graphics/rendering.h"
#include "engine/graphics/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_object.h"

namespace {

using namespace Engine;

constexpr int SpriteCount = 400;

Rect GetSpriteArea(int index) {
    // Scatters the sprites without a random generator, so both benchmarks get the same areas.
    // Index 4 gives x = 40 + 1588 % 1200 = 428 and y = 40 + 844 % 640 = 244; x stays within 40 to
    // 1239 and y within 40 to 679.
    return Rect::Around(Vector2(40 + index * 397 % 1200, 40 + index * 211 % 640), {64, 64});
}

/// A context with a surface to stand in for the window, and the two pictures.
struct SpriteStage {
    SpriteStage() { Window.Bind(Screen::Size()); }

    // The order of the members matters: the context is constructed before the others and destroyed
    // after them, so it exists for as long as they do.
    OffscreenContext Context;
    Runtime Run;
    GlSurface Window;
    Asset<Sprite> Backdrop = Sprite::FromBitmap(Bitmap(1920, 1080, {140, 200, 80, 255}));
    Asset<Sprite> Figure = Sprite::FromBitmap(Bitmap(96, 96, {100, 60, 20, 200}));
};

void AddSpriteObject(const Asset<Sprite>& sprite, const Rect& area, float depth) {
    SpriteRenderer& renderer = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
    renderer.Sprite = sprite;
    renderer.Size = area.Size();
    renderer.Object().SetPosition({area.Center(), depth});
}

void SpritesThroughTheEngine(benchmark::State& state) {
    const SpriteStage stage;
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    // Half the height of the screen, with the camera at its centre, lets areas given in pixels
    // serve as positions in the scene: 720 / 2 = 360 units above and below the centre.
    camera.OrthographicSize = Screen::Size().Y / 2;
    camera.Object().SetPosition(Screen::Bounds().Center());
    // Depth 1000 is beyond that of every sprite, as theirs come from a y that stays below 720.
    AddSpriteObject(stage.Backdrop, Screen::Bounds(), 1000);
    for (int index = 0; index < SpriteCount; ++index) {
        AddSpriteObject(stage.Figure, GetSpriteArea(index), GetSpriteArea(index).Min.Y);
    }
    for ([[maybe_unused]] const auto frame : state) {
        Rendering::DrawFrame(stage.Window.GetFramebuffer());
        // Waits until the commands have been carried out; without it an iteration could end with
        // drawing still queued.
        glFinish();
    }
    state.counters["draw_calls"] = Rendering::GetStatistics().DrawCalls;
}

void AppendBareQuad(std::vector<Vector4>& vertices, const Rect& area) {
    for (const Vector2 corner : {Vector2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        const Vector2 pixel = area.At(corner);
        // Maps pixels to clip space, so at a width of 1280 x = 0 becomes -1, 640 becomes 0 and
        // 1280 becomes 1. The second texture coordinate is flipped against the corner's Y.
        vertices.push_back(
            {2 * pixel.X / Screen::Size().X - 1, 2 * pixel.Y / Screen::Size().Y - 1, corner.X, 1 - corner.Y});
    }
}

void SpritesInABareLoop(benchmark::State& state) {
    const SpriteStage stage;
    GlTextures textures;
    const GlProgram program(
        "#version 300 es\n layout(location = 0) in vec4 vertex; out vec2 uv;"
        "void main() { uv = vertex.zw; gl_Position = vec4(vertex.xy, 0.0, 1.0); }",
        {"#version 300 es\n precision highp float; uniform sampler2D Main; in vec2 uv; out vec4 result;"
         "void main() { result = texture(Main, uv); }"});
    std::vector<Vector4> vertices;
    AppendBareQuad(vertices, Screen::Bounds());
    for (int index = 0; index < SpriteCount; ++index) {
        AppendBareQuad(vertices, GetSpriteArea(index));
    }
    glEnableVertexAttribArray(0);
    // With no buffer bound, OpenGL reads straight from the vector's memory at each draw, so the
    // vector must be complete by now and must not grow or go away before the last frame.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, vertices.data());
    // The source factor of one takes the texture's colour as already multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for ([[maybe_unused]] const auto frame : state) {
        glDisable(GL_BLEND);
        textures.BindMain(stage.Backdrop->Atlas.Get(), false);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glEnable(GL_BLEND);
        textures.BindMain(stage.Figure->Atlas.Get(), false);
        // Vertices 0 to 5 are the backdrop, so the sprites start at 6 and take 6 * 400 = 2400
        // vertices in a single call.
        glDrawArrays(GL_TRIANGLES, 6, 6 * SpriteCount);
        glFinish();
    }
}

// The driver works on threads of its own.
BENCHMARK(SpritesThroughTheEngine)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(SpritesInABareLoop)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
