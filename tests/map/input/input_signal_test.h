#pragma once

#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "level/states/game_manager.h"
#include "map/cameras/i_main_camera.h"
#include "map/input/input_signals.h"
#include "tests/app/game_test.h"

namespace Game {

/// The real project in play, with a log of the level's pointer signals as "Kind:Object".
class InputSignalTest : public Testing::GameTest {
protected:
    void StartPlay() {
        LoadProject();
        Step(3);
        Get<GameManager>().ChangeState(GameState::Gameplay);
        Listen<InputPreDownSignal>("PreDown");
        Listen<InputDownSignal>("Down");
        Listen<InputOverSignal>("Over");
        Listen<InputOutSignal>("Out");
        Listen<InputMovedSignal>("Moved");
    }

    /// Until the start's scene switch has uncovered the screen, its cover lies over the map.
    void WaitForTheCover() { StepSeconds(2); }

    template <class Signal>
    void Listen(std::string kind) {
        Bus().Subscribe<Signal>(this, [this, kind](const Signal& signal) {
            _log.push_back(kind + ":" + (signal.Target != nullptr ? signal.Target->GetName() : "none"));
        });
    }

    static Vector2 ScreenOf(Vector2 world) {
        return Get<IMainCamera>().GetView()->WorldToScreen({world.X, world.Y, 0});
    }

    std::vector<std::string> _log;
};

}  // namespace Game
