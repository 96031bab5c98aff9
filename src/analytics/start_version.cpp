/*
 * Stores the running version in the save only when the key is absent, then answers from the save
 * itself.
 */
#include "analytics/start_version.h"

#include "core/context/game_version.h"
#include "save/storage/save_storage.h"

namespace Game {

std::string RecordStartVersion(ISaveStorage& save, const GameVersion& running) {
    if (!save.Has(SaveKeys::AnalyticsStartVersion.Name)) {
        save.SetAnalyticsStartVersion(running.Version);
    }
    return save.GetAnalyticsStartVersion();
}

}  // namespace Game
