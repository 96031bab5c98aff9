#include "core/routines/auto_load_scene.h"

#include <stdexcept>

#include "core/logging/log.h"
#include "engine/assets/content_check.h"
#include "engine/assets/templates/scene_loading.h"
#include "engine/async/routine.h"
#include "engine/data/fields.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"

namespace Game {

const ComponentType<AutoLoadScene> autoLoadSceneType;

const ContentCheck<AutoLoadScene> autoLoadSceneCheck([](const AutoLoadScene& loader) {
    if (!loader.LoadingText) {
        throw FieldError("LoadingText", "AutoLoadScene: the loading text is required");
    }
    if (loader.StartProgress >= 1) {
        throw FieldError("_startProgress", "AutoLoadScene: the start progress must be below 1");
    }
});

void AutoLoadScene::Describe(Fields& fields) {
    fields("LocalizationAssets", LocalizationAssets);
    fields("DefaultLocalizationId", DefaultLocalizationId);
    fields("LoadingText", LoadingText);
    fields("LoadingTextLocKit", LoadingTextLocKit);
    fields("Filler", Filler);
    fields("_startProgress", StartProgress);
    fields("SceneName", SceneName);
}

void AutoLoadScene::OnCreate() {
    _localizationSystem = std::make_unique<LocalizationSystem>(LocalizationAssets, DefaultLocalizationId);
    LoadingText->SetText(_localizationSystem->_(LoadingTextLocKit.Key));
    if (Filler) {
        Filler->SetFillAmount(0);
    }
}

void AutoLoadScene::OnStart() {
    StartRoutine(LoadScene());
}

Routine AutoLoadScene::LoadScene() {
    Log::Trace(GameLogTag::Scene, "Auto load scene: " + SceneName);
    co_await Seconds(0.5);
    const Engine::BundleDownload load = Scenes::LoadAsync(SceneName);
    if (!Filler) {
        co_await load;
        co_return;
    }
    while (load.IsPending()) {
        Filler->SetFillAmount((load.GetProgress() - StartProgress) / (1 - StartProgress));
        co_await NextFrame();
    }
}

}  // namespace Game
