#include "engine/graphics/gl/gl_textures.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
// After the version's own header, which the extensions' header builds on.
#include <GLES2/gl2ext.h>
#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/device/resident_memory.h"
#include "engine/graphics/textures/baked_art.h"
#include "engine/graphics/textures/halving.h"
#include "engine/graphics/textures/render_target.h"
#include "engine/graphics/textures/texel_blocks.h"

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

// The atlases leave room between sprites for this many halvings.
constexpr int SmallestMipmap = BakedTexture::Halvings;

constexpr GLenum BlocksFormat = GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;

bool TakesBlocks() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_EXT_texture_compression_s3tc") != std::string_view::npos;
}

/// Makes room for a level of the bound texture, `width` by `height` texels.
void AllocateLevel(const Texture& texture, bool inBlocks, int level, int width, int height) {
    if (inBlocks) {
        const auto size = static_cast<GLsizei>(TexelBlocks::CountBytes(width, height));
        glCompressedTexImage2D(GL_TEXTURE_2D, level, BlocksFormat, width, height, 0, size, nullptr);
        return;
    }
    const bool isCoverage = texture.GetFormat() == TextureFormat::Coverage;
    glTexImage2D(GL_TEXTURE_2D, level, isCoverage ? GL_R8 : GL_RGBA8, width, height, 0, GetPixelFormat(texture),
                 GL_UNSIGNED_BYTE, nullptr);
}

/// Replaces rows of a level of the bound texture with `data`: texels, or blocks where the copy is in blocks.
void UploadLevel(const Texture& texture, bool inBlocks, int level, int firstRow, int width, int rowCount,
                 const std::uint8_t* data) {
    if (inBlocks) {
        const auto size = static_cast<GLsizei>(TexelBlocks::CountBytes(width, rowCount));
        glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, width, rowCount, BlocksFormat, size, data);
        return;
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, width, rowCount, GetPixelFormat(texture), GL_UNSIGNED_BYTE,
                    data);
}

