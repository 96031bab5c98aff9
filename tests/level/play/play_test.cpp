/*
 * Starts or restarts a level, then turns taps into tasks that a test can wait for. Play and Replay
 * bring the level up first and call Follow last, which subscribes two fresh lists to the created
 * and removed signals. Order reads the first list to learn whether its tap made a task, and Finish
 * watches the second, so neither works before Follow has run. The remaining helpers read the
 * running game's managers and scene.
 */
#include "tests/level/play/play_test.h"

#include <algorithm>
#include <limits>

#include "content/scenes/scene_manager.h"
#include "engine/assets/templates/template.h"
#include "engine/container/di_container.h"
#include "engine/graphics/camera.h"
#include "engine/input/input_queue.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/state.h"
#include "interactables/framework/state_controller.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/states/game_manager.h"
#include "map/cameras/i_main_camera.h"
#include "map/paths/way_point.h"
#include "map/resources/i_resource_manager.h"
#include "map/tasks/task.h"
#include "map/tasks/task_signals.h"
#include "map/workers/i_worker_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Testing {

using namespace Engine;
using Game::Task;
using TaskList = std::vector<std::shared_ptr<Task>>;

void PlayTest::Play(int level, Game::ELevelType type) {
    PlayLevel(level, type);
    Follow();
}

void PlayTest::PlayWithoutTheScript(int level) {
    Play(level);
    SceneObject* script = Level().Find("Script");
    // A fatal assertion returns from this helper only, so the calling test runs on unless it
    // checks for the failure itself.
    ASSERT_NE(script, nullptr) << "level " << level << " has no script to take off";
    script->Destroy();
    Step();
}

// The position and parent are read before the old object is destroyed. The step after SafeDestroy
// lets it go, and its way point with it, before the new object is set down on the same place;
// another step then runs before the controller is handed out.
Game::StateController& PlayTest::SpawnInPlaceOf(const std::string& name, const std::string& key) {
    SceneObject& old = Object(name);
    const Engine::Vector3 place = old.GetPosition();
    SceneObject* parent = old.GetParent();
    old.RequireComponent<Game::StateController>().SafeDestroy(0);
    Step();
    SceneObject& object =
        GetContainer().Instantiate(Engine::Asset<Engine::Template>(key), {.Parent = parent, .Position = place});
    object.SetName("spawned");
    Step();
    return object.RequireComponent<Game::StateController>();
}

void PlayTest::Replay(int level) {
    // As the briefing's replay does it, from the level or from the menu.
    Get<Game::ISaveManager>().GetActiveStorage().SetCurrentLevel(level);
    Get<Game::GameManager>().ChangeState(Game::GameState::LevelLoading);
    const std::string scene = "level_" + std::to_string(level);
    // The scene name alone can match from the start when the same level is replayed, so the scene
    // manager must also be ready and the loading state left behind.
    ASSERT_TRUE(StepUntil([&] {
        const Game::SceneManager& scenes = Get<Game::SceneManager>();
        return scenes.IsReady() && scenes.GetCurrentScene() == scene && State() != Game::GameState::LevelLoading;
    }));
    WaitForTheCover();
    if (State() != Game::GameState::Gameplay) {
        Get<Game::GameManager>().ChangeState(Game::GameState::Gameplay);
    }
    Step();
    Follow();
}

// Each handler holds its own share of its list. After a second call, a handler left from an
// earlier game would still write to the old list and could not mix its tasks into the new one.
void PlayTest::Follow() {
    _created = std::make_shared<TaskList>();
    _removed = std::make_shared<TaskList>();
    Bus().Subscribe<Game::TaskCreatedSignal>(this,
                                             [list = _created](const auto& signal) { list->push_back(signal.Task); });
    Bus().Subscribe<Game::TaskRemovedSignal>(this,
                                             [list = _removed](const auto& signal) { list->push_back(signal.Task); });
}

std::shared_ptr<Task> PlayTest::Order(const std::string& name) {
    const size_t before = _created->size();
    Tap(name);
    // A tap that is refused, or that cancels a task, leaves the count as it was and gives null.
    return _created->size() > before ? _created->back() : nullptr;
}

void PlayTest::TapGround(Vector2 world) {
    const Vector2 screen = Get<Game::IMainCamera>().GetView()->WorldToScreen({world.X, world.Y, 0});
    InputQueue::MoveMouse(screen);
    Step();
    // The pointer rests on the spot for a frame before the click, and two more frames run before
    // the caller looks at the result.
    InputQueue::Click(screen);
    Step(2);
}

// Matches by identity, and counts any removal: a cancelled task ends the wait just as a completed
// one does, so check the status where that matters.
bool PlayTest::Finish(const std::shared_ptr<Task>& task, double seconds) {
    return StepUntil([&] { return std::ranges::find(*_removed, task) != _removed->end(); }, seconds);
}

void PlayTest::Work(const std::string& name) {
    const std::shared_ptr<Task> task = Order(name);
    ASSERT_NE(task, nullptr) << "A tap on " << name << " made no task";
    ASSERT_TRUE(Finish(task)) << "The task on " << name << " never ended";
}

int PlayTest::Stock(Game::EResourceType type) {
    return Get<Game::IResourceManager>().GetResourceCount(type);
}

Game::GameState PlayTest::State() {
    return Get<Game::GameManager>().GetCurrentState();
}

std::vector<Game::IWorker*> PlayTest::Workers() {
    return Get<Game::IWorkerManager>().GetAllWorkersOnAllSubLevel();
}

std::string PlayTest::StateOf(const std::string& name) {
    const Game::IState* state = Object(name).RequireComponent<Game::StateController>().GetCurrentState();
    return state != nullptr && state->GetSceneObject() != nullptr ? state->GetSceneObject()->GetName() : "";
}

std::vector<std::string> PlayTest::CompletedGoals() {
    std::vector<std::string> done;
    for (const Game::IGoal* goal : Get<Game::GoalManager>().GetAllGoals()) {
        if (goal->IsComplete()) {
            done.push_back(goal->GetId());
        }
    }
    return done;
}

float PlayTest::DistanceFromRoad(Vector2 point) {
    // Stays at this largest value when the level has no connected way points.
    float nearest = std::numeric_limits<float>::max();
    for (const Game::WayPoint* from : Level().GetComponentsInChildren<Game::WayPoint>()) {
        const Vector2 a = from->Object().GetPosition().XY();
        for (const Game::WayPoint* to : from->ConnectedWayPoints) {
            const Vector2 b = to->Object().GetPosition().XY();
            const Vector2 along = b - a;
            // Projects the point onto the road and clamps to its ends. For a road from (0,0) to
            // (4,0), the point (1,2) gives 4 / 16 = 0.25 and a distance of 2, while (5,3) gives
            // 1.25, clamped to 1, and is measured from (4,0). The lower bound on the divisor
            // avoids dividing by zero when both ends coincide.
            const float share = std::clamp(Dot(point - a, along) / std::max(along.SquaredLength(), 1e-6f), 0.0f, 1.0f);
            nearest = std::min(nearest, (a + along * share - point).Length());
        }
    }
    return nearest;
}

}  // namespace Testing
