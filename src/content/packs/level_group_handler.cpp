/*
 * Steps the level group in the active save and tells the listeners.
 */
#include "content/packs/level_group_handler.h"

#include "config/version/groups.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "meta/rewards/enum_extensions.h"
#include "save/save_manager.h"

namespace Game {

void LevelGroupHandler::LevelGroupChange() {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const GameLevelGroup group = storage.GetLevelGroup();
    Log::TraceFormat(GameLogTag::LevelPack, "Last level group: {0}", EnumName(group));
    // `Next` throws before anything is stored. The signal follows the change, so a listener that
    // reads the storage finds the new group.
    storage.SetLevelGroup(EnumExtensions::Next(group));
    _signalBus->Fire<LevelGroupChangedSignal>();
    Log::TraceFormat(GameLogTag::LevelPack, "New level group: {0}", EnumName(storage.GetLevelGroup()));
}

}  // namespace Game
