#pragma once

#include "core/prelude.h"
#include "level/vocabulary/level_enums.h"
#include "ui/level/canvas/hud_panel_slide.h"

namespace Engine {
class Text;
}

namespace Game {

class EventManager;
class ISaveManager;

/// The small HUD panel with the number of the level being played. It slides out and in with the other HUD panels.
class ServicePanel final : public Component, public IInitializable, public IDisposable {
public:
    /// The number that the player knows the level by; -1 for a random replay, which shows none. An event's level is
    /// numbered by its place in the event's run, from the event's level index when one of its kind runs.
    static int GetCurrentLevelNumber(ELevelType type, int savedCurrentLevel, std::optional<int> eventLevelIndex);

    void SetVisibility(bool isVisible, bool animated);
    bool IsVisible() const { return _slide.IsVisible(); }

    void Describe(Fields& fields) override;
    void Construct() override;
    void Initialize() override;
    void Dispose() override {}

private:
    std::optional<int> FindEventLevelIndex(ELevelType type) const;

    Engine::Text* _levelText = nullptr;
    HudPanelSlide _slide;

    Inject<EventManager> _eventManager;
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
