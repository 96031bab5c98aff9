/*
 * Describes the cover settings to the data system and, on construction, hands a level's settings
 * component to the light system.
 */
#include "map/fog/smoke_level_settings.h"

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "map/fog/light_system.h"

namespace Game {

void SmokeType::Describe(Fields& fields) {
    fields("Tag", Tag);
    fields("Texture", Texture);
}

void SmokeLevelSettings::Describe(Fields& fields) {
    fields("LevelSmokeType", LevelSmokeType);
}

void SmokeLevelSettings::Construct() {
    // The light system keeps this component's address, not a copy.
    _lightSystem->SetSmokeLevelSettings(*this);
}

const ComponentType<SmokeLevelSettings> smokeLevelSettingsType;

}  // namespace Game
