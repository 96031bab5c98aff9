#pragma once

namespace Game {

/// The bot gave a level up: it stayed in play too long. Fired before the saved level moves past it.
struct BotLevelFailedSignal {};

}  // namespace Game
