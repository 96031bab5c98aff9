#pragma once

#include <string>

#include "engine/graph/graph_action.h"
#include "engine/graph/graph_param.h"
#include "scripting/fsm/tutorial_provider.h"

namespace Game {

class GamePauseManager;

/// The timed wait, standing still while the game is paused: a pause window or a tutorial step does not eat its time.
///
///     - WaitWithPause: {Seconds: 2, Event: DONE}
class WaitWithPause final : public GraphAction, public ITutorialProvider, public Owner {
public:
    GraphParam<float> Seconds = 1.0f;
    bool Unscaled = false;
    std::string Event;

    void Describe(Fields& fields) override;
    void SetOption(DiContainer& container) override;
    void Dispose() override { _gamePauseManager = nullptr; }
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Step();

    float _left = 0;
    GamePauseManager* _gamePauseManager = nullptr;
};

}  // namespace Game
