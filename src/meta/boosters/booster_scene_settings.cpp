/*
 * Ties a booster record's members to their data keys; `Resources` is keyed as `ResourceStack`.
 */
#include "meta/boosters/booster_scene_settings.h"

#include "engine/data/fields.h"

namespace Game {

void BoosterSceneSettings::Describe(Fields& fields) {
    fields("BoosterType", BoosterType);
    fields("ResourceStack", Resources);
    fields("FloatParams", FloatParams);
}

}  // namespace Game
