/*
 * Puts the sprite that the background manager holds for one screen kind on an image, at
 * construction and again each time the bus announces a loaded background. Both paths run through
 * `Apply`, which asks the manager afresh, so the signal serves only as a prompt.
 */
#include "ui/framework/widgets/texts/background_sprite_switcher.h"

#include <stdexcept>

#include "config/liveops/background_sprite_manager.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/ui/images/image.h"

namespace Game {

const ComponentType<BackgroundSpriteSwitcher> backgroundSpriteSwitcherType;

void BackgroundSpriteSwitcher::Describe(Fields& fields) {
    fields("_backgroundImage", _backgroundImage);
    fields("_screenType", _screenType);
}

void BackgroundSpriteSwitcher::Construct() {
    Apply();
    // The bus is optional; without it the sprite is applied once, here, and never refreshed.
    if (_signalBus) {
        _signalBus->Subscribe<BackgroundSpriteLoadedSignal>(this, [this] { Apply(); });
    }
}

void BackgroundSpriteSwitcher::Dispose() {
    if (_signalBus) {
        _signalBus->Unsubscribe<BackgroundSpriteLoadedSignal>(this);
    }
}

void BackgroundSpriteSwitcher::Apply() {
    Asset<Sprite> sprite;
    switch (_screenType) {
        case BackgroundScreenType::Menu:
            sprite = _backgroundSpriteManager->MenuBackgroundSprite();
            break;
        case BackgroundScreenType::Loading:
            sprite = _backgroundSpriteManager->LoadingBackgroundSprite();
            break;
        default:
            throw std::out_of_range("BackgroundSpriteSwitcher: no background for the screen " + EnumName(_screenType));
    }
    // With no sprite yet, the image keeps what it shows, and a later signal tries again.
    if (sprite) {
        _backgroundImage->SetSprite(sprite);
        Log::TraceFormat(GameLogTag::UI, "BackgroundSpriteSet: {0}", _screenType);
    }
}

}  // namespace Game
