#include "engine/graphics/gl/gl_textures.h"

#include <cmath>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/device/resident_memory.h"
#include "engine/graphics/textures/render_target.h"

namespace Engine {
namespace {

GLuint MakeSampler(GLint shrinkFilter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinkFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

GLenum GetPixelFormat(const Texture& texture) {
    return texture.GetFormat() == TextureFormat::Rgba ? GL_RGBA : GL_RED;
}

void AllocateBoundTexture(const Texture& texture) {
    // The atlases leave room between sprites for this many halvings.
    constexpr int SmallestMipmap = 2;
    const bool isCoverage = texture.GetFormat() == TextureFormat::Coverage;
    glTexImage2D(GL_TEXTURE_2D, 0, isCoverage ? GL_R8 : GL_RGBA8, texture.GetWidth(), texture.GetHeight(), 0,
                 GetPixelFormat(texture), GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipmap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (isCoverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

/// The bake puts sprites that are drawn small on pages of their own when their art says so; a large page that gets
/// mipmaps all the same costs a third of itself again, and for a moment twice itself.
void WarnOfLargeMipmaps(const Texture& texture, const Rect& shrunkUv) {
    constexpr int LargeTexels = 1 << 20;
    const int width = texture.GetWidth();
    const int height = texture.GetHeight();
    if (width * height <= LargeTexels) {
        return;
    }
    const auto texels = [](float fraction, int side) { return static_cast<int>(std::lround(fraction * side)); };
    Console::Warning(
        fmt::format("The atlas page \"{}\" of {} x {} gets mipmaps, as a shape drawn from its texels {} x {} "
                    "at {}, {} is shrunk by half or more: give that sprite's art data-drawn",
                    texture.GetKey(), width, height, texels(shrunkUv.Width(), width), texels(shrunkUv.Height(), height),
                    texels(shrunkUv.Min.X, width), texels(shrunkUv.Min.Y, height)));
}

}  // namespace

// Reading one mipmap instead of blending two halves the work of a software driver.
GlTextures::GlTextures()
    : _plainSampler(MakeSampler(GL_LINEAR)), _mipmapSampler(MakeSampler(GL_LINEAR_MIPMAP_NEAREST)) {
    // A software driver keeps its copies of the pictures in the heap, and a picture's mipmaps replace its first copy:
    // blocks of their size go back to the system when freed, instead of staying resident between scenes.
    constexpr std::int64_t PictureBlock = 1 << 20;
    ResidentMemory::MapBlocksAlone(PictureBlock);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindSampler(ExtraUnit, _plainSampler);
}

void GlTextures::ReleaseOrphans() {
    const auto isOrphan = [](const auto& entry) { return !entry.second.Original.IsAlive(); };
    for (auto& entry : _copies) {
        if (isOrphan(entry)) {
            glDeleteTextures(1, &entry.second.Name);
        }
    }
    for (auto& entry : _targets) {
        if (isOrphan(entry)) {
            entry.second.Surface.Release();
        }
    }
    std::erase_if(_copies, isOrphan);
    std::erase_if(_targets, isOrphan);
}

void GlTextures::BindMain(const Texture* texture, bool withMipmaps, const Rect& shrunkUv) {
    glActiveTexture(GL_TEXTURE0 + MainUnit);
    Copy& copy = BindCopy(texture ? *texture : _white);
    if (withMipmaps && !copy.HasMipmaps) {
        if (texture && !copy.WasWarned) {
            WarnOfLargeMipmaps(*texture, shrunkUv);
            copy.WasWarned = true;
        }
        glGenerateMipmap(GL_TEXTURE_2D);
        copy.HasMipmaps = true;
    }
    glBindSampler(MainUnit, withMipmaps ? _mipmapSampler : _plainSampler);
}

void GlTextures::BindExtra(const GlSurface* surface) {
    glActiveTexture(GL_TEXTURE0 + ExtraUnit);
    if (surface) {
        glBindTexture(GL_TEXTURE_2D, surface->GetTexture());
    } else {
        BindCopy(_clear);
    }
    glActiveTexture(GL_TEXTURE0 + MainUnit);
}

GlSurface& GlTextures::GetSurface(const RenderTarget& target) {
    return _targets.try_emplace(&target, target.GetLifetime()).first->second.Surface;
}

const GlSurface* GlTextures::FindSurface(const RenderTarget* target) const {
    const auto found = _targets.find(target);
    return found != _targets.end() ? &found->second.Surface : nullptr;
}

GlTextures::Copy& GlTextures::BindCopy(const Texture& texture) {
    Copy& copy = _copies[&texture];
    const auto upload = [&](int firstRow, int rowCount, const std::uint8_t* texels) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, texture.GetWidth(), rowCount, GetPixelFormat(texture),
                        GL_UNSIGNED_BYTE, texels);
        copy.HasMipmaps = false;
    };
    if (copy.Name != 0) {
        glBindTexture(GL_TEXTURE_2D, copy.Name);
        texture.ReadChangedRows(upload);
        return copy;
    }
    copy.Original = texture.GetLifetime();
    glGenTextures(1, &copy.Name);
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    AllocateBoundTexture(texture);
    texture.ReadRows(upload);
    return copy;
}

}  // namespace Engine
