#pragma once

#include "config/liveops/background_screen_type.h"
#include "core/prelude.h"
#include "engine/container/injectable.h"

namespace Engine {
class Image;
}

namespace Game {

class BackgroundSpriteManager;

/// Shows the live-ops service's background on a loading or menu screen, and the designer's image until one arrives.
class BackgroundSpriteSwitcher final : public Component, public IDisposable {
public:
    void Describe(Fields& fields) override;
    void Dispose() override;

private:
    void Construct() override;
    /// Throws `std::out_of_range` for a screen kind without a background.
    void Apply();

    Engine::Image* _backgroundImage = nullptr;
    BackgroundScreenType _screenType = BackgroundScreenType::Menu;

    InjectOptional<SignalBus> _signalBus;
    Inject<BackgroundSpriteManager> _backgroundSpriteManager;
};

}  // namespace Game
