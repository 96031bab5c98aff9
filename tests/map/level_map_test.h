#pragma once

#include "level/states/game_manager.h"
#include "tests/app/game_test.h"
#include "tests/map/level_doubles.h"

namespace Game::Fakes {

/// The real project with a level scene of the map's services on the stand-ins, in play.
class LevelMapTest : public ::Testing::GameTest {
protected:
    LevelMapTest();

    /// A new level scene, in place of the one before, with the map's services and these further installers.
    static void LoadLevel(const std::vector<std::string>& more = {});

    static FakePathGraph& Graph() { return Get<FakePathGraph>(); }
    static FakeBuildingManager& Buildings() { return Get<FakeBuildingManager>(); }

    /// A scene object at that way point of the graph; a negative one is off the graph.
    static SceneObject& ObjectAt(int wayPoint);
    /// A worker standing at the way point, registered. Its home, which the building registry does not know, stands
    /// there too.
    FakeWorker& AddWorker(int wayPoint, EWorkerState state = EWorkerState::Free);
    /// A home of the kind at the way point, registered.
    FakeHome& AddHome(int wayPoint, EWorkerType type = EWorkerType::Worker);
    FakeTarget& AddTarget(int wayPoint, ResourceStacks cost = {}, int workerCount = 1);
    /// Three way points whose middle one the objects stand on, for a blocked way of the graph.
    static std::vector<WayPoint*> WayThrough(const std::vector<SceneObject*>& obstacles);

private:
    std::vector<std::unique_ptr<FakeWorker>> _workers;
    std::vector<std::unique_ptr<FakeHome>> _homes;
};

}  // namespace Game::Fakes
