#include "engine/graphics/rendering.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "engine/base/guarded.h"
#include "engine/device/resident_memory.h"
#include "engine/graphics/batching/batcher.h"
#include "engine/graphics/batching/damage.h"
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

/// What a surface holds, as drawn last.
struct DrawnPicture {
    unsigned Surface = 0;
    Vector2 Size;
    Color Background;
    std::vector<ShapeLook> Shapes;
};

/// Walks the cameras and hands what they see to the driver.
class Compositor final : public Subsystem {
public:
    void DrawFrame(unsigned framebuffer) {
        Compose();
        _drawnPicture = GetFingerprint();
        // Its framebuffer may be one that a frame drew only the changes into.
        _drawn.reset();
        PaintTargets();
        _painter->Draw(_batcher, framebuffer);
    }

    bool DrawFrameIfChanged(unsigned framebuffer, bool isPictureKept) {
        Compose();
        const std::uint64_t picture = GetFingerprint();
        if (picture == _drawnPicture && !HasUnreadTextures()) {
            return false;
        }
        _drawnPicture = picture;
        // What has just moved mostly goes on moving, by a hand that need not say so.
        Runtime::RequestFrame();
        PaintTargets();
        const unsigned surface = isPictureKept ? framebuffer : _painter->GetKeptPicture(_batcher.GetSize());
        DrawChanges(surface);
        if (!isPictureKept) {
            _painter->ShowKeptPicture(framebuffer);
        }
        return true;
    }

    void ForgetPicture() {
        _drawnPicture.reset();
        _drawn.reset();
    }

    void ReleaseHiddenArt() {
        if (_painter) {
            _painter->ReleaseHiddenArtSoon();
        }
    }

    void ReleaseHiddenArtLater() {
        if (_painter) {
            _painter->ReleaseHiddenArtLater();
        }
    }

    Bitmap Capture(Vector2 size) {
        Compose();
        PaintTargets();
        return _painter->DrawToBitmap(_batcher, size);
    }

    /// Without a window, the painter and its context go, and with them the driver's copies of the art and its
    /// programs; the next capture makes them anew.
    void ReleaseCaptureDriver() {
        if (!_painter || !_painter->HasOwnContext()) {
            return;
        }
        _releasedStatistics = _painter->GetStatistics();
        _releasedStatistics.Textures = 0;
        _releasedStatistics.TextureBytes = 0;
        _painter.reset();
        ForgetPicture();
        // The driver's many small blocks would otherwise stay in memory until the scenes next trim the heap.
        ResidentMemory::ReturnFreePages();
    }

    DrawStatistics GetStatistics() const { return _painter ? _painter->GetStatistics() : _releasedStatistics; }

    std::vector<std::string> DescribeTextures() const {
        return _painter ? _painter->DescribeTextures() : std::vector<std::string>{};
    }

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
    /// A camera that draws into a target, and its shapes.
    struct TargetView {
        std::shared_ptr<RenderTarget> Target;
        Batcher Shapes;
        /// Sums up the shapes.
        std::uint64_t Picture = 0;
    };

    /// Leaves the shapes of the targets and of the screen in the batchers.
    void Compose() {
        if (!_painter) {
            _painter = std::make_unique<GlPainter>();
        }
        _painter->BeginFrame();
        const std::vector<Camera*> cameras = Runtime::Get<RenderQueue>().GetCameras();
        size_t targets = 0;
        for (const Camera* camera : cameras) {
            if (camera->Target) {
                ComposeTarget(*camera, targets++);
            }
        }
        _targets.resize(targets);
        _batcher.Begin(Screen::Size(), Color::Black());
        for (const Camera* camera : cameras) {
            if (!camera->Target) {
                AddBackground(camera->Background);
                AddView(*camera, _batcher);
            }
        }
        AddRenderers(nullptr, {}, _batcher);
    }

    void ComposeTarget(const Camera& camera, size_t index) {
        if (_targets.size() <= index) {
            _targets.resize(index + 1);
        }
        TargetView& view = _targets[index];
        view.Target = camera.Target;
        view.Target->WorldToViewport = camera.GetWorldToViewport();
        view.Shapes.Begin(camera.GetPixelSize(), Color::Clear());
        AddView(camera, view.Shapes);
        view.Picture = view.Shapes.GetFingerprint();
    }

    /// Targets whose shapes are as they were keep their pictures, as the fog's mask does while the fog stands. An
    /// effect in one may read another, so they are drawn again all together, or not at all.
    void PaintTargets() {
        const bool areKept = std::ranges::all_of(_targets, [this](const TargetView& view) {
            return !view.Shapes.HasUnreadTextures() && _painter->HoldsPicture(*view.Target, view.Picture);
        });
        for (const TargetView& view : _targets) {
            if (areKept) {
                _painter->KeepTarget(view.Shapes);
            } else {
                _painter->DrawToTarget(view.Shapes, *view.Target, view.Picture);
            }
        }
    }

