#pragma once

#include "social/rate/rate_enums.h"

namespace Engine {
class Json;
}  // namespace Engine

namespace Game {

/// When the rate prompt may first appear: from a level on, and after which chest.
struct RateSettings {
    /// The names are data: the rate patch writes them.
    enum class Trigger { StarChest, LevelChest };

    Trigger ChestTrigger = Trigger::LevelChest;
    int Level = 30;

    /// {"level": 30, "trigger": "LevelChest"}
    Engine::Json ToJson() const;
    /// Reads what `ToJson` writes; the trigger may also be its number. What is missing or unknown keeps its default.
    static RateSettings FromJson(const Engine::Json& json);

    /// A star chest, or else a level chest.
    ERateTrigger GetTrigger() const {
        return ChestTrigger == Trigger::StarChest ? ERateTrigger::StarChest : ERateTrigger::LevelChest;
    }
};

}  // namespace Game
