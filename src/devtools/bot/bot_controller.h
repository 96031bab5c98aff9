#pragma once

#include "core/prelude.h"

namespace Game {

class GameManager;
class IBotBehaviour;

/// Steps, at each bot step, every behaviour that answers the current game state, in binding order; several may step
/// in one frame.
class BotController final : public Service {
public:
    void Step();
    /// Hands the level to replay, or -1 for none, to the menu behaviour.
    void ReplayLevel(int level);

private:
    InjectAll<IBotBehaviour> _botBehaviours;
    Inject<GameManager> _gameManager;
};

}  // namespace Game
