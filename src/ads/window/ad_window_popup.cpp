/*
 * Fills the card of an advertised app and switches it on and off, with an optional animation for
 * the way in and out. The scene object's own active flag is the one record of whether the card
 * shows. Init has to run before Show or Hide, because it also prepares the animation.
 */
#include "ads/window/ad_window_popup.h"

#include <utility>

#include "ads/common/ad_unit.h"
#include "ads/common/validate_helper.h"
#include "ads/window/ad_window_popup_animation.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/images/image.h"

namespace Torvane {

namespace {

const Engine::ComponentType<AdWindowPopup> adWindowPopupType;

}  // namespace

void AdWindowPopup::Describe(Engine::Fields& fields) {
    fields("PopupButton", _popupButton);
    fields("GameIcon", _gameIcon);
    fields("GameTitleText", _gameTittleText);
    fields("GameDescriptionText", _gameDescriptionText);
    fields("CallToActionButtonText", _callToActionButtonText);
    fields("AdPopupAnimation", _adPopupAnimation);
}

void AdWindowPopup::Init(const AppMetadata& appMetadata, const std::string& callToActionText) {
    _gameIcon->SetSprite(appMetadata.AppIcon);
    // An app without an icon gets its image object switched off instead of an empty picture.
    _gameIcon->Object().SetActive(static_cast<bool>(appMetadata.AppIcon));
    _gameTittleText->SetText(appMetadata.AppTitle);
    _gameDescriptionText->SetText(appMetadata.AppDescription);
    if (_adPopupAnimation) {
        _adPopupAnimation->Init();
    }
    _callToActionButtonText->SetText(callToActionText);
}

void AdWindowPopup::Show() {
    Object().SetActive(true);
    if (_adPopupAnimation) {
        _adPopupAnimation->Show();
    }
}

void AdWindowPopup::Hide() {
    // One that is out of sight already has nothing to slide away.
    if (!_adPopupAnimation || !IsShowing()) {
        Object().SetActive(false);
        return;
    }
    // The object stays active until the animation calls back, so IsShowing still answers true
    // during the slide. The callback holds a plain `this`, so the popup must still exist when the
    // slide ends.
    _adPopupAnimation->Hide([this] { Object().SetActive(false); });
}

bool AdWindowPopup::IsShowing() const {
    return Object().IsActiveSelf();
}

void AdWindowPopup::SubscribeButton(std::function<void()> action) {
    if (_popupButton) {
        // The action is called without a check, and an empty std::function throws when called, so
        // pass a real one.
        _popupButton->OnClick.Add(this, [action = std::move(action)] { action(); });
    }
}

// The animation is not checked, because Init, Show and Hide all work without one.
bool AdWindowPopup::Validate(const AdCommonSettings& commonSettings) const {
    const std::string& context = Object().GetName();
    // Each is checked, so that every missing one is logged.
    bool isValid = ValidateHelper::ValidateReference(context, commonSettings, _popupButton, "_popupButton");
    isValid &= ValidateHelper::ValidateReference(context, commonSettings, _gameIcon, "_gameIcon");
    isValid &= ValidateHelper::ValidateReference(context, commonSettings, _gameTittleText, "_gameTittleText");
    isValid &= ValidateHelper::ValidateReference(context, commonSettings, _gameDescriptionText, "_gameDescriptionText");
    isValid &=
        ValidateHelper::ValidateReference(context, commonSettings, _callToActionButtonText, "_callToActionButtonText");
    return isValid;
}

}  // namespace Torvane
