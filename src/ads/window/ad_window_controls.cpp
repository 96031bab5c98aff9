/*
 * Turns time, clicks and the back key into what the viewer sees and into calls on the show's
 * handler. Init takes the close delay from the handler, which may leave it empty until the video's
 * length is known; OnUpdate then runs each frame's time through the countdown, the close button
 * and the popup. The close timer and the popup timer each pair a running value with its starting
 * delay. A null _adUnitHandler means no show, and updates, closing and opening the ad then do
 * nothing.
 */
#include "ads/window/ad_window_controls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/common/ad_common_settings.h"
#include "ads/common/ad_unit.h"
#include "ads/common/i_ad_unit_handler.h"
#include "ads/common/localization_manager.h"
#include "ads/common/validate_helper.h"
#include "ads/window/ad_video_player.h"
#include "ads/window/ad_window_popup.h"
#include "engine/data/fields.h"
#include "engine/input/input.h"
#include "engine/runtime/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/images/image.h"

namespace Torvane {

namespace {

const Engine::ComponentType<AdWindowControls> adWindowControlsType;

void SetShown(Engine::Component* component, bool isShown) {
    if (component) {
        component->Object().SetActive(isShown);
    }
}

}  // namespace

void AdWindowControls::Describe(Engine::Fields& fields) {
    fields("CloseAdButton", _closeAdButton);
    fields("ConsumeAdButton", _consumeAdButton);
    fields("DisableSoundButton", _disableSoundButton);
    fields("EnableSoundButton", _enableSoundButton);
    fields("ProgressImage", _progressImage);
    fields("ProgressText", _progressText);
    fields("AdVideoPlayer", _adVideoPlayer);
    fields("LandscapeAdPopup", _landscaleAdPopup);
    fields("PortraitAdPopup", _portraitAdPopup);
    fields("AdPopup", _adPopup);
}

// These subscriptions belong to the component and not to one show, so OnClose and OpenAdUrl test
// for a handler themselves.
void AdWindowControls::OnCreate() {
    if (_closeAdButton) {
        _closeAdButton->OnClick.Add(this, &AdWindowControls::OnClose);
    }
    // With a popup for each orientation the popup's button opens the ad, and a click elsewhere on the ad as well.
    const bool hasPopups = _landscaleAdPopup && _portraitAdPopup;
    if (hasPopups) {
        _landscaleAdPopup->SubscribeButton([this] { OpenAdUrl(); });
        _portraitAdPopup->SubscribeButton([this] { OpenAdUrl(); });
    }
    if (_consumeAdButton) {
        _consumeAdButton->OnClick.Add(this, hasPopups ? &AdWindowControls::OnAdClick : &AdWindowControls::OpenAdUrl);
    }
    if (_disableSoundButton) {
        _disableSoundButton->OnClick.Add(this, [this] { ChangeVideoSound(false); });
    }
    if (_enableSoundButton) {
        _enableSoundButton->OnClick.Add(this, [this] { ChangeVideoSound(true); });
    }
}

bool AdWindowControls::Validate(const AdCommonSettings& settings) const {
    const std::string& context = Object().GetName();
    bool isValid = ValidateHelper::ValidateReference(context, settings, _adVideoPlayer, "_adVideoPlayer");
    // The player is asked only if it exists. The later checks go on after a failure, so that each
    // missing reference is logged.
    isValid = isValid && _adVideoPlayer->Validate(settings);
    const bool hasPopup = ValidateHelper::ValidateReference(context, settings, _adPopup, "_adPopup");
    isValid &= hasPopup && _adPopup->Validate(settings);
    isValid &= ValidateHelper::ValidateReference(context, settings, _closeAdButton, "_closeAdButton");
    isValid &= ValidateHelper::ValidateReference(context, settings, _consumeAdButton, "_consumeAdButton");
    isValid &= ValidateHelper::ValidateReference(context, settings, _disableSoundButton, "_disableSoundButton");
    isValid &= ValidateHelper::ValidateReference(context, settings, _enableSoundButton, "_enableSoundButton");
    isValid &= ValidateHelper::ValidateReference(context, settings, _progressImage, "_progressImage");
    isValid &= ValidateHelper::ValidateReference(context, settings, _progressText, "_progressText");
    return isValid;
}

void AdWindowControls::Init(const AdCommonSettings& commonSettings, const AdUnit& adUnit,
                            std::shared_ptr<IAdUnitHandler> adUnitHandler, LocalizationManager& localizationManager) {
    // The unit is kept by address and must stay in place until DeInit; the handler must not be
    // null.
    _commonSettings = &commonSettings;
    _adUnit = &adUnit;
    _adUnitHandler = std::move(adUnitHandler);
    // An empty delay differs from a delay of 0: empty leaves the countdown and the close button
    // idle until a video reports its length, while 0 shows the button on the first unpaused
    // update.
    _closeAdButtonShowDelay = _adUnitHandler->GetCloseAdButtonShowTimer(adUnit);
    _closeAdButtonShowTimer = _closeAdButtonShowDelay.value_or(0);
    _isClosableByBackButton = _adUnitHandler->IsClosableByBackButton(adUnit);
    _popupShowTimer = 0;
    _popupShowDelay = 0;
    _lastProgress = 0;
    _adVideoPlayer->OnPrepared.Add(this, &AdWindowControls::OnVideoPlayerPrepared);
    // A picture needs no preparation, so its popup timer starts here; a video's starts once it is
    // ready.
    if (adUnit.StaticAd) {
        StartPopupTimer();
    }
    _adPopup->Init(adUnit.AppMetadata,
                   localizationManager.GetLocalizedValueByKey(LocalizationManager::LocaleKeys::CallToAction));
    // The order matters: ResetView sets whether the sound buttons are in use, and ChangeVideoSound
    // reads that. For a video the first call shows both buttons and the second hides one of them.
    ResetView(adUnit.VideoAd.has_value());
    ChangeVideoSound(true);
}

void AdWindowControls::ResetView(bool hasVideo) {
    SetShown(_closeAdButton, false);
    _progressImage->SetFillAmount(0);
    SetShown(_progressImage, true);
    _progressText->SetText("");
    SetShown(_progressText, true);
    _isSoundButtonAvailable = hasVideo;
    SetShown(_disableSoundButton, hasVideo);
    SetShown(_enableSoundButton, hasVideo);
    _adPopup->Hide();
}

void AdWindowControls::SetupPopupForDifferentOrientation(bool isPortrait) {
    for (AdWindowPopup* popup : {_landscaleAdPopup, _portraitAdPopup}) {
        if (popup) {
            popup->Hide();
        }
    }
    _adPopup = isPortrait ? _portraitAdPopup : _landscaleAdPopup;
}

void AdWindowControls::DeInit() {
    _commonSettings = nullptr;
    _adUnit = nullptr;
    _adUnitHandler = nullptr;
    _closeAdButtonShowDelay.reset();
    _closeAdButtonShowTimer = 0;
    _popupShowTimer = 0;
    _popupShowDelay = 0;
    _lastProgress = 0;
    if (_adVideoPlayer) {
        _adVideoPlayer->OnPrepared.Remove(this, &AdWindowControls::OnVideoPlayerPrepared);
    }
}

void AdWindowControls::OnUpdate() {
    if (!_adUnitHandler) {
        return;
    }
    // The frame's time comes first, as the close button and the popup use it. The back key comes
    // last, because its call can lead to DeInit, which clears the handler and the unit.
    UpdatePauseAwareUnscaledDeltaTime();
    UpdateCountdown();
    UpdateCloseAdButton();
    UpdatePopup();
    UpdateBackKey();
}

void AdWindowControls::UpdatePauseAwareUnscaledDeltaTime() {
    if (!_shouldSkipNextDeltaTime) {
        _pauseAwareUnscaledDeltaTime = Engine::Time::UnscaledDelta();
        return;
    }
    _commonSettings->LogFormat(
        LogType::Log,
        "Torvane.AdWindowControls.UpdatePauseAwareUnscaledDeltaTime: skip frame {0} (unscaledDeltaTime = {1})",
        {Engine::Time::Frame(), Engine::Time::UnscaledDelta()});
    // One frame counts as zero and the flag clears itself, so one request drops one frame.
    _pauseAwareUnscaledDeltaTime = 0;
    _shouldSkipNextDeltaTime = false;
}

void AdWindowControls::UpdateCountdown() {
    if (!_closeAdButtonShowDelay) {
        return;
    }
    // Works in whole seconds and redraws only when the number changes. With a delay of 5 the first
    // update writes "5" with a fill of 0; at 4.98 it writes "4" with (5 - 4) / 5 = 0.2; below 1 it
    // writes "0" and the ring is full.
    const int progress = static_cast<int>(std::floor(_closeAdButtonShowTimer));
    if (progress == _lastProgress) {
        return;
    }
    _lastProgress = progress;
    _progressText->SetText(std::to_string(progress));
    const float delay = *_closeAdButtonShowDelay;
    _progressImage->SetFillAmount(delay > 0 ? (delay - static_cast<float>(progress)) / delay : 1);
}

void AdWindowControls::UpdateCloseAdButton() {
    if (_isPaused || !_closeAdButtonShowDelay) {
        return;
    }
    // The timer stops falling once it reaches 0 or less; from then on each unpaused update shows
    // the button and hides the ring and the number.
    if (_closeAdButtonShowTimer > 0) {
        _closeAdButtonShowTimer -= _pauseAwareUnscaledDeltaTime;
    }
    if (_closeAdButtonShowTimer <= 0) {
        SetShown(_closeAdButton, true);
        SetShown(_progressImage, false);
        SetShown(_progressText, false);
    }
}

void AdWindowControls::UpdatePopup() {
    // Both values are above 0 only while a popup is due, so one start of the timer shows it at
    // most once.
    if (_popupShowDelay <= 0 || _popupShowTimer <= 0) {
        return;
    }
    _popupShowTimer -= _pauseAwareUnscaledDeltaTime;
    if (_popupShowTimer <= 0 && _adPopup && !_adPopup->IsShowing()) {
        _adPopup->Show();
    }
}

void AdWindowControls::UpdateBackKey() {
    // The countdown is not consulted here: where the handler allows it, this key ends the ad at
    // any moment, with Cancelled and not the Completed of the close button.
    if (_isClosableByBackButton && Engine::Input::WasPressed(Engine::Key::Escape)) {
        // The owner takes the window down inside the call, so the handler and the unit are kept for its length.
        const std::shared_ptr<IAdUnitHandler> handler = _adUnitHandler;
        const AdUnit adUnit = *_adUnit;
        handler->OnClose(adUnit, CloseReason::Cancelled);
    }
}

void AdWindowControls::OnClose() {
    if (!_adUnitHandler) {
        return;
    }
    // Local copies, as for the back key, keep both alive if DeInit runs inside the call.
    const std::shared_ptr<IAdUnitHandler> handler = _adUnitHandler;
    const AdUnit adUnit = *_adUnit;
    handler->OnClose(adUnit, CloseReason::Completed);
}

void AdWindowControls::OpenAdUrl() {
    if (_adUnitHandler) {
        const std::shared_ptr<IAdUnitHandler> handler = _adUnitHandler;
        handler->OpenAdUrl(*_adUnit);
    }
}

void AdWindowControls::OnAdClick() {
    OpenAdUrl();
}

void AdWindowControls::ChangeVideoSound(bool isEnabled) {
    if (!_isSoundButtonAvailable) {
        return;
    }
    _commonSettings->LogFormat(LogType::Log, "Torvane.AdWindowControls.ChangeVideoSound: isEnabled = '{0}'",
                               {isEnabled});
    _adVideoPlayer->SetDirectAudioMute(0, !isEnabled);
    // The button on show is the one for the change still possible: with the sound on, the one that
    // turns it off.
    SetShown(_disableSoundButton, isEnabled);
    SetShown(_enableSoundButton, !isEnabled);
}

void AdWindowControls::OnVideoPlayerPrepared(const AdVideoPlayer& player, float /*preparationSeconds*/) {
    SetupCloseAdButtonShowDelay(player.GetLength());
    // A popup timer still running is left alone, so a repeated ready event does not push the popup
    // back.
    if (_popupShowTimer <= 0) {
        StartPopupTimer();
    }
}

void AdWindowControls::SetupCloseAdButtonShowDelay(double videoLengthSeconds) {
    // A countdown still running is kept; the video's length counts when there is no delay or the
    // delay has run out.
    if (_closeAdButtonShowDelay && _closeAdButtonShowTimer > 0) {
        return;
    }
    const float loadingDelay = _adUnitHandler->GetLoadingDelay(*_adUnit);
    // A video of 30.5 seconds with a loading delay of 2 gives 28.5, then 28 whole seconds. A
    // length of 1 with a delay of 3 would give -2, so it is held at 0 and the close button appears
    // on the next unpaused update.
    const double actualLength = std::max(videoLengthSeconds - loadingDelay, 0.0);
    _commonSettings->LogFormat(
        LogType::Log,
        "Torvane.AdWindowControls.SetupCloseAdButtonShowDelay: length = {0}, loadingDelay = {1}, actualLength = {2}",
        {videoLengthSeconds, loadingDelay, actualLength});
    const auto wholeSeconds = static_cast<float>(std::floor(actualLength));
    _closeAdButtonShowDelay = wholeSeconds;
    _closeAdButtonShowTimer = wholeSeconds;
}

// UpdatePopup needs both values above 0, so they are set together.
void AdWindowControls::StartPopupTimer() {
    _popupShowTimer = DefaultPopupTimer;
    _popupShowDelay = DefaultPopupTimer;
}

}  // namespace Torvane
