#pragma once

namespace Game {

class GameManager;
class IGameAnalyticsGroup;
class IPackCollector;
class ISaveManager;

/// Where a comic leads when it ends or is skipped: into the first level on the first run, which the save then
/// remembers, and to the menu ever after. A first level whose pack is not on the device (a save moved to a level of a
/// later pack) leads to the menu too, whose play button fetches the pack.
void LeaveComics(GameManager& gameManager, ISaveManager& saveManager, IGameAnalyticsGroup& analytics,
                 IPackCollector* packs);

}  // namespace Game
