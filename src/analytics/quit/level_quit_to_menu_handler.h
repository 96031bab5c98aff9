#pragma once

#include "core/prelude.h"
#include "engine/container/inject.h"

namespace Game {

class AnalyticsGlobalContext;
class AnalyticsLevelContext;
class CustomLevelAnalytics;
class EventManager;
class IGameAnalyticsGroup;
class ISaveManager;
class RemoteSettingsManager;
class TimeManager;
struct GameStateChangedSignal;

/// Reports a level that the player leaves for the menu during play with the quit record of its kind: challenge,
/// custom, common, or the level of a running timed event. A return to the menu from anywhere but play, such as after
/// a win, reports nothing.
class LevelQuitToMenuHandler final : public Service, public IDisposable {
public:
    void Dispose() override;

private:
    void Construct() override;
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    Inject<AnalyticsGlobalContext> _analyticsGlobalContext;
    Inject<AnalyticsLevelContext> _analyticsLevelContext;
    Inject<IGameAnalyticsGroup> _gameAnalytics;
    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    InjectOptional<EventManager> _eventManager;
    Inject<TimeManager> _timeManager;
    Inject<RemoteSettingsManager> _remoteSettingsManager;
    InjectOptional<CustomLevelAnalytics> _customLevelAnalytics;
};

}  // namespace Game
