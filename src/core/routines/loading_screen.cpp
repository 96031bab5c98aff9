/*
 * Prepares a loading scene's text and bar and ties the bar to a running load. `ShowLoadingText`
 * empties the bar, then `FollowLoad` fills it from the load's progress, rescaled by the start
 * progress.
 */
#include "core/routines/loading_screen.h"

#include "engine/assets/downloads/bundles.h"
#include "engine/async/routine.h"
#include "engine/data/fields.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"

namespace Game {

void LoadingScreen::Describe(Fields& fields) {
    fields("LocalizationAssets", LocalizationAssets);
    fields("DefaultLocalizationId", DefaultLocalizationId);
    fields("LoadingText", LoadingText);
    fields("LoadingTextLocKit", LoadingTextLocKit);
    fields("Filler", Filler);
    fields("_startProgress", StartProgress);
    fields("SceneName", SceneName);
}

void LoadingScreen::CheckStartProgress(const LoadingScreen& screen, std::string_view className) {
    // At exactly 1 the rescaling in `FollowLoad` would divide by zero.
    if (screen.StartProgress >= 1) {
        throw FieldError("_startProgress", std::string(className) + ": the start progress must be below 1");
    }
}

void LoadingScreen::ShowLoadingText(bool selectDeviceLanguage) {
    _localizationSystem = std::make_unique<LocalizationSystem>(LocalizationAssets, DefaultLocalizationId);
    if (selectDeviceLanguage) {
        // Must come before the text is read below, since it settles the language.
        _localizationSystem->Initialize();
    }
    if (LoadingText) {
        LoadingText->SetText(_localizationSystem->_(LoadingTextLocKit.Key));
    }
    if (Filler) {
        Filler->SetFillAmount(0);
    }
}

Routine LoadingScreen::FollowLoad(Engine::BundleDownload load) {
    if (!Filler) {
        co_await load;
        co_return;
    }
    while (load.IsPending()) {
        // With a start of 0.2, a progress of 0.6 fills (0.6 - 0.2) / (1 - 0.2) = 0.5 of the bar.
        Filler->SetFillAmount((load.GetProgress() - StartProgress) / (1 - StartProgress));
        co_await NextFrame();
    }
}

}  // namespace Game
