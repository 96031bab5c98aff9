#pragma once

#include <memory>
#include <string>
#include <vector>

#include "level/states/game_state.h"
#include "level/vocabulary/level_enums.h"
#include "level/vocabulary/resource_type.h"
#include "tests/level/authoring/level_test.h"

namespace Game {
class IWorker;
class StateController;
class Task;
}  // namespace Game

namespace Testing {

/// A real level played as a player plays it: taps through the real pointer input, and the level's own rules all the
/// way to its end. Every task that the level makes is followed from the first tap on.
class PlayTest : public LevelTest {
protected:
    /// Plays the level, and follows its tasks from now on.
    void Play(int level, Game::ELevelType type = Game::ELevelType::Current);
    /// Plays the level with its script taken off, for a test of the map's own rules that no bubble may pause.
    void PlayWithoutTheScript(int level);
    /// Plays the level again, as the player does after a win or a loss, and follows the new game.
    void Replay(int level);

    /// Taps the object; the task that this tap made, or null when it made none.
    std::shared_ptr<Game::Task> Order(const std::string& name);
    /// Steps until the task has left the queue; false when it is still there after that much play.
    [[nodiscard]] bool Finish(const std::shared_ptr<Game::Task>& task, double seconds = 120);
    /// Presses and releases the pointer over a point of the map where no object stands.
    void TapGround(Engine::Vector2 world);
    /// Orders a task on the object and plays it to its end.
    void Work(const std::string& name);
    /// Takes the named object off the map, which frees its way point, and sets down an object of the template in its
    /// place, named "spawned"; its controller.
    Game::StateController& SpawnInPlaceOf(const std::string& name, const std::string& key);

    static int Stock(Game::EResourceType type);
    static Game::GameState State();
    static std::vector<Game::IWorker*> Workers();
    /// The object's current state, by the name that its template gave it.
    static std::string StateOf(const std::string& name);
    /// The ids of the level's goals that are complete.
    static std::vector<std::string> CompletedGoals();

    /// How far the point lies from the middle of the nearest road between two way points.
    static float DistanceFromRoad(Engine::Vector2 point);

    /// The tasks that the level made, in order, and those that it removed.
    const std::vector<std::shared_ptr<Game::Task>>& Created() const { return *_created; }
    const std::vector<std::shared_ptr<Game::Task>>& Removed() const { return *_removed; }

    /// Follows the tasks of the level scene that is loaded now, for a test that reaches play by other ways.
    void Follow();

private:
    std::shared_ptr<std::vector<std::shared_ptr<Game::Task>>> _created;
    std::shared_ptr<std::vector<std::shared_ptr<Game::Task>>> _removed;
};

}  // namespace Testing
