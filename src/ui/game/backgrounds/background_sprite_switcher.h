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
/// What moves in the designer's picture, in its own places, goes when another picture takes its place. Before the
/// live-ops service is there, as on the first loading screen, the designer's image stays.
///
///     BackgroundSpriteSwitcher: {BackgroundImage: ., ScreenType: Menu, DesignerParts: Life}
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
    /// Drawn for the designer's picture only; may be absent.
    SceneObject* _designerParts = nullptr;

    InjectOptional<SignalBus> _signalBus;
    InjectOptional<BackgroundSpriteManager> _backgroundSpriteManager;
};

}  // namespace Game
