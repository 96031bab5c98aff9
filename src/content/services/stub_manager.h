#pragma once

#include "core/prelude.h"

namespace Game {

class GameManager;

/// Leads a scene that is set up with it straight to the menu, past the usual start-up.
class StubManager final : public Service, public IInitializable {
public:
    void Initialize() override;

private:
    Inject<GameManager> _gameManager;
};

}  // namespace Game
