#pragma once

namespace Game {

class GameManager;
class IGameAnalyticsGroup;
class ISaveManager;

/// Where a comic leads when it ends or is skipped: into the first level on the first run, which the save then
/// remembers, and to the menu ever after.
void LeaveComics(GameManager& gameManager, ISaveManager& saveManager, IGameAnalyticsGroup& analytics);

}  // namespace Game
