/*
 * Carries out the steps that the level window tests share: clicking an object, finding a part of a
 * window, pressing the back key and letting the time run out. Input goes through the queue and
 * takes effect as frames are stepped, so each helper steps before it returns.
 */
#include "tests/ui/level/level_window_test.h"

#include <stdexcept>

#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_pause_manager.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"
#include "ui/framework/windows/window.h"

namespace Testing {

using namespace Engine;

void LevelWindowTest::ClickOn(SceneObject& object) {
    const Vector2 point = RectTransform::Of(object).GetScreenRect().Center();
    // The move gets a frame of its own, so the object is already under the pointer when the click
    // arrives.
    InputQueue::MoveMouse(point);
    Step();
    InputQueue::Click(point);
    Step(2);
}

SceneObject& LevelWindowTest::Part(Game::IWindow& window, std::string_view path) {
    // The cast to a reference throws std::bad_cast if the window is not a component, so a null
    // part can only mean a wrong path.
    SceneObject* part = dynamic_cast<Component&>(window).Object().Find(path);
    if (part == nullptr) {
        throw std::logic_error("The window has no " + std::string(path));
    }
    return *part;
}

void LevelWindowTest::PressBack() {
    InputQueue::PressKey(Key::Escape);
    Step();
    InputQueue::ReleaseKey(Key::Escape);
    Step();
}

bool LevelWindowTest::IsPaused() {
    return Get<Game::GamePauseManager>().IsPaused();
}

void LevelWindowTest::RunOutOfTime() {
    // Recording starts before the time is changed, so the signal cannot slip by between the two.
    const auto& timeouts = Record<Game::TimeoutSignal>();
    Get<Game::TimeManager>().SetTimeToZero();
    EXPECT_TRUE(StepUntil([&timeouts] { return !timeouts.empty(); }, 5)) << "The time did not run out";
    Step();
}

}  // namespace Testing
