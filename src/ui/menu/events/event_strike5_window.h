#pragma once

#include <optional>

#include "engine/async/routine.h"
#include "engine/text/text_settings.h"
#include "meta/events/event_type.h"
#include "ui/menu/events/event_window.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Game {

class EventStrike5MapWindow;
class FreeSpaceManager;
class IEventStrikeFive;
class PackManager;
struct LoadingPackSignal;

/// The intro and the result of a strike-five event, in the look of its kind. Its continue makes sure that the pack of
/// the strike level is on the device, downloading it when needed, and then opens the event's map; for a finished
/// event it opens the chest and closes the event.
///
///     _menuWindowManager->Show<EventStrike5Window>({EventStrike5Window::WindowParams{{event}}});
class EventStrike5Window final : public EventWindow {
public:
    struct WindowParams : EventWindow::WindowParams {};

    /// The look of the window for one kind of event.
    struct WindowSkinSettings {
        EEventType EventType = EEventType::StrikeFive;
        Asset<Sprite> BackgroundSprite;
        Asset<Sprite> RewardButtonSprite;
        Asset<Sprite> ExitButtonSprite;
        std::optional<Engine::TextStyle> HeaderFontMaterial;

        bool IsValid() const;
        void Describe(Fields& fields);
    };

    static bool IsWindowSkinSettingsValid(const std::vector<WindowSkinSettings>& settings);

    EventStrike5MapWindow& MapWindow();
    void TryOpenMap();
    void OnPackLoaded(const LoadingPackSignal& signal);
    bool IsWaitingForMap() const { return _waitStrikeCorutine.IsRunning(); }

    void Describe(Fields& fields) override;
    void Dispose() override;

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideComplete() override;
    void SetButtonsState(bool isFinished) override;
    void OnContinueClick() override;

private:
    void SubConstruct();
    void UpdateWindowSkin(bool isHalloween);
    Routine WaitStrikeUntilLoad();
    void ShowMap();
    void PrepareMap();

    Engine::Image* _backgroundImage = nullptr;
    Engine::Image* _rewardButtonSprite = nullptr;
    Engine::Image* _exitButtonSprite = nullptr;
    std::vector<WindowSkinSettings> _windowSkinSettings;

    EventStrike5MapWindow* _mapWindow = nullptr;
    std::shared_ptr<IEventStrikeFive> _strikeEvent;
    RoutineHandle _waitStrikeCorutine;
    /// The player pressed continue while the run's pack was coming down.
    bool _isMapAwaited = false;

    Inject<PackManager> _packManager;
    Inject<FreeSpaceManager> _freeSpaceManager;
    InjectStep _strikeSubConstruct{this, &EventStrike5Window::SubConstruct};
};

}  // namespace Game
