/*
 * Bakes the video sources in two passes. The first reads them one by one and gathers the palette
 * and all their layers in one shared library; the second renders each from that library and adds
 * the clip.
 */
#include <optional>

#include "engine/video/video_clip.h"
#include "tools/bake/art/art_library.h"
#include "tools/bake/importer.h"
#include "tools/bake/videos/server_video.h"

namespace Bake {

namespace {

/// The build's own videos, such as the clips that an ad shows without a download.
void ImportVideos(Baking& baking) {
    const std::vector<Source> sources = baking.GetSources("videos", ".yaml");
    ArtLibrary library;
    std::string palette;
    for (const Source& source : baking.GetSources("art", "/palette.svg")) {
        if (source.Key == ArtLibrary::PaletteKey) {
            library.Add(source.Key, source.Text);
            palette = source.Text;
        }
    }
    // A source whose constructor throws leaves its slot empty, and the second pass skips it.
    std::vector<std::optional<ServerVideo>> videos(sources.size());
    for (size_t index = 0; index < sources.size(); ++index) {
        try {
            videos[index].emplace(sources[index]).AddLayers(library);
        } catch (const SourceError& error) {
            baking.Report(error);
        }
    }
    baking.ForEach(sources.size(), [&](size_t index) {
        if (videos[index]) {
            const auto render = [&] { return videos[index]->Render(library); };
            // The palette is in the key because layers may use its colours. Nothing in the key
            // reflects the rendering code except the first string.
            std::string file = baking.Cached({"video clip 1", sources[index].Text, palette}, render);
            baking.Add<Engine::VideoClip>(sources[index].Key, std::move(file), sources[index].At());
        }
    });
}

const Importer videoImporter("videos", &ImportVideos);

}  // namespace

}  // namespace Bake
