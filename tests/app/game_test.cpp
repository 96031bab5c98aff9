#include "tests/app/game_test.h"

#include "app/server_link.h"
#include "engine/assets/templates/template.h"
#include "engine/container/scope.h"
#include "engine/net/http.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "tests/backend/local_backend.h"

namespace Testing {

using namespace Engine;

GameTest::GameTest() {
    Game::LinkServer("none");
}

void GameTest::LoadProject() {
    // The backend logs in once the network is found, and a log-in that finds no server is an error.
    const std::optional<std::string> target = Http::Resolve(Game::ServerAddress);
    if (!target || *target == Game::ServerAddress) {
        if (_ownServer) {
            _ownServer->Connect();
        } else {
            _ownServer = std::make_shared<LocalBackend>(DataFolder.Path());
        }
    }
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
