/*
 * Holds the conversions of the common settings record: text from the server or from the device
 * becomes a record, and Save puts the record on disk in the JSON form that FromJSON reads, so a
 * saved copy passes the same parser.
 */
#include "config/remote/remote_common_settings.h"

#include "engine/data/enum.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/data/json.h"

namespace Game {

std::optional<RemoteCommonSettings> RemoteCommonSettings::FromJSON(std::string_view text) {
    const std::optional<Json> root = Json::TryParse(text);
    if (!root) {
        return std::nullopt;
    }
    return RemoteCommonSettings{.AnalyticsForTiers = (*root)[KeyAnalyticsForTiers].AsBool()};
}

std::string RemoteCommonSettings::ToJSON() const {
    return Json::Object({{KeyAnalyticsForTiers, AnalyticsForTiers}}).ToString();
}

void RemoteCommonSettings::Save(const std::filesystem::path& path) const {
    Engine::WriteFile(path, ToJSON());
}

}  // namespace Game
