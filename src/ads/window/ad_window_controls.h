#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Torvane {

class AdCommonSettings;
class AdVideoPlayer;
class AdWindowPopup;
class IAdUnitHandler;
class LocalizationManager;
struct AdUnit;

/// The buttons and timers over an ad: the countdown ring until the ad may be closed, the close button after it, the
/// sound buttons of a video, the app popup some seconds in, and the click that opens the ad.
class AdWindowControls final : public Engine::Component {
public:
    /// Seconds before the popup of a picture ad, or of a video once it runs.
    static constexpr float DefaultPopupTimer = 5.0f;

    void Describe(Engine::Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    bool Validate(const AdCommonSettings& commonSettings) const;
    void Init(const AdCommonSettings& commonSettings, const AdUnit& adUnit,
              std::shared_ptr<IAdUnitHandler> adUnitHandler, LocalizationManager& localizationManager);
    /// Hides both popups and takes the one that suits the orientation.
    void SetupPopupForDifferentOrientation(bool isPortrait);
    void DeInit();

    void OnClose();
    void OpenAdUrl();
    void OnAdClick();
    void ChangeVideoSound(bool isEnabled);
    void OnVideoPlayerPrepared(const AdVideoPlayer& player, float preparationSeconds);
    /// Without a delay of the handler's, the player may close a video once it has played, less the time it loaded.
    void SetupCloseAdButtonShowDelay(double videoLengthSeconds);

    /// Paused, the countdown to the close button stands still; the popup's does not.
    void SetPaused(bool isPaused) { _isPaused = isPaused; }
    /// The next frame counts as no time, so that time spent away does not count.
    void SkipNextDeltaTime() { _shouldSkipNextDeltaTime = true; }
    float PauseAwareUnscaledDeltaTime() const { return _pauseAwareUnscaledDeltaTime; }

private:
    /// The close button hidden, the countdown empty, the sound buttons only for a video, the popup away.
    void ResetView(bool hasVideo);
    void UpdatePauseAwareUnscaledDeltaTime();
    void UpdateCountdown();
    void UpdateCloseAdButton();
    void UpdatePopup();
    void UpdateBackKey();
    void StartPopupTimer();

    Engine::Button* _closeAdButton = nullptr;
    Engine::Button* _consumeAdButton = nullptr;
    Engine::Button* _disableSoundButton = nullptr;
    Engine::Button* _enableSoundButton = nullptr;
    Engine::Image* _progressImage = nullptr;
    Engine::Text* _progressText = nullptr;
    AdVideoPlayer* _adVideoPlayer = nullptr;
    AdWindowPopup* _landscaleAdPopup = nullptr;
    AdWindowPopup* _portraitAdPopup = nullptr;
    AdWindowPopup* _adPopup = nullptr;

    const AdCommonSettings* _commonSettings = nullptr;
    const AdUnit* _adUnit = nullptr;
    std::shared_ptr<IAdUnitHandler> _adUnitHandler;
    bool _isClosableByBackButton = false;
    float _closeAdButtonShowTimer = 0;
    std::optional<float> _closeAdButtonShowDelay;
    float _popupShowTimer = 0;
    float _popupShowDelay = 0;
    int _lastProgress = 0;
    bool _isSoundButtonAvailable = false;
    bool _isPaused = false;
    bool _shouldSkipNextDeltaTime = false;
    float _pauseAwareUnscaledDeltaTime = 0;
};

}  // namespace Torvane
