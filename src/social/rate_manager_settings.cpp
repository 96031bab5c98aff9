/*
 * Maps the rate prompt's saved state to fields, and its rules to and from JSON. Both JSON
 * directions share the two key constants, so that what is written can be read back.
 */
#include "social/rate_manager_settings.h"

#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/data/json.h"
#include "social/rate_settings.h"

namespace Game {

namespace {

constexpr std::string_view LevelKey = "level";
constexpr std::string_view TriggerKey = "trigger";

}  // namespace

void RateManagerSettings::Describe(Engine::Fields& fields) {
    fields("IsRated", IsRated);
    fields("LastTime", LastTime);
}

Engine::Json RateSettings::ToJson() const {
    return Engine::Json::Object(
        {{std::string(LevelKey), Level}, {std::string(TriggerKey), Engine::EnumName(ChestTrigger)}});
}

RateSettings RateSettings::FromJson(const Engine::Json& json) {
    RateSettings settings;
    // The default comes from the fresh settings object, so a missing level stays 30.
    settings.Level = json[LevelKey].AsInt(settings.Level);
    const Engine::Json& trigger = json[TriggerKey];
    // A trigger given as the number 0 becomes the text "0", which parses to StarChest; text that
    // matches no trigger keeps LevelChest.
    const std::string text = trigger.IsString() ? trigger.AsString() : trigger.ToText();
    settings.ChestTrigger = Engine::ParseEnum<Trigger>(text).value_or(settings.ChestTrigger);
    return settings;
}

}  // namespace Game
