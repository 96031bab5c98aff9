/*
 * Turns the tunes and recipes under "sounds" into Vorbis clips, choosing the renderer by file
 * extension. Rendering and encoding sit in a callback handed to the cache, so that a kept product
 * can stand in for them.
 */
#include "engine/audio/audio_clip.h"
#include "tools/bake/importer.h"
#include "tools/bake/sounds/recipe.h"
#include "tools/bake/sounds/tune.h"
#include "tools/bake/sounds/vorbis_writer.h"

namespace Bake {

namespace {

Waveform RenderSound(const Source& source) {
    if (source.Extension == ".abc") {
        return RenderTune(source);
    }
    if (source.Extension == ".yaml") {
        return RenderRecipe(source.ReadYaml());
    }
    throw SourceError(source.At(), "a sound is a tune (.abc) or a recipe (.yaml)");
}

void ImportSounds(Baking& baking) {
    baking.ForEach(baking.GetSources("sounds"), [&](const Source& source) {
        const auto encode = [&] { return EncodeVorbis(RenderSound(source)); };
        // These inputs cover the source but not the code that renders it, so a change in how
        // sounds are rendered needs a new first string.
        std::string file = baking.Cached({"sound 2", source.Extension, source.Text}, encode);
        baking.Add<Engine::AudioClip>(source.Key, std::move(file), source.At());
    });
}

const Importer soundImporter("sounds", &ImportSounds);

}  // namespace

}  // namespace Bake
