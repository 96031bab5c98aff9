#pragma once

#include "core/prelude.h"
#include "social/rate_settings.h"

namespace Engine {
class Json;
}

namespace Game {

/// The rate-prompt rule as the rate patch gives it.
struct RemoteRateSettings {
    static constexpr const char* LevelKey = "level";
    static constexpr const char* TriggerKey = "trigger";

    RateSettings::Trigger ChestTrigger = RateSettings::Trigger::LevelChest;
    int Level = 30;
    std::string Version;

    /// Throws for a missing or unknown trigger.
    static RemoteRateSettings FromJSON(const Engine::Json& node);
    std::string ToJson() const;
    RateSettings ToRateSettings() const { return {.ChestTrigger = ChestTrigger, .Level = Level}; }
};

}  // namespace Game
