/*
 * Ties each music setting to the name that it has in the data.
 */
#include "fx/music/music_settings.h"

#include "engine/data/fields.h"

namespace Game {

void MusicSettings::Describe(Engine::Fields& fields) {
    fields("Enabled", Enabled);
    fields("MenuMusic", MenuMusic);
    fields("GameplayMusic", GameplayMusic);
}

}  // namespace Game
