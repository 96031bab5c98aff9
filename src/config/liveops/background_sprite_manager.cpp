/*
 * Waits for the live-ops client to start successfully, then goes through its background documents
 * and requests sprites for the loading screen and the menu. A sprite that arrives is kept, its
 * screen is marked as loaded and a signal is fired. The marks last until disposal, so a repeated
 * start does not request a screen that already has its sprite.
 */
#include "config/liveops/background_sprite_manager.h"

#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"

namespace Game {

void BackgroundSpriteManager::Initialize() {
    _signalBus->Subscribe(this, &BackgroundSpriteManager::OnBalancyInitialized);
}

void BackgroundSpriteManager::Dispose() {
    _isLoadingBackgroundLoaded = false;
    _isMenuBackgroundLoaded = false;
    _signalBus->UnsubscribeAll(this);
}

void BackgroundSpriteManager::OnBalancyInitialized(const BalancyInitializedSignal& signal) {
    if (!signal.Response.Success) {
        return;
    }
    for (const Json& background : _client->GetDocuments("Backgrounds").Items()) {
        const auto screenType = static_cast<BackgroundScreenType>(background["ScreenType"].AsInt());
        // Other types, None among them, are not loaded, which lets Load treat whatever is not
        // Loading as the menu.
        const bool isWanted = (screenType == BackgroundScreenType::Loading && !_isLoadingBackgroundLoaded) ||
                              (screenType == BackgroundScreenType::Menu && !_isMenuBackgroundLoaded);
        if (isWanted) {
            Load(background, screenType);
        }
    }
}

void BackgroundSpriteManager::Load(const Json& background, BackgroundScreenType screenType) {
    _client->LoadSprite(this, background["Image"], [this, background, screenType](Asset<Sprite> sprite) {
        // A failed download leaves the mark unset, so the next successful start signal requests
        // the sprite again.
        if (!sprite) {
            return;
        }
        if (screenType == BackgroundScreenType::Loading) {
            _loadingBackgroundSprite = std::move(sprite);
            _isLoadingBackgroundLoaded = true;
        } else {
            _menuBackgroundSprite = std::move(sprite);
            _isMenuBackgroundLoaded = true;
        }
        // Fired after the sprite is stored, so that a listener can read it through the getter at
        // once.
        _signalBus->Fire(BackgroundSpriteLoadedSignal{});
        Log::Trace(GameLogTag::Balancy, "LoadSprite, Background: " + background["unnyId"].AsString() +
                                            ", Image: " + background["Image"]["id"].AsString() + ", " +
                                            Format("ScreenType: {0}", EnumName(screenType)));
    });
}

}  // namespace Game
