#include "level/authoring/level_file.h"
#include "level/settings/level_settings.h"
#include "tools/bake/data_importer.h"
#include "tools/bake/templates/template_importer.h"

namespace Bake {
namespace {

/// Each file of `levels/` becomes the scene "level_N" and the record "LevelNSettings", which go into the level pack
/// of level N.
void ImportLevels(Baking& baking) {
    const Expander& expander = baking.GetShared<Expander>();
    baking.ForEach(baking.GetSources("levels"), [&](const Source& source) {
        if (source.Extension != ".yaml") {
            throw SourceError(source.At(), "a level is a .yaml file");
        }
        const Game::LevelFile level(source.Key, source.ReadYaml());
        AddScene(baking, expander, level.GetSceneKey(), level.GetScene());
        AddRecord(baking, Engine::TypeOf<Game::LevelSettings>(), level.GetSettingsKey(), level.GetSettings());
    });
}

const Importer levelImporter("levels", &ImportLevels);

}  // namespace
}  // namespace Bake
