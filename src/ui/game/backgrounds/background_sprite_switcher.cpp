/*
 * Puts the live-ops picture into a screen's image once there is one. Construction makes a first
 * attempt and then listens for the loaded signal, whose handler makes the same attempt again. Each
 * attempt asks the manager afresh and leaves the screen as it is while the manager or the sprite
 * is missing.
 */
#include "ui/game/backgrounds/background_sprite_switcher.h"

#include <stdexcept>

#include "config/liveops/background_sprite_manager.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/images/image.h"

namespace Game {

const ComponentType<BackgroundSpriteSwitcher> backgroundSpriteSwitcherType;

void BackgroundSpriteSwitcher::Describe(Fields& fields) {
    fields("BackgroundImage", _backgroundImage);
    fields("ScreenType", _screenType);
    fields("DesignerParts", _designerParts);
}

void BackgroundSpriteSwitcher::Construct() {
    // A sprite that is already loaded shows at once, without waiting for a signal.
    Apply();
    if (_signalBus && _backgroundSpriteManager) {
        _signalBus->Subscribe<BackgroundSpriteLoadedSignal>(this, [this] { Apply(); });
    }
}

void BackgroundSpriteSwitcher::Dispose() {
    if (_signalBus && _backgroundSpriteManager) {
        _signalBus->Unsubscribe<BackgroundSpriteLoadedSignal>(this);
    }
}

void BackgroundSpriteSwitcher::Apply() {
    // Checked ahead of the manager, so a wrong screen kind throws even where no live-ops service
    // exists.
    if (_screenType != BackgroundScreenType::Menu && _screenType != BackgroundScreenType::Loading) {
        throw std::out_of_range("BackgroundSpriteSwitcher: no background for the screen " + EnumName(_screenType));
    }
    if (!_backgroundSpriteManager) {
        return;
    }
    const Asset<Sprite> sprite = _screenType == BackgroundScreenType::Menu
                                     ? _backgroundSpriteManager->MenuBackgroundSprite()
                                     : _backgroundSpriteManager->LoadingBackgroundSprite();
    if (!sprite) {
        return;
    }
    _backgroundImage->SetSprite(sprite);
    if (_designerParts) {
        _designerParts->SetActive(false);
    }
    Log::TraceFormat(GameLogTag::UI, "BackgroundSpriteSet: {0}", _screenType);
}

}  // namespace Game
