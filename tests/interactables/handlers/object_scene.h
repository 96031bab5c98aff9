#pragma once

#include "engine/scene/scenes.h"
#include "level/states/game_manager.h"
#include "tests/app/game_test.h"
#include "tests/map/level_scene.h"

namespace Game {

/// The real map services, fog and workers, in play, for level objects composed by their own installers.
class ObjectSceneTest : public Testing::GameTest {
protected:
    ObjectSceneTest() {
        LoadProject();
        // The start-up goes on in real time; its scene switches must be over before the test's own scene.
        SettleInTheMenu();
        Testing::LoadLevelScene({"SubLevelManagerInstaller", "PathServiceInstaller", "BuildingManagerInstaller",
                                 "WorkerManagerInstaller", "ResourceManagerInstaller", "CancelManagerInstaller",
                                 "TaskManagerInstaller", "InteractableManagerInstaller", "LightSystemInstaller",
                                 "ObjectHandlerSignalsInstaller"});
        Get<GameManager>().ChangeState(GameState::Gameplay);
    }

    static SceneObject* LevelRoot() { return Scenes::GetActive().LoadedRoot; }
};

}  // namespace Game
