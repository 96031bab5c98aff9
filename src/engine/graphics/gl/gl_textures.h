#pragma once

#include <unordered_map>

#include "engine/base/lifetime.h"
#include "engine/graphics/gl/gl_surface.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/graphics/textures/texture.h"

namespace Engine {

class RenderTarget;

/// The driver's copies of textures and render targets: made on first use, and freed after their originals.
class GlTextures {
public:
    /// The picture being drawn, and a second one that an effect reads.
    enum Unit { MainUnit, ExtraUnit };

    GlTextures();

    /// Call it before each frame, so that a new texture at the address of an old one is not taken for it.
    void ReleaseOrphans();

    /// Brings the copy up to date and binds it to `MainUnit`. Null is plain white. With mipmaps, `shrunkUv` is where a
    /// shape that needs them reads it.
    void BindMain(const Texture* texture, bool withMipmaps, const Rect& shrunkUv = {});
    /// Null is transparent.
    void BindExtra(const GlSurface* surface);

    GlSurface& GetSurface(const RenderTarget& target);
    /// Null until a camera has drawn it.
    const GlSurface* FindSurface(const RenderTarget* target) const;

private:
    struct Copy {
        Lifetime Original;
        unsigned Name = 0;
        bool HasMipmaps = false;
        /// Said once that it got mipmaps.
        bool WasWarned = false;
    };

    struct TargetCopy {
        Lifetime Original;
        GlSurface Surface;
    };

    Copy& BindCopy(const Texture& texture);

    const Texture _white{Bitmap(1, 1, {255, 255, 255, 255})};
    const Texture _clear{1, 1};
    unsigned _plainSampler = 0;
    unsigned _mipmapSampler = 0;
    std::unordered_map<const Texture*, Copy> _copies;
    std::unordered_map<const RenderTarget*, TargetCopy> _targets;
};

}  // namespace Engine
