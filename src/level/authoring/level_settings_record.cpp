#include "engine/assets/record_asset.h"
#include "level/settings/level_settings.h"

namespace Game {

namespace {

/// The settings records of the levels come only from the level files, which the bake reads.
const RecordAsset<LevelSettings> levelSettingsRecord;

}  // namespace

}  // namespace Game
