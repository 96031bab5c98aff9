#include "tests/app/game_test.h"

#include "engine/assets/templates/template.h"
#include "engine/scene/world.h"

namespace Testing {

using namespace Engine;

void GameTest::LoadProject() {
    Scenes::LoadProject(Asset<Template>("scopes/project"));
}

DiContainer& GameTest::GetContainer() {
    return World::Get().GetContainerOf(Scenes::GetActive());
}

}  // namespace Testing
