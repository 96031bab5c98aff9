#pragma once

#include "interactables/kinds/sources/restoreable_state.h"

namespace Game {

class GameManager;

/// A restorable source that starts empty each time it becomes current during play, and never switches looks.
class StorageRestoreableState final : public RestoreableState {
public:
    void Init() override;
    void Enter() override;
    void Exit() override;

private:
    Inject<GameManager> _gameManager;
};

}  // namespace Game
