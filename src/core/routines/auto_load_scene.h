#pragma once

#include "core/localization/localization_system.h"
#include "core/localization/text_key.h"
#include "core/prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// The whole logic of a loading scene: it shows a localised loading text and a progress bar, then loads the next
/// scene. It runs before any service exists, so it reads the texts with a localisation of its own.
class AutoLoadScene final : public Component {
public:
    std::vector<LocalizationAssetParams> LocalizationAssets;
    /// The table to fall back on for a text that the shown one lacks; the first listed table is the one shown.
    ELanguage DefaultLocalizationId = ELanguage::EN;
    Engine::Text* LoadingText = nullptr;
    TextKey LoadingTextLocKit{"ui.window.loadinglevel.loading"};
    /// May be absent.
    Engine::Image* Filler = nullptr;
    /// The progress at which the bar starts to fill; below 1.
    float StartProgress = 0;
    std::string SceneName = "empty";

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;

private:
    Routine LoadScene();

    std::unique_ptr<LocalizationSystem> _localizationSystem;
};

}  // namespace Game
