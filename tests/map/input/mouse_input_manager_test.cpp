#include "map/input/mouse_input_manager.h"

#include "engine/graphics/camera.h"
#include "engine/input/input_queue.h"
#include "level/states/game_manager.h"
#include "map/cameras/i_main_camera.h"
#include "map/input/input_signals.h"
#include "tests/app/game_test.h"
#include "tests/map/support/pickable.h"

namespace Game {
namespace {

using namespace testing;
using Testing::GameTest;
using Testing::MakePickable;

class MouseInputManagerTest : public GameTest {
protected:
    void SetUp() override {
        LoadProject();
        Step(3);
        Get<GameManager>().ChangeState(GameState::Gameplay);
        Listen<InputPreDownSignal>("PreDown");
        Listen<InputDownSignal>("Down");
        Listen<InputOverSignal>("Over");
        Listen<InputOutSignal>("Out");
        Listen<InputMovedSignal>("Moved");
        // Until the start's scene switch has uncovered the screen, its cover lies over the map.
        StepSeconds(2);
    }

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

TEST_F(MouseInputManagerTest, HoversAndClicksObjectsAndHoldsWorkers) {
    ASSERT_NE(dynamic_cast<MouseInputManager*>(&Get<IInputManager>()), nullptr);
    MakePickable("Mill", {0, 0});
    MakePickable("Worker", {3, 0}, EInputType::Worker);

    InputQueue::MoveMouse(ScreenOf({0, 0}));
    Step();
    InputQueue::Click(ScreenOf({0, 0}));
    Step(2);
    InputQueue::MoveMouse(ScreenOf({3, 0}));
    Step();
    InputQueue::PressMouse(ScreenOf({3, 0}));
    Step();
    InputQueue::MoveMouse(ScreenOf({1, 2}));
    Step();
    InputQueue::ReleaseMouse(ScreenOf({1, 2}));
    Step();

    EXPECT_THAT(_log, ElementsAre("Over:Mill", "PreDown:Mill", "Down:Mill", "Out:Mill", "Over:Worker", "PreDown:Worker",
                                  "Moved:Worker", "Out:Worker"));
}

}  // namespace
}  // namespace Game
