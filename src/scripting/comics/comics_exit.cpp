#include "scripting/comics/comics_exit.h"

#include "analytics/game_analytics_group.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

void LeaveComics(GameManager& gameManager, ISaveManager& saveManager, IGameAnalyticsGroup& analytics) {
    GameState next = GameState::Menu;
    ISaveStorage& storage = saveManager.GetActiveStorage();
    if (!storage.GetFirstEventLoaded()) {
        analytics.FirstInteractionLoaded();
        storage.SetFirstEventLoaded();
        saveManager.Save(false);
        next = GameState::LevelLoading;
    }
    gameManager.ChangeState(next);
}

}  // namespace Game
