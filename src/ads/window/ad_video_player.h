#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
class VideoPlayer;
}  // namespace Engine

namespace Torvane {

class AdCommonSettings;
class AdLoader;
class AdWindowSettings;
struct VideoAdUnit;

/// Plays the video creative of an ad in the ad window: chooses its source, starts it, hides the loader once it runs,
/// mutes the game's background sound meanwhile, and gives up on a video that shows no progress in time.
///
///     player.OnError.Add(this, &AdWindow::OnVideoErrorReceived);
///     player.Init(commonSettings, windowSettings, *loader, *adUnit.VideoAd);
class AdVideoPlayer final : public Engine::Component {
public:
    AdVideoPlayer();
    ~AdVideoPlayer() override;

    void Describe(Engine::Fields& fields) override;
    void OnUpdate() override;

    void Init(const AdCommonSettings& commonSettings, const AdWindowSettings& windowSettings, AdLoader& loader,
              const VideoAdUnit& adUnit);
    void DeInit();
    bool Validate(const AdCommonSettings& commonSettings) const;

    bool IsPaused() const;
    /// Resuming leaves a finished video as it is.
    void SetPaused(bool isPaused);
    void SetDirectAudioMute(int trackIndex, bool mute);
    /// Turns the picture that frames are drawn into to the window's orientation.
    void SetupVideoRenderTextureForDifferentOrientation(bool isPortrait);
    /// Seconds; 0 until prepared.
    double GetLength() const;
    const Engine::VideoPlayer& PlatformPlayer() const { return *_platformPlayer; }

    /// The message, and whether the video failed to show progress in time.
    Engine::Event<const std::string&, bool> OnError;
    /// With the seconds between set-up and readiness.
    Engine::Event<const AdVideoPlayer&, float> OnPrepared;
    Engine::Event<const AdVideoPlayer&> OnVideoFinished;

private:
    void OnVideoPrepared(const Engine::VideoPlayer& player);
    void OnVideoErrorReceived(const Engine::VideoPlayer& player, const std::string& message);
    void OnVideoFinishedHandler(const Engine::VideoPlayer& player);
    void TryPerformVideoSafeCheck();
    void ShowFrame();
    void ReleaseRenderTexture();

    /// Where the frames show; the platform's player draws into its picture.
    Engine::Image* _videoPlayer = nullptr;
    std::unique_ptr<Engine::VideoPlayer> _platformPlayer;
    const AdCommonSettings* _commonSettings = nullptr;
    const AdWindowSettings* _windowSettings = nullptr;
    AdLoader* _loader = nullptr;
    bool _isInitialized = false;
    float _videoSafeCheckTimer = 0;
    bool _hasVideoProgress = false;
    bool _isVideoFinished = false;
};

}  // namespace Torvane
