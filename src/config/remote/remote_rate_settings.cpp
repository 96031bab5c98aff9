/*
 * Converts the rate-prompt rule between JSON and a record of level, trigger and version, with the
 * same three keys in both directions.
 */
#include "config/remote/remote_rate_settings.h"

#include <stdexcept>

#include "config/remote/patch_value.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/json.h"

namespace Game {

RemoteRateSettings RemoteRateSettings::FromJSON(const Json& node) {
    RemoteRateSettings settings;
    settings.Level = PatchValue::Int(node[LevelKey]);
    const std::optional<RateSettings::Trigger> trigger =
        ParseEnum<RateSettings::Trigger>(PatchValue::Text(node[TriggerKey]));
    if (!trigger) {
        throw std::invalid_argument(Format("'{0}' is no rate trigger", PatchValue::Text(node[TriggerKey])));
    }
    settings.ChestTrigger = *trigger;
    settings.Version = PatchValue::Text(node[PatchValue::VersionKey]);
    return settings;
}

std::string RemoteRateSettings::ToJson() const {
    // The trigger goes out by its name, which FromJSON looks up again, so renaming a value of the
    // enum makes copies already on devices throw.
    return Json::Object({{LevelKey, Level}, {TriggerKey, EnumName(ChestTrigger)}, {PatchValue::VersionKey, Version}})
        .ToString();
}

}  // namespace Game
