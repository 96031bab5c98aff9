/*
 * Maps the advised level and its booster type to named data fields.
 */
#include "ui/level/briefing/briefing_recommended_booster.h"

#include "engine/data/fields.h"

namespace Game {

void BriefingRecommendedBooster::Describe(Engine::Fields& fields) {
    fields("Level", Level);
    fields("BoosterType", BoosterType);
}

}  // namespace Game
