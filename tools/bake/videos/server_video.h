#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/bake/importer.h"

namespace Bake {

class ArtLibrary;

/// A short video that the content folder hands out, such as a house ad's, made from a YAML source: SVG layers drawn
/// once, moved over a few scenes by the ffmpeg command, over a synthesised jingle. `video.yaml` becomes `video.webm`.
///
///     size: [480, 270]        # pixels, 480 x 270 by default; a layer is drawn at one texel a pixel
///     fps: 20                 # the default
///     layers:                 # SVG drawings; they may use the palette and the content folder's other pictures
///       sky: <svg viewBox="0 0 480 270">...</svg>
///       lantern: <svg viewBox="-16 -24 32 48">...</svg>
///     scenes:                 # one after the other
///       - length: 3
///         show:               # drawn in this order, each with its frame's centre at a point
///           - {layer: sky}                                        # in the middle, for the whole scene
///           - {layer: lantern, at: [100, 60], bob: [6, 1.5]}      # bobs 6 pixels up and down every 1.5 s
///           - {layer: lantern, from: [300, -40], to: [280, 200], start: 0.5, end: 3, ease: true}
///           - {layer: wheel, at: [240, 180], spin: 4}                  # turns once every 4 s; negative: the other way
///     sound:                  # a synthesis recipe, as in sounds/, cut or padded to the video's length; none for
///     silence
///       layers: [{wave: triangle, notes: [C5, E5, G5], step: 0.25, length: 0.5, decay: 0.3}]
///
/// The video is VP8 with Vorbis sound in WebM, which the engine's player reads. A source under `videos/` is baked the
/// same way into a `VideoClip` of the build.
class ServerVideo {
public:
    using Offset = std::pair<double, double>;

    /// Throws `SourceError`.
    explicit ServerVideo(const Source& source);

    /// Each layer is the library's "<key>/<layer name>". Not thread-safe.
    void AddLayers(ArtLibrary& library) const;
    /// The WebM file. Throws when a layer cannot be drawn or the ffmpeg command fails.
    std::string Render(const ArtLibrary& library) const;

private:
    struct Showing {
        std::string Layer;
        double FromX = 0;
        double FromY = 0;
        double ToX = 0;
        double ToY = 0;
        double Start = 0;
        double End = 0;
        bool Eases = false;
        double BobHeight = 0;
        double BobSeconds = 1;
        double SpinSeconds = 0;
    };

    void ReadScenes(const YamlNode& scenes);
    Showing ReadShowing(const YamlNode& node, double sceneStart, double sceneLength) const;
    std::string MakeFilters(const std::vector<std::string>& layerNames,
                            const std::map<std::string, Offset>& offsets) const;

    std::string _key;
    SourcePlace _place;
    int _width = 480;
    int _height = 270;
    int _fps = 20;
    double _length = 0;
    std::vector<std::pair<std::string, std::string>> _layers;
    std::vector<Showing> _showings;
    YamlNode _sound;
};

}  // namespace Bake
