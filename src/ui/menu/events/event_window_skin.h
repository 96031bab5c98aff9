#pragma once

#include <memory>
#include <string>

#include "core/prelude.h"

namespace Engine {
class FigureGraphic;
class Image;
class Text;
}  // namespace Engine

namespace Game {

class ChestManager;
class EventChestSet;
class IEvent;
class IUIIconLocator;
class LocalizationSystem;
class NetworkTimeManager;

/// An event's banner: the event's pictures, the time left, the chest, resting or ready to open once the event is won,
/// the chest's rewards on a panel, and the items found so far of a collect event. The event windows carry it for its
/// pictures and its chest; the time, the items, the character and the chest's panel are there where its template
/// has them.
class EventWindowSkin final : public Component {
public:
    void Show(std::shared_ptr<IEvent> event);
    void Hide();
    bool IsShowing() const { return _isShowing; }
    /// The time left as its parts: days (from one day on), hours, minutes and seconds.
    std::string FormatTimeLeft() const;

    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    void SetTimer();
    void UpdateAnimation();
    std::string BuildTimePart(const std::string& key, int64_t value) const;
    void ShowItemCount();

    Engine::Text* _timerText = nullptr;
    Engine::Image* _eventImage = nullptr;
    Engine::Image* _characterImage = nullptr;
    Engine::Image* _itemImage = nullptr;
    Engine::Text* _itemCount = nullptr;
    Engine::FigureGraphic* _chestAnimation = nullptr;
    EventChestSet* _eventChestSet = nullptr;

    bool _isShowing = false;
    std::shared_ptr<IEvent> _currentEvent;

    InjectOptional<NetworkTimeManager> _networkTimeManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<ChestManager> _chestManager;
    Inject<IUIIconLocator> _uiIconLocator;
};

}  // namespace Game
