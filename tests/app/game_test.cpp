#include "tests/app/game_test.h"

#include "content/scenes/scene_manager.h"
#include "engine/assets/templates/template.h"
#include "engine/container/scope.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "level/states/game_manager.h"

namespace Testing {

using namespace Engine;
using Game::GameManager;
using Game::SceneManager;

void GameTest::LoadProject() {
    Scenes::LoadProject(Asset<Template>("scopes/project"));
}

void GameTest::SettleInTheMenu() {
    const bool isSettled = StepUntil(
        [] { return Get<GameManager>().GetCurrentState() == Game::GameState::Menu && Get<SceneManager>().IsReady(); },
        10);
    EXPECT_TRUE(isSettled) << "The run did not reach the menu";
}

DiContainer& GameTest::LoadInstallers(const std::vector<std::string>& types) {
    const auto build = [&](SceneObject* parent) -> SceneObject& {
        SceneObject& root = SceneObject::CreateDormant("ProjectContext", parent).AddComponent<Scope>().Object();
        for (const std::string& type : types) {
            ComponentKind::Find(type)->AddTo(root);
        }
        return root;
    };
    return Scenes::LoadProject(build).GetContainer();
}

DiContainer& GameTest::GetContainer() {
    return World::Get().GetContainerOf(Scenes::GetActive());
}

}  // namespace Testing
