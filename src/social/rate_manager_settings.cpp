#include "social/rate_manager_settings.h"

#include "engine/data/fields.h"

namespace Game {

void RateManagerSettings::Describe(Engine::Fields& fields) {
    fields("IsRated", IsRated);
    fields("LastTime", LastTime);
}

}  // namespace Game
