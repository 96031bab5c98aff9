/*
 * Turns a YAML video source into a WebM file by way of one ffmpeg command. The constructor checks
 * the source and flattens its scenes into one list of showings, timed from the start of the video.
 * AddLayers must have put the SVG layers into the library before Render looks them up there under
 * the same names. Render writes the pictures and the sound to a workbench, and MakeFilters writes
 * the graph that moves and stacks them. Both rely on one numbering of inputs: 0 is the plain
 * background, then come the layers in the order of layerNames, then the sound.
 */
#include "tools/bake/videos/server_video.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "tools/bake/art/art_library.h"
#include "tools/bake/art/raster.h"
#include "tools/bake/art/server_picture.h"
#include "tools/bake/sounds/recipe.h"
#include "tools/bake/sounds/vorbis_writer.h"
#include "tools/bake/sounds/workbench.h"

namespace Bake {

namespace {

constexpr int MaxVideoSide = 1280;
constexpr int MaxFps = 30;
constexpr double MaxVideoSeconds = 30;

// A missing key gives the fallback, which is not held to the range; a value that is present must
// lie within it, both ends included.
double ReadNumber(const YamlNode& node, std::string_view key, double fallback, double least, double most) {
    const YamlNode* value = node.Find(key);
    if (!value) {
        return fallback;
    }
    const double number = value->AsNumber();
    if (number < least || number > most) {
        value->Fail(fmt::format("{} is from {} to {}", key, least, most));
    }
    return number;
}

std::pair<double, double> ReadPair(const YamlNode& node) {
    const std::vector<YamlNode>& items = node.AsList();
    if (items.size() != 2) {
        node.Fail("a point or a size is two numbers");
    }
    return {items[0].AsNumber(), items[1].AsNumber()};
}

/// How far the middle of what a layer covers lies from the middle of its frame, in texels. A raster leaves out its
/// empty margins, and the video places the frame.
ServerVideo::Offset FindCentreOffset(const RasterShape& shape) {
    const Engine::Rect& content = shape.Content;
    // The content rectangle is in fractions of the frame, so the raster's size divided by its
    // share is the size of the whole frame. A raster 40 texels wide that covers 0.5 to 1 has a
    // frame of 80, and its middle at 0.75 lies 0.25 * 80 = 20 texels right of the centre. The
    // lower bound avoids a division by zero for empty content.
    const double frameWidth = shape.Width / std::max(content.Max.X - content.Min.X, 1e-6f);
    const double frameHeight = shape.Height / std::max(content.Max.Y - content.Min.Y, 1e-6f);
    // Y grows upwards in the content rectangle but downwards in the video, hence the swapped
    // difference.
    return {((content.Min.X + content.Max.X) / 2 - 0.5) * frameWidth,
            (0.5 - (content.Min.Y + content.Max.Y) / 2) * frameHeight};
}

/// Layers are drawn at one texel a pixel of the video unless they say otherwise.
std::string AtVideoScale(std::string svg) {
    const size_t root = svg.find("<svg");
    if (root != std::string::npos && svg.find("data-scale") == std::string::npos) {
        // The 4 steps over "<svg", so the attribute lands right behind the tag's name.
        svg.insert(root + 4, " data-scale=\"1\"");
    }
    return svg;
}

}  // namespace

ServerVideo::ServerVideo(const Source& source) : _key(source.Key), _place(source.At()) {
    const YamlNode video = source.ReadYaml();
    video.AllowOnly({"size", "fps", "layers", "scenes", "sound"});
    if (const YamlNode* size = video.Find("size")) {
        const auto [width, height] = ReadPair(*size);
        // The encoder's pictures have sides of even length.
        if (width < 16 || height < 16 || width > MaxVideoSide || height > MaxVideoSide || int(width) % 2 != 0 ||
            int(height) % 2 != 0) {
            size->Fail(fmt::format("a side is an even number from 16 to {}", MaxVideoSide));
        }
        _width = static_cast<int>(width);
        _height = static_cast<int>(height);
    }
    _fps = static_cast<int>(ReadNumber(video, "fps", _fps, 1, MaxFps));
    // The size and the layers must be known before the scenes: ReadShowing defaults to the middle
    // of the picture and looks each layer up by name.
    for (const YamlNode& layer : video["layers"].AsMap()) {
        _layers.emplace_back(layer.Key, AtVideoScale(layer.AsText()));
    }
    ReadScenes(video["scenes"]);
    if (const YamlNode* sound = video.Find("sound")) {
        _sound = *sound;
    }
}

void ServerVideo::ReadScenes(const YamlNode& scenes) {
    for (const YamlNode& scene : scenes.AsList()) {
        scene.AllowOnly({"length", "show"});
        const double length = ReadNumber(scene, "length", 0, 0.1, MaxVideoSeconds);
        for (const YamlNode& showing : scene["show"].AsList()) {
            _showings.push_back(ReadShowing(showing, _length, length));
        }
        // Added only after the scene's showings are read, since until then _length is the scene's
        // start. With scenes of 3 and 2 seconds, the second one's showings count from 3 and the
        // video ends at 5.
        _length += length;
    }
    if (_length <= 0 || _length > MaxVideoSeconds) {
        scenes.Fail(fmt::format("a video has scenes of 0.1 to {} seconds in all", MaxVideoSeconds));
    }
}

ServerVideo::Showing ServerVideo::ReadShowing(const YamlNode& node, double sceneStart, double sceneLength) const {
    node.AllowOnly({"layer", "at", "from", "to", "start", "end", "ease", "bob", "spin"});
    Showing showing{.Layer = node["layer"].AsText()};
    if (std::ranges::find(_layers, showing.Layer, &std::pair<std::string, std::string>::first) == _layers.end()) {
        node["layer"].Fail("there is no layer " + showing.Layer);
    }
    // "at" wins over "from", and the middle of the picture is the last resort. Without "to" the
    // target equals the start, so the layer stands still.
    std::tie(showing.FromX, showing.FromY) = node.Find("at")     ? ReadPair(node["at"])
                                             : node.Find("from") ? ReadPair(node["from"])
                                                                 : std::pair(_width / 2.0, _height / 2.0);
    std::tie(showing.ToX, showing.ToY) =
        node.Find("to") ? ReadPair(node["to"]) : std::pair(showing.FromX, showing.FromY);
    // The source counts from the scene's start, the showing from the video's: in a scene that
    // begins at 3, a start of 0.5 becomes 3.5. The end may not come before the start.
    showing.Start = sceneStart + ReadNumber(node, "start", 0, 0, sceneLength);
    showing.End = sceneStart + ReadNumber(node, "end", sceneLength, showing.Start - sceneStart, sceneLength);
    showing.Eases = node.Find("ease") && node["ease"].AsBool();
    if (const YamlNode* bob = node.Find("bob")) {
        std::tie(showing.BobHeight, showing.BobSeconds) = ReadPair(*bob);
        if (showing.BobSeconds <= 0) {
            bob->Fail("a bob lasts longer than 0 seconds");
        }
    }
    // Zero means no turning at all, and MakeFilters then adds no rotate filter, so it never
    // divides by zero.
    showing.SpinSeconds = ReadNumber(node, "spin", 0, -MaxVideoSeconds * 10, MaxVideoSeconds * 10);
    return showing;
}

void ServerVideo::AddLayers(ArtLibrary& library) const {
    for (const auto& [name, svg] : _layers) {
        library.Add(_key + "/" + name, svg);
    }
}

std::string ServerVideo::Render(const ArtLibrary& library) const {
    const Workbench bench;
    std::vector<std::string> command{"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
    command.insert(command.end(), {"-f", "lavfi", "-i",
                                   fmt::format("color=c=0x4a2c1a:s={}x{}:r={}:d={}", _width, _height, _fps, _length)});
    std::vector<std::string> layerNames;
    std::map<std::string, Offset> offsets;
    for (const auto& [name, svg] : _layers) {
        // A layer that nothing shows gets no input. MakeFilters would otherwise split it into 0
        // copies, and its place in layerNames has to match its input number.
        if (std::ranges::find(_showings, name, &Showing::Layer) == _showings.end()) {
            continue;
        }
        const std::vector<Drawing> drawings = library.GetDrawings(_key + "/" + name);
        if (drawings.size() != 1) {
            throw ArtError(1, "a layer of a video holds exactly one sprite");
        }
        Raster raster = Raster::Draw(drawings.front());
        offsets[name] = FindCentreOffset(raster.Shape);
        bench.Write(name + ".png", WritePng(raster));
        // Looped, so that a turning layer is turned anew for every frame.
        command.insert(command.end(), {"-loop", "1", "-framerate", fmt::format("{}", _fps), "-t",
                                       fmt::format("{}", _length), "-i", name + ".png"});
        layerNames.push_back(name);
    }
    // Held back until every input is listed, because ffmpeg applies options to the next file named
    // on the command line; these belong to the output.
    std::vector<std::string> outputs{"-filter_complex", MakeFilters(layerNames, offsets), "-map", "[picture]"};
    if (!_sound.IsNull()) {
        Waveform sound = RenderRecipe(_sound);
        // Cuts a longer sound or fills a shorter one up with zero samples, which are silence.
        sound.Samples.resize(Waveform::FramesIn(_length) * sound.Channels);
        bench.Write("sound.ogg", EncodeVorbis(sound));
        // The inputs are numbered in order, so the sound's is the one after the layers'.
        command.insert(command.end(), {"-i", "sound.ogg"});
        outputs.insert(outputs.end(),
                       {"-map", fmt::format("{}:a", layerNames.size() + 1), "-c:a", "libvorbis", "-q:a", "3"});
    }
    command.insert(command.end(), outputs.begin(), outputs.end());
    // A single thread and the bitexact flag keep details that differ from run to run out of the
    // file.
    command.insert(command.end(),
                   {"-c:v", "libvpx", "-b:v", "900k", "-deadline", "good", "-cpu-used", "4", "-t",
                    fmt::format("{}", _length), "-threads", "1", "-fflags", "+bitexact", "-f", "webm", "video.webm"});
    bench.Run(command);
    return bench.Read("video.webm");
}

/// Each layer is an input of one picture, split for every showing of it and laid over the ones before.
std::string ServerVideo::MakeFilters(const std::vector<std::string>& layerNames,
                                     const std::map<std::string, Offset>& offsets) const {
    // An output of a filter can be used only once, so a layer needs as many copies as it has
    // showings. The second layer, shown twice, gives "[2:v]format=rgba,split=2[l1u0][l1u1];".
    std::map<std::string, int> uses;
    for (const Showing& showing : _showings) {
        ++uses[showing.Layer];
    }
    std::string graph;
    for (size_t index = 0; index < layerNames.size(); ++index) {
        const int count = uses[layerNames[index]];
        graph += fmt::format("[{}:v]format=rgba,split={}", index + 1, count);
        for (int use = 0; use < count; ++use) {
            graph += fmt::format("[l{}u{}]", index, use);
        }
        graph += ";";
    }
    std::map<std::string, int> used;
    std::string below = "0:v";
    for (size_t index = 0; index < _showings.size(); ++index) {
        const Showing& showing = _showings[index];
        const auto layer = std::ranges::find(layerNames, showing.Layer) - layerNames.begin();
        // The least span keeps a showing that starts and ends at the same moment from dividing by
        // zero.
        const double span = std::max(showing.End - showing.Start, 0.001);
        std::string progress = fmt::format("clip((t-{})/{},0,1)", showing.Start, span);
        if (showing.Eases) {
            // Smooth start and stop: a quarter of the way through the time, (3 - 0.5) * 0.25 *
            // 0.25 gives about 0.16 of the path, while 0, 0.5 and 1 stay as they are.
            progress = fmt::format("(3-2*{0})*{0}*{0}", progress);
        }
        // Bobbing and turning follow the video's clock t, not the showing's, so their phase does
        // not start anew with a showing.
        const std::string bob = fmt::format("{}*sin(2*PI*t/{})", showing.BobHeight, showing.BobSeconds);
        std::string top = fmt::format("l{}u{}", layer, used[showing.Layer]++);
        if (showing.SpinSeconds != 0) {
            // The canvas becomes a square as wide as the picture's diagonal, 50 by 50 for a
            // picture of 30 by 40, so no corner is cut off at any angle. The added area is
            // transparent.
            graph += fmt::format("[{}]rotate=a='2*PI*t/{}':c=black@0:ow='hypot(iw,ih)':oh=ow[t{}];", top,
                                 showing.SpinSeconds, index);
            top = fmt::format("t{}", index);
        }
        graph +=
            fmt::format("[{}][{}]overlay=eval=frame:enable='between(t,{},{})'", below, top, showing.Start, showing.End);
        // The overlay places the raster without its margins, so the offset moves the point from
        // the frame's centre to the raster's. The quotes keep commas in the expressions from
        // ending the filter.
        const auto [offsetX, offsetY] = offsets.at(showing.Layer);
        graph += fmt::format(":x='{}+({})*{}-w/2'", showing.FromX + offsetX, showing.ToX - showing.FromX, progress);
        graph += fmt::format(":y='{}+({})*{}-h/2+{}'[s{}];", showing.FromY + offsetY, showing.ToY - showing.FromY,
                             progress, bob, index);
        below = fmt::format("s{}", index);
    }
    // Without showings, below is still "0:v" and the video is the bare background.
    graph += fmt::format("[{}]format=yuv420p[picture]", below);
    return graph;
}

}  // namespace Bake
