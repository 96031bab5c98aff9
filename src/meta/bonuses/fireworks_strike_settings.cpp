/*
 * Hands a strike's settings to a Fields visitor, pairing a text name with a reference to the
 * member, so a new member needs its own line here to be visited.
 */
#include "meta/bonuses/fireworks_strike_settings.h"

#include "engine/data/fields.h"

namespace Game {

void FireworksStrikeSettings::Describe(Fields& fields) {
    fields("RocketTargets", RocketTargets);
    fields("ResourcesAfterBlockCleaning", ResourcesAfterBlockCleaning);
    fields("ResourceGrabTimeout", ResourceGrabTimeout);
    fields("RocketTimeoutFrom", RocketTimeoutFrom);
    fields("RocketTimeoutTo", RocketTimeoutTo);
    fields("CameraShakeTime", CameraShakeTime);
    fields("AimTimeout", AimTimeout);
    fields("AimSound", AimSound);
}

}  // namespace Game
