#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/graphics/gl/gl_surface.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/graphics/textures/texture.h"

namespace Engine {

class RenderTarget;

/// The driver's copies of textures and render targets: made when first drawn, and freed after their originals or once
/// no picture has drawn them for a while. A texture keeps what it needs to be copied again (the bundle's packed texels,
/// or its own), so that what is hidden costs the driver nothing and comes back as it was when it is shown again.
class GlTextures {
public:
    /// The picture being drawn, and a second one that an effect reads.
    enum Unit { MainUnit, ExtraUnit };

    /// A copy that this many pictures in a row have not drawn is freed: some seconds at a player's pace, so that what
    /// hides for a moment, such as a window between two of its pages, is not copied anew.
    static constexpr std::int64_t IdlePictures = 180;
    /// At a scene switch, what this many pictures have not drawn: the cover that hides a switch shows for more.
    static constexpr std::int64_t SwitchIdlePictures = 10;
    /// After a window hides, the pictures until those copies go: its closing takes some.
    static constexpr std::int64_t HiddenWindowPictures = 30;

    GlTextures();

    /// Call it before each picture: it frees the copies of textures that are gone, so that a new texture at the
    /// address of an old one is not taken for it, and those of textures that have not been drawn for a while.
    void BeginPicture();
    /// The textures that the driver holds a copy of.
    int CountCopies() const { return static_cast<int>(_copies.size()); }
    /// The bytes of texels that those copies take, mipmaps included.
    std::int64_t CountCopiedBytes() const;
    /// One line for each copy, the largest first: the texture's key, its size, its bytes and whether it has mipmaps.
    std::vector<std::string> DescribeCopies() const;
    /// A scene switch is about to bring the next scene's art: at the next picture, the copies that the last few
    /// pictures have not drawn go at once instead of after a while, as what is hidden then mostly stays hidden.
    void ReleaseHiddenSoon() { _releasesHiddenSoon = true; }
    /// A window hides: `HiddenWindowPictures` later, the copies that the last few pictures have not drawn go at once,
    /// the window's own art among them, as they do at a switch.
    void ReleaseHiddenLater() { _releasesHiddenAt = _pictures + HiddenWindowPictures; }

    /// Brings the copy up to date and binds it to `MainUnit`. Null is plain white. With mipmaps, `shrunkUv` is where a
    /// shape that needs them reads it.
    void BindMain(const Texture* texture, bool withMipmaps, const Rect& shrunkUv = {});
    /// Null is transparent.
    void BindExtra(const GlSurface* surface);
    /// Counts the texture's copy as drawn in this picture without binding it: it is on the screen still, where a
    /// picture drew only what changed around it.
    void NoteShown(const Texture* texture);

    /// The surface of a render target, and the picture that it holds.
    struct TargetSurface {
        Lifetime Original;
        GlSurface Surface;
        /// Sums up the shapes drawn into it last; none until they are.
        std::optional<std::uint64_t> Picture;
    };

    TargetSurface& GetTarget(const RenderTarget& target);
    /// Null until a camera has drawn it.
    const GlSurface* FindSurface(const RenderTarget* target) const;
    /// What the target holds, without making its surface: none until shapes are drawn into it.
    std::optional<std::uint64_t> FindPicture(const RenderTarget& target) const;

private:
    struct Copy {
        Lifetime Original;
        unsigned Name = 0;
        bool HasMipmaps = false;
        /// Kept by the driver in `TexelBlocks`, as its bundle keeps it.
        bool IsInBlocks = false;
        /// The last level that sampling may reach; none is set yet below 0.
        int LastLevel = -1;
        /// Said once that it got mipmaps.
        bool WasWarned = false;
        /// The picture that bound it last.
        std::int64_t LastPicture = 0;
        std::int64_t Bytes = 0;
    };

    /// A new copy gets its mipmaps with its texels when they are wanted at once.
    Copy& BindCopy(const Texture& texture, bool withMipmaps);
    /// Gives the bound copy of `texture` all its texels anew, in a texture of the driver's that replaces the last.
    void MakeCopy(const Texture& texture, Copy& copy, bool withMipmaps);
    void LimitLevels(Copy& copy, int lastLevel);
    void WarnOfLargeMipmapsOnce(const Texture& texture, Copy& copy, const Rect& shrunkUv);
    /// For the bound copy of `texture` (null for the white one).
    void MakeMipmaps(const Texture* texture, Copy& copy);

    /// Of three by three texels, as a software driver compiles a program anew for a texture of sides that are
    /// powers of two, which the pages of art, the white one's companions in a picture, seldom are.
    const Texture _white{Bitmap(3, 3, {255, 255, 255, 255})};
    const Texture _clear{1, 1};
    unsigned _plainSampler = 0;
    unsigned _mipmapSampler = 0;
    /// Whether the driver keeps blocks as they are; without, pages in blocks are unpacked for it.
    bool _takesBlocks = false;
    std::unordered_map<const Texture*, Copy> _copies;
    std::int64_t _pictures = 0;
    bool _releasesHiddenSoon = false;
    std::int64_t _releasesHiddenAt = -1;
    std::unordered_map<const RenderTarget*, TargetSurface> _targets;
};

}  // namespace Engine
