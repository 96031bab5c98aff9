#pragma once

namespace Game {

/// The bot gave a level up: it stayed in play too long. Fired before the saved level moves past it.
struct BotLevelFailedSignal {};

/// The bot took the fail window's free extra time: so many seconds more of the level now in play.
struct BotExtraTimeSignal {
    float Seconds = 0;
};

}  // namespace Game
