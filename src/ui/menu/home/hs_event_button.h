#pragma once

#include <memory>

#include "engine/async/routine.h"
#include "engine/container/pool.h"
#include "engine/data/date_time.h"
#include "meta/events/event_type.h"
#include "ui/menu/home/home_screen_button.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

class EventLifecycleHandler;
class IEvent;
class IEventStrikeFive;
class LocalizationSystem;
class NetworkTimeManager;
class PackManager;

/// One running timed event in the side scroll of the home screen: the event's icon, and its countdown until it is
/// over, then "Claim". A tap opens the event's window. Taken from its pool for one event and given back when the
/// scroll is rebuilt.
///
///     _eventButtonPool->Spawn(event, content);
class HSEventButton final : public HomeScreenButton {
public:
    using Pool = Engine::Pool<HSEventButton, std::shared_ptr<IEvent>, SceneObject*>;

    /// The icon of one kind of event.
    struct IconSettings {
        EEventType EventType = EEventType::CollectItemOnLevel;
        Asset<Sprite> Icon;

        bool IsValid() const { return static_cast<bool>(Icon); }
        void Describe(Fields& fields);
    };

    /// Events whose id begins so are shown as the seasonal event, whatever kind they report.
    static constexpr std::string_view SeasonalIdPrefix = "halloween_";

    void Reinitialize(std::shared_ptr<IEvent> event, SceneObject* parent);
    void Despawned();
    void OnSpawn(std::shared_ptr<IEvent> event, SceneObject* parent) { Reinitialize(std::move(event), parent); }
    void OnDespawn() { Despawned(); }

    const std::shared_ptr<IEvent>& CurrentEvent() const { return _currentEvent; }
    const std::vector<IconSettings>& GetIconSettings() const { return _iconSettings; }
    void SetIcon(EEventType type);
    /// Every record has its icon, and there is at least one.
    static bool IsIconSettingsValid(const std::vector<IconSettings>& settings);

    void Describe(Fields& fields) override;
    void OnUpdate() override;

protected:
    void OnButtonClick() override;

private:
    Routine LoadStrike5Event(std::shared_ptr<IEvent> event);
    void OpenWindow();
    DateTime Now() const;

    Engine::Image* _backgroundImage = nullptr;
    Engine::Text* _timerText = nullptr;
    std::vector<IconSettings> _iconSettings;

    std::shared_ptr<IEvent> _currentEvent;
    bool _isTimerTicking = false;

    Inject<LocalizationSystem> _localizationSystem;
    InjectOptional<NetworkTimeManager> _networkTimeManager;
    Inject<PackManager> _packManager;
    Inject<EventLifecycleHandler> _eventLifecycleHandler;
};

}  // namespace Game
