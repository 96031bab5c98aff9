#pragma once

#include "core/localization/localization_system.h"
#include "core/localization/text_key.h"
#include "core/prelude.h"

namespace Engine {
class BundleDownload;
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// What a loading scene shows before any service exists: a localised loading text, and a bar that follows the load of
/// the next scene. It reads the texts with a localisation of its own.
class LoadingScreen : public Component {
public:
    std::vector<LocalizationAssetParams> LocalizationAssets;
    /// The table to fall back on for a text that the shown one lacks.
    ELanguage DefaultLocalizationId = ELanguage::EN;
    /// May be absent.
    Engine::Text* LoadingText = nullptr;
    TextKey LoadingTextLocKit{"ui.window.loadinglevel.loading"};
    /// May be absent.
    Engine::Image* Filler = nullptr;
    /// The load progress that shows as an empty bar; below 1.
    float StartProgress = 0;
    std::string SceneName = "empty";

    void Describe(Fields& fields) override;

    /// Fails a loading screen whose start progress leaves no bar to fill.
    static void CheckStartProgress(const LoadingScreen& screen, std::string_view className);

protected:
    /// With `selectDeviceLanguage` the text is in the device's language, else in the first listed table's.
    void ShowLoadingText(bool selectDeviceLanguage);
    /// Ends when the load has; with a bar, the bar follows it every frame.
    Routine FollowLoad(Engine::BundleDownload load);

private:
    std::unique_ptr<LocalizationSystem> _localizationSystem;
};

}  // namespace Game
