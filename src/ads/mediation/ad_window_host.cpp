/*
 * Builds the settings shared by the ad packages in `Construct`, then makes the window manager and
 * the localization from them at the first request. `Construct` must run before the accessors,
 * which dereference the pointers it fills.
 */
#include "ads/mediation/ad_window_host.h"

#include "ads/common/ad_common_settings.h"
#include "ads/common/ad_window_manager.h"
#include "ads/common/localization_manager.h"
#include "ads/common/resolution_provider.h"
#include "core/context/log_initializer.h"
#include "core/logging/game_log_tag.h"
#include "fx/sound/audio_manager.h"

namespace Game {

AdWindowHost::AdWindowHost() = default;

// Defined here, where the included headers complete the types that the header only
// forward-declares; `unique_ptr` needs them complete to delete its object.
AdWindowHost::~AdWindowHost() = default;

void AdWindowHost::Construct() {
    // Captures a bare `this`, so the host must outlive the settings' use of this callback.
    Torvane::BackgroundMuteCallback mute = [this](bool isMuted) { _audioManager->UpdateVideoAdMute(isMuted); };
    // The ad packages log with the game's severities, so the tagged game log takes their lines as they are.
    Torvane::LogCallback log = LogInitializer::LogCallback(GameLogTag::Ads);
    Torvane::LogFormatCallback logFormat = LogInitializer::LogFormatCallback(GameLogTag::Ads);
    _commonSettings = std::make_unique<Torvane::AdCommonSettings>(std::move(mute), std::move(log), std::move(logFormat),
                                                                  LogInitializer::LogExceptionCallback());
    _windowSettings = std::make_unique<Torvane::AdWindowSettings>();
    _resolutionProvider = std::make_unique<Torvane::ResolutionProvider>();
}

const std::shared_ptr<Torvane::AdWindowManager>& AdWindowHost::WindowManager() {
    // Later calls return the same manager, which keeps the back ends on one window.
    if (!_windowManager) {
        _windowManager = Torvane::AdWindowManagerFactory::Create(*_commonSettings, *_windowSettings);
    }
    return _windowManager;
}

Torvane::LocalizationManager& AdWindowHost::Localization() {
    if (!_localization) {
        _localization = std::make_unique<Torvane::LocalizationManager>(*_commonSettings);
    }
    return *_localization;
}

}  // namespace Game
