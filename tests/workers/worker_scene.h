#pragma once

#include <string>
#include <vector>

#include "engine/assets/templates/template.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "level/states/game_manager.h"
#include "map/buildings/i_building_manager.h"
#include "map/paths/way_point.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"
#include "workers/worker_facade.h"

namespace Game {

/// A level of the real map services on a straight road of way points one unit apart along x, with the worker home at
/// the first, and real workers made from their templates.
class WorkerSceneTest : public Testing::GameTest {
protected:
    WorkerSceneTest() {
        LoadProject();
        // The start-up goes on in real time; its scene switches must be over before the test's own scene.
        SettleInTheMenu();
    }

    /// `more` installers join the level's, such as the one that brings the player of effects.
    void LoadRoad(int length, const std::vector<std::string>& more = {}) {
        Points.clear();
        std::vector<std::string> installers = {
            "SubLevelManagerInstaller", "PathServiceInstaller",         "BuildingManagerInstaller",
            "WorkerManagerInstaller",   "ResourceManagerInstaller",     "CancelManagerInstaller",
            "TaskManagerInstaller",     "InteractableManagerInstaller", "ObjectHandlerSignalsInstaller"};
        installers.insert(installers.end(), more.begin(), more.end());
        Testing::LoadLevelScene(installers, [&](SceneObject& root) {
            for (int index = 0; index < length; ++index) {
                SceneObject& point = SceneObject::CreateDormant("WayPoint", &root);
                point.SetPosition({static_cast<float>(index), 0, 0});
                Points.push_back(&point.AddComponent<WayPoint>());
                if (index > 0) {
                    Points[index - 1]->ConnectedWayPoints.push_back(Points[index]);
                }
            }
            Home = &SceneObject::CreateDormant("Home", &root).AddComponent<Testing::TestHome>();
            Points[0]->ConnectedSceneObjects.push_back(&Home->Object());
        });
        Get<IBuildingManager>().RegisterBuilding(*Home);
    }

    /// A worker of the template standing at that place, that has been out of the home.
    WorkerFacade& AddWorker(Vector3 position, std::string_view type = "workers/worker") {
        SceneObject& root = *Scenes::GetActive().LoadedRoot;
        auto& worker = Instantiate(Asset<Template>(type), {.Parent = &root, .Position = position})
                           .RequireComponent<WorkerFacade>();
        worker.WorkerEnter(*Home);
        worker.WorkerExit();
        return worker;
    }

    static void Play() { Get<GameManager>().ChangeState(GameState::Gameplay); }

    std::vector<WayPoint*> Points;
    Testing::TestHome* Home = nullptr;
};

}  // namespace Game
