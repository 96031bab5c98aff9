/*
 * Sets up a loading scene as its component is created, then on start runs one routine that waits,
 * loads the next scene and moves the bar through `LoadingScreen`. A content check rejects unusable
 * data.
 */
#include "core/routines/auto_load_scene.h"

#include "core/logging/log.h"
#include "engine/assets/content_check.h"
#include "engine/assets/downloads/bundles.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/async/routine.h"

namespace Game {

const ComponentType<AutoLoadScene> autoLoadSceneType;

const ContentCheck<AutoLoadScene> autoLoadSceneCheck([](const AutoLoadScene& loader) {
    // The base class tolerates a missing text; here it is an error.
    if (!loader.LoadingText) {
        throw FieldError("LoadingText", "AutoLoadScene: the loading text is required");
    }
    LoadingScreen::CheckStartProgress(loader, "AutoLoadScene");
});

void AutoLoadScene::OnCreate() {
    ShowLoadingText(false);
}

void AutoLoadScene::OnStart() {
    StartRoutine(LoadScene());
}

Routine AutoLoadScene::LoadScene() {
    Log::Trace(GameLogTag::Scene, "Auto load scene: " + SceneName);
    // The load itself begins only after this half second.
    co_await Seconds(0.5);
    co_await FollowLoad(Scenes::LoadAsync(SceneName));
}

}  // namespace Game
