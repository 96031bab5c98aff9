#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/textures/bitmap.h"

namespace Engine {

struct DrawStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
    /// The textures that the driver holds a copy of once the picture is drawn, and the bytes of their texels.
    int Textures = 0;
    std::int64_t TextureBytes = 0;
    /// Those of the copies of the picture that the effects which read what lies behind them keep between frames.
    std::int64_t CopyBytes = 0;
    /// The share of the surface that was drawn again, 1 for all of it.
    float Redrawn = 1;
};

/// Makes the picture: cameras with targets, then the other cameras by depth, then the overlay. Nothing calls OpenGL
/// before one of these does, and they throw when it fails.
namespace Rendering {

/// Into the window whose OpenGL ES 3 context is current, at the size of `Screen`. The caller swaps the buffers.
/// Where a platform gives its window a framebuffer other than zero, name it.
void DrawFrame(unsigned framebuffer = 0);
/// The same, but only when the picture differs from the one drawn last; answers whether it drew. A new picture asks
/// for the next frame (`Runtime::RequestFrame`), so a window steps on while anything moves and rests once all is still.
///
/// Only the parts of the picture that changed are drawn again, unless most did. Where `isPictureKept`, the framebuffer
/// still holds the picture drawn into it last when the next frame begins, as a window whose buffers are preserved
/// across a swap does, and the changes go straight into it. Otherwise the picture is kept in a surface of its own,
/// and copied into the framebuffer.
bool DrawFrameIfChanged(unsigned framebuffer = 0, bool isPictureKept = false);
/// Makes the next `DrawFrameIfChanged` draw whatever it finds, and all of it: the window lost what it showed.
void ForgetPicture();

/// For a scene switch, which brings the next scene's art: the driver's copies of what the last few pictures have not
/// drawn go with the next picture, instead of some seconds later, while the new art arrives.
void ReleaseHiddenArt();
/// For a window that hides: some pictures later, once it has closed, the driver's copies of what the pictures since
/// have not drawn go, such as the window's own art, instead of some seconds later.
void ReleaseHiddenArtLater();

/// The same picture in memory. With no current context it makes one that needs no display.
Bitmap Capture();
/// Drawn straight at a size whose longer side has at most `longerSide` pixels, which costs a fraction of a capture
/// that is shrunk afterwards: a bot that sends pictures along would otherwise hold two of the whole screen.
Bitmap Capture(int longerSide);
void SaveScreenshot(const std::filesystem::path& pngFile);
/// Without a window only captures draw, and where they are far apart, as a bot's are, the driver need not keep what
/// the last one drew until the next: this lets go of its copies of the art, its programs and its context. With a
/// window it does nothing, as the screen draws from them.
void ReleaseCaptureDriver();

/// Of the latest picture.
DrawStatistics GetStatistics();

/// The textures that the driver holds a copy of, one line each, the largest first: key, size, bytes, mipmaps.
std::vector<std::string> DescribeTextures();

/// The draw calls that the screen's picture takes now, one line each: its texture, its shapes, what drew the first of
/// them and where, and for a call whose texture an earlier call has too, which call in between its first shape
/// overlaps. For finding what breaks a batch; it composes a picture of its own, which is slower than a frame.
std::vector<std::string> DescribeBatches();

}  // namespace Rendering

}  // namespace Engine
