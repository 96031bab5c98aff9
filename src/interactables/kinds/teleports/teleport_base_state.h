#pragma once

#include "interactables/framework/base_state.h"

namespace Game {

class TeleporterPart;

/// A state of one of the level objects that a teleporter stands over, which marks workers going into its mouth and
/// coming out of it with its effect and sound.
class TeleportBaseState final : public BaseState {
public:
    Game::TeleporterPart* TeleporterPart = nullptr;

    void OnEnter();
    void OnExit();
};

}  // namespace Game
