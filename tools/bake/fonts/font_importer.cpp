#include "engine/data/files.h"
#include "engine/data/format.h"
#include "tools/bake/importer.h"

namespace Engine {
class Font;
}

namespace Bake {

namespace {

/// Copies the listed font files into the game's own bundle, under keys that sort in the order of the list.
void ImportFonts(Baking& baking) {
    baking.ForEach(baking.GetSources("fonts", ".yaml"), [&](const Source& source) {
        const YamlNode files = source.ReadYaml();
        int rank = 0;
        for (const YamlNode& file : files.AsList()) {
            std::optional<std::string> bytes = Engine::TryReadFile(source.Path.parent_path() / file.AsText());
            if (!bytes) {
                file.Fail("cannot read the font " + file.AsText());
            }
            baking.Add<Engine::Font>(Engine::Format("{0}/{1:00}", source.Key, rank++), std::move(*bytes), file.Place);
        }
    });
}

const Importer fontImporter("fonts", &ImportFonts);

}  // namespace

}  // namespace Bake
