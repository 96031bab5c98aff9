#pragma once

#include "core/prelude.h"
#include "level/vocabulary/level_enums.h"
#include "ui/level/canvas/hud_panel_slide.h"

namespace Engine {
class Text;
}

namespace Game {

class ISaveManager;

/// The small HUD panel with the number of the level being played. It slides out and in with the other HUD panels.
class ServicePanel final : public Component, public IInitializable, public IDisposable {
public:
    /// The number that the player knows the level by; -1 for a random replay, which shows none.
    static int GetCurrentLevelNumber(ELevelType type, int savedCurrentLevel);

    void SetVisibility(bool isVisible, bool animated);
    bool IsVisible() const { return _slide.IsVisible(); }

    void Describe(Fields& fields) override;
    void Construct() override;
    void Initialize() override;
    void Dispose() override {}

private:
    Engine::Text* _levelText = nullptr;
    HudPanelSlide _slide;

    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
