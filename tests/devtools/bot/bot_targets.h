#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devtools/bot/behaviours/gameplay_bot_behaviour.h"
#include "devtools/bot/bot_actions.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/interactable_target.h"

namespace Testing {

/// The names of the map objects that the bot would consider tapping now, in the level being played.
inline std::vector<std::string> ConsideredByTheBot(Game::GameplayBotBehaviour& bot) {
    Game::DiContainer* level = Game::BotActions::FindLevelContainer();
    EXPECT_NE(level, nullptr);
    std::vector<std::string> names;
    for (Game::IInteractableTarget* target : bot.CollectTargets(*level)) {
        names.push_back(target->GetSceneObject()->GetName());
    }
    return names;
}

}  // namespace Testing
