#pragma once

#include <memory>
#include <set>
#include <string>

#include "core/prelude.h"
#include "engine/async/routine.h"

namespace Game {

class AsyncManager;
class ChestManager;
class EventManager;
class IEvent;
class IGameAnalyticsGroup;
class ISaveManager;
class MenuTutorialManager;
class MenuWindowManager;
class NetworkTimeManager;
class WindowManager;
struct EventUpdatedSignal;
struct NetworkTimeReloadedSignal;

/// The visible life of the events in the menu: it activates an offered event, ends those whose time or goal is over,
/// reports them to analytics and the achievements, and opens their windows. It lives with the menu scene, and
/// activates at most one event in its life, so a second offered event waits for the next visit to the menu.
class EventLifecycleHandler final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    /// One pass over the current events; with `excludeActivate` it activates none.
    void CurrentEventLifecycle(bool excludeActivate);
    void ActivateEvent(const std::shared_ptr<IEvent>& event);
    /// The window of the event's kind: its start, its progress or its result.
    void ShowEventWindow(const std::shared_ptr<IEvent>& event);

    bool HasActivated() const { return _isEventActivated; }

private:
    void OnTimeReload(const NetworkTimeReloadedSignal& signal);
    void OnEventUpdated(const EventUpdatedSignal& signal);
    bool IsOver(const IEvent& event) const;
    void EndEvent(const std::shared_ptr<IEvent>& event);
    /// A window the lifecycle opens by itself waits while a menu tip shows or is queued: under the tip's shade it
    /// would take no tap. It waits for a story dialogue too, whose lines would run over it of other things.
    void ShowEventWindowAfterTips(const std::shared_ptr<IEvent>& event);
    Engine::Routine ShowEventWindowWhenTipsEnd(std::shared_ptr<IEvent> event);
    bool IsStoryTelling() const;

    bool _isEventActivated = false;
    /// The clock had no trusted time at the start; the first pass that may activate waits for it.
    bool _isWaitingForTime = false;
    /// The events whose windows wait for the menu tips.
    std::set<std::string> _waitingWindows;

    Inject<SignalBus> _signalBus;
    Inject<AsyncManager> _asyncManager;
    Inject<MenuTutorialManager> _menuTutorialManager;
    Inject<EventManager> _eventManager;
    Inject<ChestManager> _chestManager;
    Inject<NetworkTimeManager> _networkTimeManager;
    Inject<ISaveManager> _saveManager;
    Inject<IGameAnalyticsGroup> _gameAnalytics;
    InjectOptional<MenuWindowManager> _menuWindowManager;
    InjectOptional<WindowManager> _windowManager;
};

}  // namespace Game
