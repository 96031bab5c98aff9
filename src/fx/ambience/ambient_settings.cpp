/*
 * Names the fields under which the ambience list and its volume are read, nested through each
 * row's own Describe.
 */
#include "fx/ambience/ambient_settings.h"

#include "engine/data/fields.h"

namespace Game {

void Ambient::Describe(Engine::Fields& fields) {
    fields("NameClip", NameClip);
    fields("Levels", Levels);
    fields("LevelType", LevelType);
}

void AmbientSettings::Describe(Engine::Fields& fields) {
    fields("Volume", Volume);
    fields("Sounds", Sounds);
}

}  // namespace Game
