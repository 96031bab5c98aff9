#include "engine/graphics/rendering.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>

#include "engine/base/guarded.h"
#include "engine/graphics/batching/batcher.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/gl/gl_painter.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/renderers/render_queue.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/textures/render_target.h"
#include "engine/graphics/textures/texture.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Walks the cameras and hands what they see to the driver.
class Compositor final : public Subsystem {
public:
    void DrawFrame(unsigned framebuffer) {
        Compose();
        _painter->Draw(_batcher, framebuffer);
    }

    Bitmap Capture(Vector2 size) {
        Compose();
        return _painter->DrawToBitmap(_batcher, size);
    }

    DrawStatistics GetStatistics() const { return _painter ? _painter->GetStatistics() : DrawStatistics{}; }

    std::vector<std::string> DescribeBatches() {
        _batcher.NameSources(true);
        Compose();
        _batcher.NameSources(false);
        std::vector<std::string> lines;
        const std::span<const Batch> batches = _batcher.GetBatches();
        for (size_t index = 0; index < batches.size(); ++index) {
            lines.push_back(fmt::format("{}: {}", index, DescribeBatch(batches, batches[index])));
        }
        return lines;
    }

private:
    /// Draws the targets, and leaves the screen's shapes in the batcher.
    void Compose() {
        if (!_painter) {
            _painter = std::make_unique<GlPainter>();
        }
        _painter->BeginFrame();
        const std::vector<Camera*> cameras = Runtime::Get<RenderQueue>().GetCameras();
        for (const Camera* camera : cameras) {
            if (camera->Target) {
                DrawTarget(*camera);
            }
        }
        _batcher.Begin(Screen::Size(), Color::Black());
        for (const Camera* camera : cameras) {
            if (!camera->Target) {
                AddBackground(camera->Background);
                AddView(*camera);
            }
        }
        AddRenderers(nullptr, {});
    }

    void DrawTarget(const Camera& camera) {
        camera.Target->WorldToViewport = camera.GetWorldToViewport();
        _batcher.Begin(camera.GetPixelSize(), Color::Clear());
        AddView(camera);
        _painter->DrawToTarget(_batcher, *camera.Target);
    }

    void AddBackground(Color color) {
        if (color.A >= 1) {
            _batcher.Begin(Screen::Size(), color);
        } else {
            DrawList(_batcher, {}).AddRect(Screen::Bounds(), color);
        }
    }

    void AddView(const Camera& camera) {
        AddRenderers(&camera, camera.GetWorldToScreen());
        if (camera.Effect) {
            DrawList list(_batcher, camera.GetWorldToScreen());
            list.SetTransform(camera.GetViewportToWorld());
            list.SetMaterial(*camera.Effect);
            list.AddRect({{0, 0}, {1, 1}}, Color::White());
        }
    }

    static std::string NameTexture(const Texture* texture) {
        if (!texture) {
            return "white";
        }
        const std::string& key = texture->GetKey();
        return key.empty() ? fmt::format("a page made here of {} x {}", texture->GetWidth(), texture->GetHeight())
                           : fmt::format("\"{}\"", key);
    }

    static std::string DescribeBatch(std::span<const Batch> batches, const Batch& batch) {
        const Rect& place = batch.FirstBounds;
        std::string line =
            fmt::format("{}{}, {} shapes, the first from {} at {:.0f}, {:.0f} ({:.0f} x {:.0f})",
                        NameTexture(batch.Texture), batch.Effect == Paint::NoEffect ? "" : " in an effect",
                        batch.Shapes, batch.FirstSource.empty() ? "something unnamed" : batch.FirstSource, place.Min.X,
                        Screen::Height() - place.Max.Y, place.Width(), place.Height());
        if (batch.Earlier >= 0) {
            const Batch& barrier = batches[batch.Barrier];
            line += fmt::format("; apart from call {} as it overlaps call {}, {} from {}", batch.Earlier, batch.Barrier,
                                NameTexture(barrier.Texture), barrier.FirstSource);
        }
        return line;
    }

    void AddRenderers(const Camera* camera, const Affine& worldToPixels) {
        DrawList list(_batcher, worldToPixels);
        std::string source;
        for (Renderer* renderer : Runtime::Get<RenderQueue>().GetRenderers(camera)) {
            if (list.IsNamingSources()) {
                source = renderer->Object().GetPath();
                list.NameSource(source);
            }
            list.SetTransform(renderer->Object().GetLocalToWorld());
            list.SetMaterial(renderer->Material, renderer->GetColor());
            if (!Guarded([&] { renderer->Draw(list); })) {
                list.PopAllClips();
            }
        }
        list.NameSource({});
    }

    Batcher _batcher;
    std::unique_ptr<GlPainter> _painter;
};

}  // namespace

void Rendering::DrawFrame(unsigned framebuffer) {
    Runtime::Get<Compositor>().DrawFrame(framebuffer);
}

Bitmap Rendering::Capture() {
    return Runtime::Get<Compositor>().Capture(Screen::Size());
}

Bitmap Rendering::Capture(int longerSide) {
    const Vector2 screen = Screen::Size();
    const float scale = std::min(1.0f, static_cast<float>(longerSide) / std::max(screen.X, screen.Y));
    // Halves go to the even neighbour, as they do for a picture shrunk afterwards.
    const Vector2 size{std::max(1.0f, std::nearbyint(screen.X * scale)),
                       std::max(1.0f, std::nearbyint(screen.Y * scale))};
    return Runtime::Get<Compositor>().Capture(size);
}

void Rendering::SaveScreenshot(const std::filesystem::path& pngFile) {
    Capture().SavePng(pngFile);
}

DrawStatistics Rendering::GetStatistics() {
    return Runtime::Get<Compositor>().GetStatistics();
}

std::vector<std::string> Rendering::DescribeBatches() {
    return Runtime::Get<Compositor>().DescribeBatches();
}

}  // namespace Engine
