#include "tests/app/game_test.h"

#include "engine/assets/templates/template.h"
#include "engine/container/scope.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"

namespace Testing {

using namespace Engine;

void GameTest::LoadProject() {
    Scenes::LoadProject(Asset<Template>("scopes/project"));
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
