#pragma once

#include <string>

#include "engine/assets/templates/template.h"
#include "engine/container/scope.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "interactables/framework/state_controller.h"
#include "level/states/game_manager.h"
#include "map/resources/i_resource_manager.h"
#include "tests/app/game_test.h"

namespace Game::Testing {

/// The real project and level scope in play, with level objects made from their real templates.
class KindTest : public ::Testing::GameTest {
protected:
    static constexpr const char* LevelInstallers[] = {
        "TimeManagerInstaller",     "SubLevelManagerInstaller", "PathServiceInstaller",
        "BuildingManagerInstaller", "WorkerManagerInstaller",   "ResourceManagerInstaller",
        "TaskManagerInstaller",     "LightSystemInstaller",     "InteractableManagerInstaller",
        "AlignManagerInstaller"};

    KindTest() {
        LoadProject();
        Step(3);
        Scenes::Load("level", [](SceneObject* parent) -> SceneObject& {
            SceneObject& root = SceneObject::CreateDormant("GameSceneContext", parent);
            root.AddComponent<Scope>();
            for (const char* type : LevelInstallers) {
                ComponentKind::Find(type)->AddTo(root);
            }
            return root;
        });
        Step();
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }

    /// An object of the template at the position, started; its root's controller.
    template <class Controller = StateController>
    Controller& Spawn(const std::string& key, Vector3 position = {}) {
        SceneObject& object = Instantiate(Asset<Template>(key), {.Position = position});
        Step();
        return object.RequireComponent<Controller>();
    }

    template <class State>
    static State& StateOf(const StateController& controller, int index) {
        return dynamic_cast<State&>(*controller.GetStates().at(index));
    }

    static int Stock(EResourceType type) { return Get<IResourceManager>().GetResourceCount(type); }
};

}  // namespace Game::Testing
