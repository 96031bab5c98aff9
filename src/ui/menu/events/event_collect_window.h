#pragma once

#include "ui/menu/events/event_window.h"

namespace Engine {
class FigureGraphic;
class Image;
class Text;
}  // namespace Engine

namespace Game {

class IEventCollectItemOnLevel;
class IUIIconLocator;

/// The window of a collect-items event: the items found so far of those the event asks for, and its chest.
///
///     _menuWindowManager->Show<EventCollectWindow>({EventCollectWindow::WindowParams{{event}}});
class EventCollectWindow final : public EventWindow {
public:
    struct WindowParams : EventWindow::WindowParams {};

    void Describe(Fields& fields) override;

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnContinueClick() override;

private:
    /// Played by its template alone.
    Engine::FigureGraphic* _chestAnimation = nullptr;
    Engine::Image* _itemIcon = nullptr;
    Engine::Text* _itemCountText = nullptr;
    std::shared_ptr<IEventCollectItemOnLevel> _collectEvent;

    Inject<IUIIconLocator> _uiIconLocator;
};

}  // namespace Game