    /// Into a surface that holds the picture drawn into it last, unless that is forgotten: only what changed.
    void DrawChanges(unsigned surface) {
        const std::span<const ShapeLook> shapes = _batcher.SealShapes(GetTargetsFingerprint());
        const std::optional<std::vector<Rect>> areas = FindChangedAreas(surface, shapes);
        if (areas) {
            _painter->Redraw(_batcher, surface, *areas);
        } else {
            _painter->Draw(_batcher, surface);
        }
        if (!_drawn) {
            _drawn.emplace();
        }
        _drawn->Surface = surface;
        _drawn->Size = _batcher.GetSize();
        _drawn->Background = _batcher.GetBackground();
        _drawn->Shapes.assign(shapes.begin(), shapes.end());
    }

    /// None where the whole is to be drawn: the first time, after a change of the surface, where an effect reads the
    /// picture around its shapes, or where the changes cover most of it, which is drawn faster in one go.
    std::optional<std::vector<Rect>> FindChangedAreas(unsigned surface, std::span<const ShapeLook> shapes) {
        constexpr float MostRedrawnShare = 0.5f;
        const Vector2 size = _batcher.GetSize();
        if (!_drawn || _drawn->Surface != surface || _drawn->Size != size ||
            _drawn->Background != _batcher.GetBackground() || _batcher.HasEffectReadingAround()) {
            return std::nullopt;
        }
        std::vector<Rect> areas = _damage.Find(_drawn->Shapes, shapes, size);
        float pixels = 0;
        for (const Rect& area : areas) {
            pixels += area.Width() * area.Height();
        }
        if (pixels > MostRedrawnShare * size.X * size.Y) {
            return std::nullopt;
        }
        return areas;
    }

    std::uint64_t GetFingerprint() const { return _batcher.GetFingerprint() ^ GetTargetsFingerprint(); }

    std::uint64_t GetTargetsFingerprint() const {
        std::uint64_t picture = 0;
        for (const TargetView& view : _targets) {
            // Each target counts in its place, so that two that swap their shapes still make another picture.
            picture = (picture ^ view.Picture) * 3 + reinterpret_cast<std::uintptr_t>(view.Target.get());
        }
        return picture;
    }

    bool HasUnreadTextures() const {
        return _batcher.HasUnreadTextures() ||
               std::ranges::any_of(_targets, [](const TargetView& view) { return view.Shapes.HasUnreadTextures(); });
    }

    void AddBackground(Color color) {
        if (color.A >= 1) {
            _batcher.Begin(Screen::Size(), color);
        } else {
            DrawList(_batcher, {}).AddRect(Screen::Bounds(), color);
        }
    }

    void AddView(const Camera& camera, Batcher& batcher) {
        AddRenderers(&camera, camera.GetWorldToScreen(), batcher);
        if (camera.Effect) {
            DrawList list(batcher, camera.GetWorldToScreen());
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

    void AddRenderers(const Camera* camera, const Affine& worldToPixels, Batcher& batcher) {
        DrawList list(batcher, worldToPixels);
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
    std::vector<TargetView> _targets;
    std::unique_ptr<GlPainter> _painter;
    /// Of the latest picture, once its painter has gone.
    DrawStatistics _releasedStatistics;
    /// Of the picture that was drawn last; none when it must be drawn again whatever it is.
    std::optional<std::uint64_t> _drawnPicture;
    std::optional<DrawnPicture> _drawn;
    DamageFinder _damage;
};

}  // namespace

void Rendering::DrawFrame(unsigned framebuffer) {
    Runtime::Get<Compositor>().DrawFrame(framebuffer);
}

bool Rendering::DrawFrameIfChanged(unsigned framebuffer, bool isPictureKept) {
    return Runtime::Get<Compositor>().DrawFrameIfChanged(framebuffer, isPictureKept);
}

void Rendering::ForgetPicture() {
    Runtime::Get<Compositor>().ForgetPicture();
}

void Rendering::ReleaseHiddenArt() {
    Runtime::Get<Compositor>().ReleaseHiddenArt();
}

void Rendering::ReleaseHiddenArtLater() {
    Runtime::Get<Compositor>().ReleaseHiddenArtLater();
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

void Rendering::ReleaseCaptureDriver() {
    Runtime::Get<Compositor>().ReleaseCaptureDriver();
}

void Rendering::SaveScreenshot(const std::filesystem::path& pngFile) {
    Capture().SavePng(pngFile);
}

DrawStatistics Rendering::GetStatistics() {
    return Runtime::Get<Compositor>().GetStatistics();
}

std::vector<std::string> Rendering::DescribeTextures() {
    return Runtime::Get<Compositor>().DescribeTextures();
}

std::vector<std::string> Rendering::DescribeBatches() {
    return Runtime::Get<Compositor>().DescribeBatches();
}

}  // namespace Engine
