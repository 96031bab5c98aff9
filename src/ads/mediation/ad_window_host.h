#pragma once

#include <memory>

#include "core/prelude.h"

namespace Torvane {
class AdCommonSettings;
class AdWindowManager;
class AdWindowSettings;
class LocalizationManager;
class ResolutionProvider;
}  // namespace Torvane

namespace Game {

class AudioManager;

/// The one full-screen ad window of the game's ad back ends, with the settings that its packages share: the game's
/// sound goes quiet while an ad video plays, and their logs go to the tag `Ads`. So there is one ad window at a time,
/// whichever back end shows.
class AdWindowHost final : public Service {
public:
    AdWindowHost();
    ~AdWindowHost() override;

    const Torvane::AdCommonSettings& CommonSettings() const { return *_commonSettings; }
    const Torvane::AdWindowSettings& WindowSettings() const { return *_windowSettings; }
    /// Made at the first call.
    const std::shared_ptr<Torvane::AdWindowManager>& WindowManager();
    Torvane::LocalizationManager& Localization();
    const Torvane::ResolutionProvider& Resolution() const { return *_resolutionProvider; }

private:
    void Construct() override;

    std::unique_ptr<Torvane::AdCommonSettings> _commonSettings;
    std::unique_ptr<Torvane::AdWindowSettings> _windowSettings;
    std::unique_ptr<Torvane::ResolutionProvider> _resolutionProvider;
    std::unique_ptr<Torvane::LocalizationManager> _localization;
    std::shared_ptr<Torvane::AdWindowManager> _windowManager;

    Inject<AudioManager> _audioManager;
};

}  // namespace Game
