#pragma once

#include "engine/graph/graph_action.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class GameWindowManager;

/// Waits until neither a tutorial step nor a comic bubble shows. A level without both windows never goes on.
///
///     - WaitWhileTutorialOrComics: {}
class WaitWhileTutorialOrComics final : public GraphAction, public ITutorialProvider, public Owner {
public:
    void SetOption(DiContainer& container) override;
    void Dispose() override { _gameWindowManager = nullptr; }
    void OnEnter() override;
    void OnUpdate() override;

private:
    GameWindowManager* _gameWindowManager = nullptr;
    bool _isWatching = false;
};

}  // namespace Game