void AllocateBoundTexture(const Texture& texture, bool inBlocks) {
    const bool isCoverage = texture.GetFormat() == TextureFormat::Coverage;
    AllocateLevel(texture, inBlocks, 0, texture.GetWidth(), texture.GetHeight());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SmallestMipmap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (isCoverage) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

constexpr int LargeTexels = 1 << 20;

bool IsLarge(const Texture& texture) {
    return texture.GetWidth() * texture.GetHeight() > LargeTexels;
}

/// A software driver makes mipmaps slowly, and the first time in a scene most slowly of all (some 70 ms), so every
/// texture gets them here from its texels, read once more: a baked page decompresses them anew from its bundle, and
/// the pages of sprites drawn small keep theirs for it. Only a texture too narrow to halve twice is left to the driver.
bool MakesOwnMipmaps(const Texture& texture) {
    constexpr int Cell = 1 << SmallestMipmap;
    return texture.GetWidth() >= Cell && texture.GetHeight() >= Cell;
}

int GetTexelSize(const Texture& texture) {
    return texture.GetFormat() == TextureFormat::Rgba ? 4 : 1;
}

void AllocateMipmaps(const Texture& texture, bool inBlocks) {
    for (int level = 1; level <= SmallestMipmap; ++level) {
        AllocateLevel(texture, inBlocks, level, texture.GetWidth() >> level, texture.GetHeight() >> level);
    }
}

std::int64_t CountTexelBytes(const Texture& texture, bool withMipmaps, bool inBlocks) {
    std::int64_t bytes = 0;
    for (int level = 0; level <= (withMipmaps ? SmallestMipmap : 0); ++level) {
        const int width = texture.GetWidth() >> level;
        const int height = texture.GetHeight() >> level;
        bytes += inBlocks ? static_cast<std::int64_t>(TexelBlocks::CountBytes(width, height))
                          : static_cast<std::int64_t>(width) * height * GetTexelSize(texture);
    }
    return bytes;
}

/// Uploads the halvings of a strip of rows that starts at `firstRow` of the level above `level`. An odd last column
/// or row is left out, as the driver's smaller levels leave it.
void UploadHalvings(const Texture& texture, const std::uint8_t* texels, int width, int firstRow, int rowCount,
                    int level) {
    const int channels = GetTexelSize(texture);
    const int halfWidth = width / 2;
    const int halfRows = rowCount / 2;
    std::vector<std::uint8_t> half(static_cast<size_t>(halfWidth) * halfRows * channels);
    if (channels == 4) {
        HalveRows<4>(texels, width, halfRows, half.data());
    } else {
        HalveRows<1>(texels, width, halfRows, half.data());
    }
    UploadLevel(texture, false, level, firstRow / 2, halfWidth, halfRows, half.data());
    if (level < SmallestMipmap) {
        UploadHalvings(texture, half.data(), halfWidth, firstRow / 2, halfRows, level + 1);
    }
}

/// The bake puts sprites that are drawn small on pages of their own when their art says so; a large page that gets
/// mipmaps all the same costs a third of itself again, and for a moment twice itself.
void WarnOfLargeMipmaps(const Texture& texture, const Rect& shrunkUv) {
    const int width = texture.GetWidth();
    const int height = texture.GetHeight();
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
    : _plainSampler(MakeSampler(GL_LINEAR)),
      _mipmapSampler(MakeSampler(GL_LINEAR_MIPMAP_NEAREST)),
      _takesBlocks(TakesBlocks()) {
    // A software driver keeps its copies of the pictures in the heap, and a picture's mipmaps replace its first copy:
    // blocks of their size go back to the system when freed, instead of staying resident between scenes.
    constexpr std::int64_t PictureBlock = 1 << 20;
    ResidentMemory::MapBlocksAlone(PictureBlock);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindSampler(ExtraUnit, _plainSampler);
}

void GlTextures::BeginPicture() {
    ++_pictures;
    const bool releasesHidden = std::exchange(_releasesHiddenSoon, false) || _pictures == _releasesHiddenAt;
    const std::int64_t idlePictures = releasesHidden ? SwitchIdlePictures : IdlePictures;
    const auto isOrphan = [](const auto& entry) { return !entry.second.Original.IsAlive(); };
    const auto isIdle = [this, idlePictures, &isOrphan](const auto& entry) {
        return isOrphan(entry) || _pictures - entry.second.LastPicture > idlePictures;
    };
    for (auto& entry : _copies) {
        if (isIdle(entry)) {
            glDeleteTextures(1, &entry.second.Name);
        }
    }
    for (auto& entry : _targets) {
        if (isOrphan(entry)) {
            entry.second.Surface.Release();
        }
    }
    std::erase_if(_copies, isIdle);
    std::erase_if(_targets, isOrphan);
}

std::int64_t GlTextures::CountCopiedBytes() const {
    std::int64_t bytes = 0;
    for (const auto& entry : _copies) {
        bytes += entry.second.Bytes;
    }
    return bytes;
}

std::vector<std::string> GlTextures::DescribeCopies() const {
    std::vector<std::pair<const Texture*, const Copy*>> copies;
    for (const auto& [texture, copy] : _copies) {
        copies.emplace_back(texture, &copy);
    }
    std::ranges::sort(copies, std::greater(), [](const auto& entry) { return entry.second->Bytes; });
    std::vector<std::string> lines;
    for (const auto& [texture, copy] : copies) {
        const std::string key = texture->GetKey().empty() ? "(made in the game)" : texture->GetKey();
        lines.push_back(fmt::format("{} {} x {}, {} kB{}{}", key, texture->GetWidth(), texture->GetHeight(),
                                    copy->Bytes / 1024, copy->HasMipmaps ? ", with mipmaps" : "",
                                    copy->IsInBlocks ? ", in blocks" : ""));
    }
    return lines;
}

void GlTextures::BindMain(const Texture* texture, bool withMipmaps, const Rect& shrunkUv) {
    glActiveTexture(GL_TEXTURE0 + MainUnit);
    Copy& copy = BindCopy(texture ? *texture : _white, withMipmaps);
    LimitLevels(copy, withMipmaps ? SmallestMipmap : 0);
    if (withMipmaps && texture) {
        WarnOfLargeMipmapsOnce(*texture, copy, shrunkUv);
    }
    if (withMipmaps && !copy.HasMipmaps) {
        MakeMipmaps(texture, copy);
    }
    glBindSampler(MainUnit, withMipmaps ? _mipmapSampler : _plainSampler);
}

/// A software driver compiles a program anew for each texture that has a different number of levels in reach, so
/// one drawn without its mipmaps shows only its first level, as a texture that has none does.
void GlTextures::LimitLevels(Copy& copy, int lastLevel) {
    if (copy.LastLevel != lastLevel) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
        copy.LastLevel = lastLevel;
    }
}

void GlTextures::WarnOfLargeMipmapsOnce(const Texture& texture, Copy& copy, const Rect& shrunkUv) {
    if (IsLarge(texture) && !texture.IsDrawnSmall() && !copy.WasWarned) {
        WarnOfLargeMipmaps(texture, shrunkUv);
        copy.WasWarned = true;
    }
}

void GlTextures::MakeMipmaps(const Texture* texture, Copy& copy) {
    copy.HasMipmaps = true;
    copy.Bytes = CountTexelBytes(texture ? *texture : _white, true, copy.IsInBlocks);
    if (texture && MakesOwnMipmaps(*texture)) {
        // Levels added to a copy have the driver build the whole copy anew while the old one is still there, which
        // for a page of some megabytes is the highest point of a screen's memory. Made anew here, the old one goes
        // first.
        MakeCopy(*texture, copy, true);
        return;
    }
    glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTextures::BindExtra(const GlSurface* surface) {
    glActiveTexture(GL_TEXTURE0 + ExtraUnit);
    if (surface) {
        glBindTexture(GL_TEXTURE_2D, surface->GetTexture());
    } else {
        BindCopy(_clear, false);
    }
    glActiveTexture(GL_TEXTURE0 + MainUnit);
}

GlTextures::TargetSurface& GlTextures::GetTarget(const RenderTarget& target) {
    return _targets.try_emplace(&target, target.GetLifetime()).first->second;
}

const GlSurface* GlTextures::FindSurface(const RenderTarget* target) const {
    const auto found = _targets.find(target);
    return found != _targets.end() ? &found->second.Surface : nullptr;
}

std::optional<std::uint64_t> GlTextures::FindPicture(const RenderTarget& target) const {
    const auto found = _targets.find(&target);
    return found != _targets.end() ? found->second.Picture : std::nullopt;
}

void GlTextures::NoteShown(const Texture* texture) {
    if (const auto found = _copies.find(texture ? texture : &_white); found != _copies.end()) {
        found->second.LastPicture = _pictures;
    }
}

GlTextures::Copy& GlTextures::BindCopy(const Texture& texture, bool withMipmaps) {
    Copy& copy = _copies[&texture];
    copy.LastPicture = _pictures;
    if (copy.Name != 0) {
        glBindTexture(GL_TEXTURE_2D, copy.Name);
        texture.ReadChangedRows([&](int firstRow, int rowCount, const std::uint8_t* texels) {
            UploadLevel(texture, false, 0, firstRow, texture.GetWidth(), rowCount, texels);
            copy.HasMipmaps = false;
        });
        return copy;
    }
    copy.Original = texture.GetLifetime();
    // Mipmaps that the first drawing needs, or that a page of sprites drawn small mostly will, come from the same
    // reading of its texels instead of a second one, which would unpack the whole page again.
    MakeCopy(texture, copy, (withMipmaps || texture.IsDrawnSmall()) && MakesOwnMipmaps(texture));
    return copy;
}

void GlTextures::MakeCopy(const Texture& texture, Copy& copy, bool withMipmaps) {
    if (copy.Name != 0) {
        glDeleteTextures(1, &copy.Name);
    }
    copy.IsInBlocks = texture.IsInBlocks() && _takesBlocks;
    glGenTextures(1, &copy.Name);
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    AllocateBoundTexture(texture, copy.IsInBlocks);
    if (withMipmaps) {
        AllocateMipmaps(texture, copy.IsInBlocks);
    }
    if (copy.IsInBlocks) {
        // The driver keeps the bundle's blocks as they are, and the halvings that the bake packed after them.
        texture.ReadBlocks(
            withMipmaps ? SmallestMipmap : 0, [&](int level, int firstRow, int rowCount, const std::uint8_t* blocks) {
                UploadLevel(texture, true, level, firstRow, texture.GetWidth() >> level, rowCount, blocks);
            });
    } else {
        texture.ReadRows([&](int firstRow, int rowCount, const std::uint8_t* texels) {
            UploadLevel(texture, false, 0, firstRow, texture.GetWidth(), rowCount, texels);
            if (withMipmaps) {
                UploadHalvings(texture, texels, texture.GetWidth(), firstRow, rowCount, 1);
            }
        });
    }
    copy.HasMipmaps = withMipmaps;
    copy.LastLevel = SmallestMipmap;
    copy.Bytes = CountTexelBytes(texture, withMipmaps, copy.IsInBlocks);
}

}  // namespace Engine
