/*
 * Picks and enters the game state after a comic: a first-event flag still unset in the active
 * storage is reported, set and saved before the level's pack is checked, while a set flag leads
 * straight to the menu.
 */
#include "scripting/comics/comics_exit.h"

#include "analytics/game_analytics_group.h"
#include "content/packs/pack_interfaces.h"
#include "level/states/game_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

void LeaveComics(GameManager& gameManager, ISaveManager& saveManager, IGameAnalyticsGroup& analytics,
                 IPackCollector* packs) {
    GameState next = GameState::Menu;
    ISaveStorage& storage = saveManager.GetActiveStorage();
    if (!storage.GetFirstEventLoaded()) {
        analytics.FirstInteractionLoaded();
        storage.SetFirstEventLoaded();
        saveManager.Save(false);
        // Without a pack collector the level counts as present.
        const bool isLevelHere =
            packs == nullptr || packs->IsLoadedLevelPackForLevel(storage.GetCurrentLevel(), EPackType::Simple);
        next = isLevelHere ? GameState::LevelLoading : GameState::Menu;
    }
    gameManager.ChangeState(next);
}

}  // namespace Game
