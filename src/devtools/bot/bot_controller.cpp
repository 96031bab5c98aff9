/*
 * Relays the bot's steps and its replay level to the injected behaviours, and keeps no state of
 * its own between calls.
 */
#include "devtools/bot/bot_controller.h"

#include "devtools/bot/behaviours/menu_bot_behaviour.h"
#include "level/states/game_manager.h"

namespace Game {

void BotController::Step() {
    for (IBotBehaviour* behaviour : _botBehaviours) {
        // A behaviour may change the state: each one asks anew.
        if (behaviour->IsAllowedToRun(_gameManager->GetCurrentState())) {
            behaviour->Step();
        }
    }
}

void BotController::ReplayLevel(int level) {
    for (IBotBehaviour* behaviour : _botBehaviours) {
        // The first match takes the level and ends the search; without one, the call has no
        // effect.
        if (auto* menu = dynamic_cast<MenuBotBehaviour*>(behaviour)) {
            menu->ReplayLevel(level);
            return;
        }
    }
}

}  // namespace Game
