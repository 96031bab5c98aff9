/*
 * Runs one ad show from set-up to teardown and turns its outcome into a close reason for the
 * handler. InitLoader puts up the loading screen alone; Init stores the show's data, fits the
 * layout to the screen, sets up the controls and shows a picture or a video. OnClose only reports
 * the end: the owner may call DeInit while that call is still running, so code after it must not
 * count on the show's members. DeInit empties those members, and a null _commonSettings or
 * _adUnitHandler means that no show is on.
 */
#include "ads/window/ad_window.h"

#include <utility>

#include "ads/common/ad_common_settings.h"
#include "ads/common/i_ad_unit_handler.h"
#include "ads/common/resolution_provider.h"
#include "ads/common/validate_helper.h"
#include "ads/window/ad_loader.h"
#include "ads/window/ad_video_player.h"
#include "ads/window/ad_window_controls.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/images/image.h"
#include "engine/ui/layout/aspect_fitter.h"

namespace Torvane {

namespace {

const Engine::ComponentType<AdWindow> adWindowType;

}  // namespace

void AdWindow::Describe(Engine::Fields& fields) {
    fields("StaticImage", _staticImage);
    fields("VideoPlayer", _videoPlayer);
    fields("Controls", _controls);
    fields("Loader", _loader);
    fields("OrientationRelatedFitters", _orientationRelatedFitters);
    fields("AdjustCanvasOrientation", _adjustCanvasOrientation);
    fields("IsPortrait", _isPortrait);
}

bool AdWindow::Validate(const AdCommonSettings& commonSettings) {
    const std::string& context = Object().GetName();
    // Each is checked, so that every missing one is logged.
    bool isValid = ValidateHelper::ValidateReference(context, commonSettings, _staticImage, "_staticImage");
    isValid &= ValidateHelper::ValidateReference(context, commonSettings, _videoPlayer, "_videoPlayer");
    // Kept apart from isValid so that null controls are not dereferenced, while an earlier failure
    // still lets the controls check their own parts.
    const bool hasControls = ValidateHelper::ValidateReference(context, commonSettings, _controls, "_controls");
    isValid &= hasControls && _controls->Validate(commonSettings);
    isValid &= ValidateHelper::ValidateReference(context, commonSettings, _loader, "_loader");
    return isValid;
}

// Nothing of the show is stored here, so a focus or pause event that comes while _commonSettings
// is null changes nothing. A template that fails the check just hides the window, as there is no
// handler to tell.
void AdWindow::InitLoader(const AdCommonSettings& commonSettings, LocalizationManager& localizationManager) {
    commonSettings.Log(LogType::Log, "Torvane.AdWindow.InitLoader: started");
    if (!Validate(commonSettings)) {
        Object().SetActive(false);
        commonSettings.Log(LogType::Warning, "Torvane.AdWindow.InitLoader: finished with error");
        return;
    }
    Object().SetActive(true);
    _controls->Object().SetActive(false);
    _loader->Show(localizationManager);
    commonSettings.Log(LogType::Log, "Torvane.AdWindow.InitLoader: finished");
}

void AdWindow::Init(const AdCommonSettings& commonSettings, const AdWindowSettings& windowSettings,
                    const ResolutionProvider& resolutionProvider, const AdUnit& adUnit,
                    std::shared_ptr<IAdUnitHandler> adUnitHandler, LocalizationManager& localizationManager,
                    VideoPreparedCallback onVideoPlayerPrepared) {
    // Set before the check, because OnClose needs the handler, the unit and the settings to report
    // a broken template. The settings and the resolution provider are kept as pointers and must
    // outlive the show; the unit is copied.
    _commonSettings = &commonSettings;
    _windowSettings = &windowSettings;
    _resolutionProvider = &resolutionProvider;
    _adUnit = adUnit;
    _adUnitHandler = std::move(adUnitHandler);
    _onVideoPlayerPrepared = std::move(onVideoPlayerPrepared);
    commonSettings.Log(LogType::Log, "Torvane.AdWindow.Init: started");
    if (!Validate(commonSettings)) {
        Object().SetActive(false);
        // The owner may take the window down inside this call, so only the caller's settings are used after it.
        OnClose(CloseReason::Error_InvalidTemplate);
        commonSettings.Log(LogType::Warning, "Torvane.AdWindow.Init: finished with error");
        return;
    }
    Object().SetActive(true);
    _controls->Object().SetActive(true);
    // Must come before the controls' Init: a change of orientation swaps the popup they use, and
    // Init fills whichever popup is current.
    AdaptOrientation();
    // The controls keep the address of this copy of the unit, so it has to stay in place until
    // their DeInit.
    _controls->Init(commonSettings, *_adUnit, _adUnitHandler, localizationManager);
    _staticImage->Object().SetActive(_adUnit->StaticAd.has_value());
    // A picture wins if the unit has both creatives; with neither, the player gets a default
    // VideoAdUnit. The value passed is a temporary that ends with the statement, so the player
    // must not hold on to it.
    if (_adUnit->StaticAd) {
        ShowStaticAd(*_adUnit->StaticAd);
    } else {
        PlayVideo(_adUnit->VideoAd.value_or(VideoAdUnit{}), localizationManager);
    }
    commonSettings.Log(LogType::Log, "Torvane.AdWindow.Init: finished");
}

void AdWindow::ShowStaticAd(const StaticAdUnit& staticAd) {
    _loader->Hide();
    _staticImage->SetSprite(staticAd.Sprite);
}

void AdWindow::PlayVideo(const VideoAdUnit& videoAd, LocalizationManager& localizationManager) {
    _loader->Show(localizationManager);
    // Subscribed before Init, so that an error raised during the player's set-up also closes the
    // show.
    _videoPlayer->OnError.Add(this, &AdWindow::OnVideoErrorReceived);
    _videoPlayer->OnPrepared.Add(this, &AdWindow::OnVideoPrepared);
    _videoPlayer->OnVideoFinished.Add(this, &AdWindow::OnVideoFinished);
    _videoPlayer->Init(*_commonSettings, *_windowSettings, *_loader, videoAd);
}

void AdWindow::DeInit() {
    Object().SetActive(false);
    // Whatever the handler releases, it stays for this call.
    if (const std::shared_ptr<IAdUnitHandler> handler = _adUnitHandler) {
        handler->Release();
    }
    if (_commonSettings) {
        _commonSettings->MuteBackground(false);
    }
    if (_staticImage) {
        _staticImage->SetSprite({});
        _staticImage->Object().SetActive(false);
    }
    if (_videoPlayer) {
        // The player is stopped while _commonSettings is still set, because the video handlers use
        // it without a test.
        _videoPlayer->DeInit();
        _videoPlayer->OnError.Remove(this);
        _videoPlayer->OnPrepared.Remove(this);
        _videoPlayer->OnVideoFinished.Remove(this);
    }
    if (_controls) {
        _controls->DeInit();
    }
    _commonSettings = nullptr;
    _windowSettings = nullptr;
    _resolutionProvider = nullptr;
    _adUnit.reset();
    _adUnitHandler = nullptr;
    _onVideoPlayerPrepared = nullptr;
}

void AdWindow::AdaptOrientation() {
    if (!_adjustCanvasOrientation) {
        return;
    }
    const Engine::Rect resolution = _resolutionProvider->CurrentResolution();
    // A square screen counts as landscape. At 1080 x 1920 this is true and a landscape layout is
    // swapped; a second show at that size finds _isPortrait already true and leaves the layout
    // alone.
    const bool isPortrait = resolution.Height() > resolution.Width();
    if (isPortrait != _isPortrait) {
        SwapOrientation(isPortrait);
    }
}

// The scaler and the fitters are flipped from their present values, so a second call for the same
// orientation would undo the first. A reference of 1920 x 1080 becomes 1080 x 1920, and a ratio of
// 1.6 becomes 0.625.
void AdWindow::SwapOrientation(bool isPortrait) {
    if (auto* scaler = Object().GetComponent<Engine::CanvasScaler>()) {
        std::swap(scaler->ReferenceResolution.X, scaler->ReferenceResolution.Y);
    }
    for (Engine::AspectFitter* fitter : _orientationRelatedFitters) {
        // A ratio of 0 has no inverse and stays as it is.
        if (fitter && fitter->GetRatio() != 0) {
            fitter->SetRatio(1 / fitter->GetRatio());
        }
    }
    _videoPlayer->SetupVideoRenderTextureForDifferentOrientation(isPortrait);
    _controls->SetupPopupForDifferentOrientation(isPortrait);
    _isPortrait = isPortrait;
}

void AdWindow::OnClose(CloseReason reason) {
    if (!_adUnitHandler) {
        return;
    }
    _commonSettings->LogFormat(LogType::Log, "Torvane.AdWindow.OnClose: reason = {0}", {Engine::EnumName(reason)});
    // The owner releases the window, and with it the handler and the unit, from inside the call.
    const std::shared_ptr<IAdUnitHandler> handler = _adUnitHandler;
    const AdUnit adUnit = *_adUnit;
    handler->OnClose(adUnit, reason);
}

void AdWindow::OnApplicationFocus(bool isFocused) {
    if (_commonSettings) {
        _commonSettings->LogFormat(LogType::Log, "Torvane.AdWindow.OnApplicationFocus: hasFocus = {0}", {isFocused});
    }
    TryPause(!isFocused);
}

void AdWindow::OnApplicationPause(bool isPaused) {
    if (_commonSettings) {
        _commonSettings->LogFormat(LogType::Log, "Torvane.AdWindow.OnApplicationPause: pauseStatus = {0}", {isPaused});
    }
    TryPause(isPaused);
}

// Focus and pause events both end here and the latest one decides; they are not combined.
void AdWindow::TryPause(bool shouldBePaused) {
    if (!_commonSettings) {
        return;
    }
    const bool hasAdUnit = _adUnit.has_value();
    const bool isVideo = hasAdUnit && _adUnit->CreativeType() == "Video";
    _commonSettings->LogFormat(LogType::Log,
                               "Torvane.AdWindow.TryPause: shouldBePaused = {0}, hasAdUnit = {1}, isVideo = {2}",
                               {shouldBePaused, hasAdUnit, isVideo});
    if (!hasAdUnit) {
        return;
    }
    _controls->SetPaused(shouldBePaused);
    // The first frame back can carry the whole time away: thirty seconds in the background would
    // use up the 5-second popup timer in one step.
    if (!shouldBePaused) {
        _controls->SkipNextDeltaTime();
    }
    if (isVideo) {
        _videoPlayer->SetPaused(shouldBePaused);
    }
}

void AdWindow::OnVideoErrorReceived(const std::string& message, bool isTimeoutError) {
    // Logged first, because OnClose may lead to DeInit, which clears _commonSettings.
    _commonSettings->LogFormat(LogType::Error,
                               "Torvane.AdWindow.OnVideoErrorReceived: error = '{0}', isTimeoutError = {1}",
                               {message, isTimeoutError});
    OnClose(isTimeoutError ? CloseReason::Error_VideoTimeout : CloseReason::Error_VideoError);
}

void AdWindow::OnVideoPrepared(const AdVideoPlayer& /*player*/, float preparationSeconds) {
    if (_onVideoPlayerPrepared) {
        _onVideoPlayerPrepared(preparationSeconds);
    }
}

// The end of the video does not close the window. An end card with a sprite goes on the static
// image, which Init switched off for the video; without one the image stays off.
void AdWindow::OnVideoFinished(const AdVideoPlayer& /*player*/) {
    _commonSettings->Log(LogType::Log, "Torvane.AdWindow.TryShowEndCard");
    if (_adUnit->EndCard && _adUnit->EndCard->Sprite) {
        _staticImage->SetSprite(_adUnit->EndCard->Sprite);
        _staticImage->Object().SetActive(true);
    }
}

}  // namespace Torvane
