#pragma once

#include <functional>
#include <string>

#include "engine/assets/templates/template.h"
#include "engine/container/scope.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_manager.h"
#include "map/paths/way_point.h"
#include "map/resources/i_resource_manager.h"
#include "tests/app/game_test.h"

namespace Game::Testing {

/// The real project and level scope in play, with level objects made from their real templates.
class KindTest : public ::Testing::GameTest {
protected:
    static constexpr const char* LevelInstallers[] = {
        "TimeManagerInstaller",         "SubLevelManagerInstaller", "PathServiceInstaller",
        "BuildingManagerInstaller",     "WorkerManagerInstaller",   "ResourceManagerInstaller",
        "CancelManagerInstaller",       "TaskManagerInstaller",     "LightSystemInstaller",
        "InteractableManagerInstaller", "AlignManagerInstaller",    "ObjectHandlerSignalsInstaller",
        "ProducingBarInstaller",        "RoundBarInstaller",        "RestoreableBarInstaller",
        "TapableBarInstaller"};

    KindTest() {
        LoadProject();
        // The start-up goes on in real time; its scene switches must be over before the test's own scene.
        SettleInTheMenu();
        LoadLevel({});
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }

    /// A new level scene in place of the last, with way points at the positions, in that order, and the roads
    /// between them that `links` names by their indices; `more` are further installers of the level's scope.
    void LoadLevel(const std::vector<Vector3>& wayPoints, const std::vector<std::pair<int, int>>& links = {},
                   const std::vector<std::string>& more = {}) {
        Scenes::Load("level", [&wayPoints, &links, &more](SceneObject* parent) -> SceneObject& {
            SceneObject& root = SceneObject::CreateDormant("GameSceneContext", parent);
            root.AddComponent<Scope>();
            for (const char* type : LevelInstallers) {
                ComponentKind::Find(type)->AddTo(root);
            }
            for (const std::string& type : more) {
                ComponentKind::Find(type)->AddTo(root);
            }
            std::vector<WayPoint*> points;
            for (const Vector3 position : wayPoints) {
                SceneObject& point = SceneObject::Create("WayPoint", &root);
                point.SetPosition(position);
                points.push_back(&point.AddComponent<WayPoint>());
            }
            for (const auto [from, to] : links) {
                points.at(from)->ConnectedWayPoints.push_back(points.at(to));
            }
            return root;
        });
        Step();
    }

    /// An object of the template at the position, started; its root's controller.
    /// An object of the template at the position, started; its root's controller. `prepare` may change the
    /// controller's designer fields before it starts.
    template <class Controller = StateController>
    Controller& Spawn(const std::string& key, Vector3 position = {},
                      const std::function<void(Controller&)>& prepare = {}) {
        SceneObject& object = Instantiate(Asset<Template>(key), {.Position = position});
        auto& controller = object.RequireComponent<Controller>();
        if (prepare) {
            prepare(controller);
        }
        Step();
        return controller;
    }

    template <class State>
    static State& StateOf(const StateController& controller, int index) {
        return dynamic_cast<State&>(*controller.GetStates().at(index));
    }

    static int Stock(EResourceType type) { return Get<IResourceManager>().GetResourceCount(type); }
};

}  // namespace Game::Testing
