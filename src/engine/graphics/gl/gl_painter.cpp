/*
 * Draws a batcher's batches into a framebuffer, whole or in chosen areas, through one vertex
 * buffer and one index buffer that stay bound from the constructor on. A drawing first notes its
 * surface and sizes, then uploads the shapes, clears, and issues one indexed call after another in
 * the batcher's order. An effect that reads what lies behind it copies the surface as drawn so
 * far, so that order matters. Such an effect works in other surfaces before its own shape is
 * drawn, and binds the noted framebuffer again afterwards. BeginFrame comes before a frame's
 * drawings, since it resets the statistics and ages the copies that they keep in use.
 */
#include "engine/graphics/gl/gl_painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/base/guarded.h"
#include "engine/device/device.h"
#include "engine/graphics/batching/batcher.h"
#include "engine/graphics/gl/shader_sources.h"
#include "engine/graphics/textures/render_target.h"
#include "engine/graphics/textures/texture.h"

namespace Engine {
namespace {

// With a buffer bound, OpenGL takes the pointer argument of its drawing and attribute calls as a
// byte offset into that buffer.
const void* AsBufferOffset(size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// Reads from the buffer that is bound to GL_ARRAY_BUFFER at the time of the call, so that has to
// be bound first. Whatever is not a float is normalised: a byte of 255 reaches the shader as 1,
// and one of 51 as 0.2.
void DeclareAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(PackedVertex), AsBufferOffset(offset));
}

// The usual blend expects colours already multiplied by their alpha. The multiplied one adds
// source times destination twice, so a source of 0.5 changes nothing, and 0.75 over 0.4 gives 0.6;
// the surface's alpha stays as it was.
void SetBlending(bool isBlended, bool isMultiplied) {
    (isBlended ? glEnable : glDisable)(GL_BLEND);
    if (isMultiplied) {
        glBlendFuncSeparate(GL_DST_COLOR, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void NoteDriverFacts() {
    const auto ask = [](GLenum fact) { return reinterpret_cast<const char*>(glGetString(fact)); };
    DeviceFacts& facts = Device::Facts();
    facts.GraphicsVendor = ask(GL_VENDOR);
    facts.GraphicsDevice = ask(GL_RENDERER);
    facts.GraphicsVersion = ask(GL_VERSION);
}

/// A software driver keeps a megabyte or so for each program it has compiled, and compiles each anew for every state
/// it meets, so a plain shape takes the tinted program, whose tint of white costs a pixel next to nothing, instead of
/// one of its own, and so does a shape drawn from mipmaps.
const char* GetCheapestSource(const Batch& batch) {
    return batch.NeedsVeil ? ShaderSources::Full : ShaderSources::Tinted;
}

// The pointer answered is also the key under which UseProgram keeps the program, so shaders that
// share a source share one program.
const char* GetEffectSource(Shader shader) {
    switch (shader) {
        case Shader::Holes:
            return ShaderSources::Holes;
        case Shader::FogMask:
            return ShaderSources::FogMask;
        case Shader::Blur:
            return ShaderSources::Blur;
        case Shader::Brightness:
            return ShaderSources::Brightness;
        case Shader::Swirl:
            return ShaderSources::Swirl;
        default:
            return ShaderSources::HighlightOrWipe;
    }
}

/// About half a second of play: an effect shown now and then makes its copies again each time, which costs far less
/// than a picture does, while one shown frame after frame keeps them.
constexpr int FramesBeforeCopiesGo = 30;

}  // namespace

// The context is the first member, so it is there before the textures, whose constructor already
// calls OpenGL. Both buffers stay bound, as Upload refills them by target and not by name.
GlPainter::GlPainter()
    : _ownContext(OffscreenContext::IsAnyContextCurrent() ? nullptr : std::make_unique<OffscreenContext>()) {
    GLuint buffers[2] = {};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DeclareAttribute(0, 2, GL_FLOAT, offsetof(PackedVertex, Position));
    DeclareAttribute(1, 2, GL_FLOAT, offsetof(PackedVertex, Uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, Tint));
    DeclareAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, Veil));
    glDisable(GL_DITHER);
    NoteDriverFacts();
}

void GlPainter::BeginFrame() {
    _statistics = {};
    _textures.BeginPicture();
    ReleaseIdleCopies();
}

// CopyBehind sets the count back to 0, so the copies go at the 31st BeginFrame after the last one
// made. The count then rests at 31, which keeps it from growing on and the release from being
// repeated.
void GlPainter::ReleaseIdleCopies() {
    if (_framesWithoutCopies > FramesBeforeCopiesGo) {
        return;
    }
    _framesWithoutCopies += 1;
    if (_framesWithoutCopies > FramesBeforeCopiesGo) {
        _behind.Release();
        _blurred.Release();
        _halfBlurred.Release();
    }
}

void GlPainter::DrawToTarget(const Batcher& batcher, const RenderTarget& target, std::uint64_t picture) {
    GlTextures::TargetSurface& surface = _textures.GetTarget(target);
    // Binding comes before the framebuffer is asked for, as a new size makes a new one.
    surface.Surface.Bind(batcher.GetSize());
    Draw(batcher, surface.Surface.GetFramebuffer());
    surface.Picture = picture;
}

// A target that was never drawn has no picture, and an empty optional equals no number, so the
// answer is then false.
bool GlPainter::HoldsPicture(const RenderTarget& target, std::uint64_t picture) const {
    return _textures.FindPicture(target) == picture;
}

// Without this, the copies of textures that only a kept target shows would age, and BeginPicture
// would delete them as idle.
void GlPainter::KeepTarget(const Batcher& batcher) {
    for (const Batch& batch : batcher.GetBatches()) {
        _textures.NoteShown(batch.Texture);
    }
}

Bitmap GlPainter::DrawToBitmap(const Batcher& batcher, Vector2 size) {
    _capture.Bind(size);
    Draw(batcher, _capture.GetFramebuffer(), size);
    Bitmap bitmap(static_cast<int>(size.X), static_cast<int>(size.Y));
    // Reads from the framebuffer that Draw leaves bound. Four bytes a pixel keep the rows free of
    // padding at OpenGL's default alignment.
    glReadPixels(0, 0, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    // OpenGL gives the bottom row first, so the rows are turned over in pairs. Of 5 rows, 0 and 4
    // then 1 and 3 change places, and the middle one stays.
    for (int row = 0; row < bitmap.Height / 2; ++row) {
        std::swap_ranges(&bitmap.At(0, row), &bitmap.At(0, row + 1), &bitmap.At(0, bitmap.Height - 1 - row));
    }
    _capture.Release();
    return bitmap;
}

// Expects the scissor test to be off, as it would limit the clear as well as the shapes.
void GlPainter::Draw(const Batcher& batcher, unsigned framebuffer, std::optional<Vector2> viewport) {
    BeginSurface(batcher, framebuffer, viewport);
    Upload(batcher);
    Clear(batcher.GetBackground());
    DrawBatches(batcher, _draws);
    _statistics.Redrawn = 1;
    NoteHeldBytes();
}

void GlPainter::Redraw(const Batcher& batcher, unsigned framebuffer, std::span<const Rect> areas) {
    _cutter.Cut(batcher, areas);
    BeginSurface(batcher, framebuffer, {});
    const Rect bounds = ClearPieces(batcher.GetBackground(), batcher.GetBackgroundCover());
    // Only after the pieces are cleared, since ClearPieces fills the same two buffers with its own
    // vertices and indices.
    Upload(_cutter.GetVertices(), _cutter.GetIndices());
    glEnable(GL_SCISSOR_TEST);
    // The cut shapes stay within the pieces; the scissor around them all spares the driver the rest of the surface.
    for (const BatchDraw& draw : _cutter.GetDraws()) {
        // An area from 0 up is an index into the pieces and holds the call to that one piece.
        SetScissor(draw.Area < 0 ? bounds : _cutter.GetPieces()[draw.Area]);
        DrawBatch(batcher, batcher.GetBatches()[draw.Batch], draw);
    }
    glDisable(GL_SCISSOR_TEST);
    // What no area reached is still on the screen, so the driver keeps its copy; one whose texture changed is read all
    // the same, or the texture would seem changed, and the picture unfinished, frame after frame.
    for (const Batch& batch : batcher.GetBatches()) {
        if (batch.Texture && batch.Texture->HasUnreadChanges()) {
            Guarded([&] { _textures.BindMain(batch.Texture, batch.NeedsMipmaps, batch.ShrunkUv); });
        } else {
            _textures.NoteShown(batch.Texture);
        }
    }
    // A share of the surface: 960 x 540 pixels redrawn of 1920 x 1080 give 0.25, where a whole
    // drawing notes 1.
    _statistics.Redrawn = _cutter.CountPixels() / (_size.X * _size.Y);
    NoteHeldBytes();
}

// Runs after the drawing, which may itself make texture copies and effect copies. The kept picture
// and the capture are not counted here.
void GlPainter::NoteHeldBytes() {
    _statistics.Textures = _textures.CountCopies();
    _statistics.TextureBytes = _textures.CountCopiedBytes();
    _statistics.CopyBytes = _behind.CountBytes() + _blurred.CountBytes() + _halfBlurred.CountBytes();
}

// Comes before ShowKeptPicture, which takes its size from here. The framebuffer answered holds
// until another size is asked for.
unsigned GlPainter::GetKeptPicture(Vector2 size) {
    _keptPicture.Bind(size);
    _keptSize = size;
    return _keptPicture.GetFramebuffer();
}

void GlPainter::ShowKeptPicture(unsigned framebuffer) {
    BindFramebuffer(framebuffer, _keptSize);
    // BindFramebuffer has bound the window's surface for both reading and drawing, so only the
    // reading side is turned to the kept picture, and is turned back after the copy.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _keptPicture.GetFramebuffer());
    const int width = static_cast<int>(_keptSize.X);
    const int height = static_cast<int>(_keptSize.Y);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
}

// With a batcher of 1920 x 1080 and a viewport of 480 x 270, shapes are still placed in 1920 x
// 1080 and land at a quarter of the size. Redraw gives no viewport, because its scissor areas are
// in the batcher's pixels and need one to one.
void GlPainter::BeginSurface(const Batcher& batcher, unsigned framebuffer, std::optional<Vector2> viewport) {
    _framebuffer = framebuffer;
    _size = batcher.GetSize();
    _viewport = viewport.value_or(_size);
    BindFramebuffer(_framebuffer, _viewport);
}

Rect GlPainter::ClearPieces(Color background, const std::optional<Rect>& cover) {
    const std::span<const Rect> pieces = _cutter.GetPieces();
    Rect bounds = pieces.empty() ? Rect{} : pieces.front();
    _pieceVertices.clear();
    _pieceIndices.clear();
    for (const Rect& piece : pieces) {
        bounds = bounds.Including(piece.Min).Including(piece.Max);
        // The cover is upright, so a piece with two opposite corners inside lies wholly inside. It
        // still counts towards the bounds, as its shapes are drawn again.
        const bool isCovered = cover && cover->Contains(piece.Min) && cover->Contains(piece.Max);
        if (!isCovered) {
            AddPiece(piece, Pixel::From(background));
        }
    }
    if (_pieceIndices.empty()) {
        return bounds;
    }
    // A software driver clears part of a surface by drawing it with a program of its own, compiled when first used,
    // so the pieces are drawn in the background's colour with the plain program, which every picture has compiled.
    Upload(_pieceVertices, _pieceIndices);
    UseProgram(ShaderSources::Tinted);
    // Without blending, the background replaces the old picture even where it is translucent; the
    // white of a null texture leaves its colour unchanged.
    SetBlending(false, false);
    Guarded([&] { _textures.BindMain(nullptr, false, {}); });
    // Not counted, as the clears that it stands for were not: the calls are those of the batches and their effects.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_pieceIndices.size()), GL_UNSIGNED_INT, nullptr);
    return bounds;
}

/// With its corners on whole pixels, as a scissor has them, so that it covers the same pixels.
void GlPainter::AddPiece(const Rect& piece, Pixel color) {
    // The width is floored apart from the left edge, as SetScissor cuts it: a piece from 10.6 with
    // a width of 5.8 covers 10 to 15, not 10 to 16.
    const float left = std::floor(piece.Min.X);
    const float bottom = std::floor(piece.Min.Y);
    const float right = left + std::floor(piece.Width());
    const float top = bottom + std::floor(piece.Height());
    const auto first = static_cast<std::uint32_t>(_pieceVertices.size());
    for (const Vector2 corner :
         {Vector2{left, bottom}, Vector2{right, bottom}, Vector2{right, top}, Vector2{left, top}}) {
        _pieceVertices.push_back({.Position = corner, .Uv = {}, .Tint = color, .Veil = {}});
    }
    // Two triangles that share a diagonal. The second piece starts at vertex 4 and adds 4, 5, 6
    // and 4, 6, 7.
    _pieceIndices.insert(_pieceIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void GlPainter::SetScissor(const Rect& area) {
    glScissor(static_cast<int>(area.Min.X), static_cast<int>(area.Min.Y), static_cast<int>(area.Width()),
              static_cast<int>(area.Height()));
}

void GlPainter::Clear(Color background) {
    glClearColor(background.R, background.G, background.B, background.A);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlPainter::DrawBatches(const Batcher& batcher, std::span<const BatchDraw> draws) {
    for (const BatchDraw& draw : draws) {
        DrawBatch(batcher, batcher.GetBatches()[draw.Batch], draw);
    }
}

void GlPainter::DrawBatch(const Batcher& batcher, const Batch& batch, const BatchDraw& draw) {
    const MaterialUse* effect = batch.Effect == Paint::NoEffect ? nullptr : &batcher.GetEffect(batch.Effect);
    if (effect) {
        // Goes first, as a blur changes the program, the framebuffer and the blending, all of
        // which must be right again for the shape itself.
        PrepareEffect(*effect);
    } else {
        UseProgram(GetCheapestSource(batch));
    }
    SetBlending(batch.NeedsBlending, effect && effect->Material.GetShader() == Shader::Brightness);
    Guarded([&] { _textures.BindMain(batch.Texture, batch.NeedsMipmaps, batch.ShrunkUv); });

    const auto count = static_cast<GLsizei>(draw.Count);
    // The offset is in bytes: a draw that starts at index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, AsBufferOffset(draw.First * sizeof(std::uint32_t)));
    _statistics.DrawCalls += 1;
    _statistics.Triangles += count / 3;
}

// Joins the batches' indices into one list and notes where each begins: batches of 6 and 12
// indices start at 0 and 6. The indices are copied unchanged, since all batches share the
// batcher's one list of vertices.
void GlPainter::Upload(const Batcher& batcher) {
    _indices.clear();
    _draws.clear();
    const std::span<const Batch> batches = batcher.GetBatches();
    for (size_t index = 0; index < batches.size(); ++index) {
        const Batch& batch = batches[index];
        _draws.push_back({.Batch = index, .First = _indices.size(), .Count = batch.Indices.size()});
        _indices.insert(_indices.end(), batch.Indices.begin(), batch.Indices.end());
    }
    Upload(batcher.GetVertices(), _indices);
}

// Replaces the whole contents of both buffers, so offsets noted for an earlier upload no longer
// apply. Calls already issued still draw what they were given.
void GlPainter::Upload(std::span<const PackedVertex> vertices, std::span<const std::uint32_t> indices) {
    const auto fill = [](GLenum buffer, auto items) {
        glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
    };
    fill(GL_ARRAY_BUFFER, vertices);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices);
}

// Programs are found by the address of their source, not by its text, and compiled when first
// asked for. The surface's size is set at each use, because uniforms stay with their program and
// this one may last have drawn a surface of another size.
const GlProgram& GlPainter::UseProgram(const char* fragmentSource) {
    const auto sources = {+ShaderSources::FragmentPrelude, +ShaderSources::ShapePrelude, fragmentSource};
    const GlProgram& program = _programs.try_emplace(fragmentSource, ShaderSources::Vertex, sources).first->second;
    program.Use();
    program.Set("Surface", {_size.X, _size.Y, 1 / _size.X, 1 / _size.Y});
    return program;
}

void GlPainter::PrepareEffect(const MaterialUse& use) {
    const Shader shader = use.Material.GetShader();
    if (shader == Shader::Blur) {
        BlurBehind(use.Material.GetFloat("_Size"));
    } else if (shader == Shader::Swirl) {
        CopyBehind(_behind, _viewport);
    } else if (shader == Shader::FogMask) {
        PrepareMask(use);
    }
    // The copies and blur passes leave their own framebuffer and viewport bound; without this the
    // shape would be drawn into them.
    BindFramebuffer(_framebuffer, _viewport);
    const GlProgram& program = UseProgram(GetEffectSource(shader));
    // The material's properties go in first, so that the two values below win over properties of
    // the same name.
    program.SetProperties(use.Material);
    // Only the program that the band of light shares with the circle wipe has it.
    program.Set("Wipe", {shader == Shader::CircleWipe ? 1.0f : 0.0f});
    program.Set("Bounds", {use.Bounds.Min.X, use.Bounds.Min.Y, use.Bounds.Width(), use.Bounds.Height()});
}

void GlPainter::PrepareMask(const MaterialUse& use) {
    const RenderTarget* mask = use.Material.GetTexture("_MaskTex");
    // A null mask, or one that was never drawn into, has no surface, and BindExtra then binds its
    // clear texture instead.
    _textures.BindExtra(_textures.FindSurface(mask));
    // Applied from right to left: from pixels to the world, then from the world to the mask's
    // viewport.
    const Affine toMask = mask ? mask->WorldToViewport * use.PixelsToWorld : Affine();
    const GlProgram& program = UseProgram(ShaderSources::FogMask);
    program.Set("MaskAxes", {toMask.XAxis.X, toMask.XAxis.Y, toMask.YAxis.X, toMask.YAxis.Y});
    program.Set("MaskOrigin", {toMask.Origin.X, toMask.Origin.Y});
}

// Binding the copy sets it for reading too, so the reading side is turned to the surface only
// afterwards. The copy stays bound for drawing, and the caller has to bind the surface again.
void GlPainter::CopyBehind(GlSurface& copy, Vector2 size) {
    _framesWithoutCopies = 0;
    copy.Bind(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, static_cast<int>(_viewport.X), static_cast<int>(_viewport.Y), 0, 0,
                      static_cast<int>(size.X), static_cast<int>(size.Y), GL_COLOR_BUFFER_BIT, GL_LINEAR);
    _textures.BindExtra(&copy);
}

/// Works on a small copy, which costs little and blurs alike at every resolution.
void GlPainter::BlurBehind(float size) {
    constexpr float Rows = 180;
    constexpr float SizeOfOneRound = 100 * 4 / Rows;
    constexpr float MaxRounds = 6;
    // A surface of 1920 x 1080 gives a copy of 320 x 180.
    const Vector2 small{std::ceil(Rows * _size.X / _size.Y), Rows};
    const float reach = size / SizeOfOneRound;
    // Blurs add up by their squares.
    const int rounds = static_cast<int>(std::clamp(std::ceil(reach * reach), 1.0f, MaxRounds));
    const float step = reach / std::sqrt(static_cast<float>(rounds));

    CopyBehind(_blurred, small);
    // Each round blurs across into the second surface and down back into the first, as a pass
    // cannot read the surface it draws into. The result thus ends in the first, whatever the
    // number of rounds.
    for (int round = 0; round < rounds; ++round) {
        RunBlurPass(_blurred, _halfBlurred, small, {step, 0});
        RunBlurPass(_halfBlurred, _blurred, small, {0, step});
    }
    // The last pass left the half blurred surface bound for reading.
    _textures.BindExtra(&_blurred);
}

void GlPainter::RunBlurPass(const GlSurface& from, GlSurface& to, Vector2 size, Vector2 texelStep) {
    if (!_blurPass) {
        const auto sources = {+ShaderSources::FragmentPrelude, +ShaderSources::BlurPass};
        _blurPass = std::make_unique<GlProgram>(ShaderSources::CoverVertex, sources);
    }
    to.Bind(size);
    _textures.BindExtra(&from);
    _blurPass->Use();
    // From texels to fractions of the surface: a step of 0.8 in a width of 320 is 0.0025.
    _blurPass->Set("Step", {texelStep.X / size.X, texelStep.Y / size.Y});
    // Each pass has to replace what the round before left in the surface, not mix with it.
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    _statistics.DrawCalls += 1;
}

}  // namespace Engine
