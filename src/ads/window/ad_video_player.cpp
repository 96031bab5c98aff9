/*
 * Plays an ad's video through a platform player and copies its picture onto an image in the ad
 * window. Init() chooses the source and starts preparing; the prepared event then starts playback
 * and hides the loader. OnUpdate() drives the player, shows its current texture and watches for a
 * video that never starts. DeInit() undoes the set-up and should follow each Init() that started a
 * video, since it also removes the event handlers.
 */
#include "ads/window/ad_video_player.h"

#include "ads/common/ad_common_settings.h"
#include "ads/common/ad_unit.h"
#include "ads/common/validate_helper.h"
#include "ads/window/ad_loader.h"
#include "engine/data/fields.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"
#include "engine/video/video_player.h"

namespace Torvane {

namespace {

const Engine::ComponentType<AdVideoPlayer> adVideoPlayerType;

}  // namespace

// Created with the component and kept for its whole life, so the methods here use the player
// without a null check.
AdVideoPlayer::AdVideoPlayer() : _platformPlayer(std::make_unique<Engine::VideoPlayer>()) {}

AdVideoPlayer::~AdVideoPlayer() = default;

void AdVideoPlayer::Describe(Engine::Fields& fields) {
    fields("VideoPlayer", _videoPlayer);
}

void AdVideoPlayer::Init(const AdCommonSettings& commonSettings, const AdWindowSettings& windowSettings,
                         AdLoader& loader, const VideoAdUnit& adUnit) {
    _commonSettings = &commonSettings;
    _windowSettings = &windowSettings;
    _loader = &loader;
    _videoSafeCheckTimer = 0;
    _hasVideoProgress = false;
    _isVideoFinished = false;
    commonSettings.Log(LogType::Log, "Torvane.AdVideoPlayer.Init");
    // This exit and the one for an ad without video come before the player is touched and before
    // the initialised flag is set.
    if (!_videoPlayer) {
        commonSettings.Log(LogType::Error, "Torvane.AdVideoPlayer.Init: no video player provided");
        return;
    }
    _videoPlayer->Object().SetActive(adUnit.HasVideo());
    if (!adUnit.HasVideo()) {
        commonSettings.Log(LogType::Log, "Torvane.AdVideoPlayer.Init: no video found");
        return;
    }
    // Drops the previous video's texture, so that ShowFrame() cannot show its last picture while
    // the new one prepares.
    ReleaseRenderTexture();
    commonSettings.MuteBackground(true);
    if (!adUnit.VideoUrl.empty()) {
        commonSettings.LogFormat(LogType::Log, "Torvane.AdVideoPlayer.Init: init video with video url = '{0}'",
                                 {adUnit.VideoUrl});
        _platformPlayer->SetSource(Engine::VideoSource::Url);
        _platformPlayer->SetUrl(adUnit.VideoUrl);
    }
    // If an ad has both a URL and a clip, the clip wins, because its source is set last.
    if (!adUnit.VideoClip.empty()) {
        commonSettings.LogFormat(LogType::Log, "Torvane.AdVideoPlayer.Init: init video with video clip = '{0}'",
                                 {adUnit.VideoClip});
        _platformPlayer->SetSource(Engine::VideoSource::Clip);
        _platformPlayer->SetClip(adUnit.VideoClip);
    }
    commonSettings.Log(LogType::Log, "Torvane.AdVideoPlayer.Init: prepare video player");
    _platformPlayer->Prepare();
    commonSettings.Log(LogType::Log, "Torvane.AdVideoPlayer.Init: prepare video player is called");
    _platformPlayer->PrepareCompleted.Add(this, &AdVideoPlayer::OnVideoPrepared);
    _platformPlayer->LoopPointReached.Add(this, &AdVideoPlayer::OnVideoFinishedHandler);
    _platformPlayer->ErrorReceived.Add(this, &AdVideoPlayer::OnVideoErrorReceived);
    _isInitialized = true;
}

// May be called without an earlier Init(): the settings and the image are checked for null, and
// the player always exists.
void AdVideoPlayer::DeInit() {
    if (_commonSettings) {
        _commonSettings->Log(LogType::Log, "Torvane.AdVideoPlayer.DeInit");
    }
    // Cleared first, so that an OnUpdate() in progress sees that the show is over once its events
    // return.
    _isInitialized = false;
    _isVideoFinished = false;
    _platformPlayer->Stop();
    _platformPlayer->SetClip("");
    _platformPlayer->PrepareCompleted.Remove(this);
    _platformPlayer->LoopPointReached.Remove(this);
    _platformPlayer->ErrorReceived.Remove(this);
    if (_videoPlayer) {
        // Clear until the first frame, so that no empty picture shows while the video prepares.
        _videoPlayer->SetColor(Engine::Color::Clear());
        _videoPlayer->SetSprite({});
        _videoPlayer->Object().SetActive(false);
    }
    ReleaseRenderTexture();
}

bool AdVideoPlayer::Validate(const AdCommonSettings& commonSettings) const {
    return ValidateHelper::ValidateReference(Object().GetName(), commonSettings, _videoPlayer, "_videoPlayer");
}

bool AdVideoPlayer::IsPaused() const {
    return _platformPlayer->IsPaused();
}

// Call only after Init(), which sets the settings used for logging here.
void AdVideoPlayer::SetPaused(bool isPaused) {
    if (isPaused) {
        _commonSettings->Log(LogType::Log, "Torvane.AdVideoPlayer.IsPaused: pause video");
        _platformPlayer->Pause();
        return;
    }
    // A finished video stays finished: without this check, lifting a pause after the end would
    // start it again.
    if (_isVideoFinished) {
        _commonSettings->Log(LogType::Log, "Torvane.AdVideoPlayer.IsPaused: do nothing, video is finished");
        return;
    }
    _platformPlayer->Play();
}

void AdVideoPlayer::SetDirectAudioMute(int trackIndex, bool mute) {
    _platformPlayer->SetDirectAudioMute(trackIndex, mute);
}

void AdVideoPlayer::SetupVideoRenderTextureForDifferentOrientation(bool isPortrait) {
    if (!_platformPlayer->HasTexture()) {
        return;
    }
    const int width = _platformPlayer->GetTargetWidth();
    const int height = _platformPlayer->GetTargetHeight();
    // Swaps the sides only when the shape does not fit: a 1920x1080 target in portrait becomes
    // 1080x1920, while in landscape it is left alone. A square target counts as landscape.
    if ((width < height) == isPortrait) {
        return;
    }
    // Released before the size changes, so that no texture of the old shape stays in use.
    _platformPlayer->ReleaseTexture();
    _platformPlayer->SetTargetSize(height, width);
}

double AdVideoPlayer::GetLength() const {
    return _platformPlayer->GetLength();
}

void AdVideoPlayer::OnUpdate() {
    if (!_isInitialized) {
        return;
    }
    _platformPlayer->Update();
    // The player's events may have ended the show.
    if (!_isInitialized) {
        return;
    }
    ShowFrame();
    TryPerformVideoSafeCheck();
}

void AdVideoPlayer::ShowFrame() {
    if (_videoPlayer && _platformPlayer->HasTexture()) {
        _videoPlayer->SetSprite(_platformPlayer->GetTexture());
        _videoPlayer->SetColor(Engine::Color::White());
    }
}

void AdVideoPlayer::TryPerformVideoSafeCheck() {
    // Progress is remembered once a frame above 0 has been seen, so a later return to frame 0,
    // such as after a stop, cannot start the time-out again.
    if (_hasVideoProgress || _platformPlayer->GetFrame() > 0) {
        _hasVideoProgress = true;
        return;
    }
    // Counts from Init(), so preparing and starting share one time limit. Unscaled time keeps it
    // running whatever the time scale.
    _videoSafeCheckTimer += Engine::Time::UnscaledDelta();
    if (_videoSafeCheckTimer >= _windowSettings->VideoPrepareTimeOut()) {
        // Passes true, where the player's own errors pass false. The timer is not reset, so the
        // call repeats on each update until DeInit() or the first progress.
        OnError.Invoke(
            "Torvane.AdVideoPlayer.TryPerformVideoSafeCheck: failed to start video in safe time interval, force close "
            "window",
            true);
    }
}

void AdVideoPlayer::OnVideoPrepared(const Engine::VideoPlayer& /*player*/) {
    _commonSettings->Log(LogType::Log, "Torvane.AdVideoPlayer.OnVideoPrepared");
    _platformPlayer->Play();
    _loader->Hide();
    // The timer holds the unscaled seconds counted since Init(), which tells listeners how long
    // preparing took.
    OnPrepared.Invoke(*this, _videoSafeCheckTimer);
}

void AdVideoPlayer::OnVideoErrorReceived(const Engine::VideoPlayer& /*player*/, const std::string& message) {
    OnError.Invoke(message, false);
}

void AdVideoPlayer::OnVideoFinishedHandler(const Engine::VideoPlayer& /*player*/) {
    _commonSettings->Log(LogType::Log, "Torvane.AdVideoPlayer.OnVideoFinishedHandler");
    // Set before the listeners run, so that one which lifts a pause cannot restart the video.
    _isVideoFinished = true;
    _platformPlayer->Stop();
    OnVideoFinished.Invoke(*this);
}

void AdVideoPlayer::ReleaseRenderTexture() {
    if (_platformPlayer->HasTexture()) {
        _platformPlayer->ReleaseTexture();
    }
}

}  // namespace Torvane
