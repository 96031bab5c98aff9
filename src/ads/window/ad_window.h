#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/common/ad_unit.h"
#include "ads/common/close_reason.h"
#include "ads/common/i_ad_window.h"
#include "engine/scene/component.h"

namespace Engine {
class AspectFitter;
class CanvasScaler;
class Image;
}  // namespace Engine

namespace Torvane {

class AdLoader;
class AdVideoPlayer;
class AdWindowControls;

/// The full-screen ad window that the maker's ad packages share: it shows one ad unit, a picture or a video with the
/// app's popup and an end card, pauses with the application, and tells the show's handler how the show ended.
/// Its look is a template; `AdWindowManager` makes and keeps it.
class AdWindow final : public Engine::Component, public IAdWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void OnApplicationFocus(bool isFocused) override;
    void OnApplicationPause(bool isPaused) override;

    bool Validate(const AdCommonSettings& commonSettings) override;
    void Init(const AdCommonSettings& commonSettings, const AdWindowSettings& windowSettings,
              const ResolutionProvider& resolutionProvider, const AdUnit& adUnit,
              std::shared_ptr<IAdUnitHandler> adUnitHandler, LocalizationManager& localizationManager,
              VideoPreparedCallback onVideoPlayerPrepared) override;
    void InitLoader(const AdCommonSettings& commonSettings, LocalizationManager& localizationManager) override;
    void DeInit() override;

    bool IsPortrait() const { return _isPortrait; }

private:
    void AdaptOrientation();
    void SwapOrientation(bool isPortrait);
    void ShowStaticAd(const StaticAdUnit& staticAd);
    void PlayVideo(const VideoAdUnit& videoAd, LocalizationManager& localizationManager);
    void OnClose(CloseReason reason);
    void TryPause(bool shouldBePaused);
    void OnVideoErrorReceived(const std::string& message, bool isTimeoutError);
    void OnVideoPrepared(const AdVideoPlayer& player, float preparationSeconds);
    void OnVideoFinished(const AdVideoPlayer& player);

    // Template references and settings
    Engine::Image* _staticImage = nullptr;
    AdVideoPlayer* _videoPlayer = nullptr;
    AdWindowControls* _controls = nullptr;
    AdLoader* _loader = nullptr;
    std::vector<Engine::AspectFitter*> _orientationRelatedFitters;
    bool _adjustCanvasOrientation = true;
    bool _isPortrait = false;

    // The show
    const AdCommonSettings* _commonSettings = nullptr;
    const AdWindowSettings* _windowSettings = nullptr;
    const ResolutionProvider* _resolutionProvider = nullptr;
    std::optional<AdUnit> _adUnit;
    std::shared_ptr<IAdUnitHandler> _adUnitHandler;
    VideoPreparedCallback _onVideoPlayerPrepared;
};

}  // namespace Torvane
