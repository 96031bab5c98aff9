#pragma once

#include "core/prelude.h"
#include "engine/container/inject.h"

namespace Game {

class AnalyticsGlobalContext;
class AnalyticsLevelContext;
class CustomLevelAnalytics;
class EventManager;
class GameManager;
class IGameAnalyticsGroup;
class ISaveManager;
class LevelSettingsManager;
class TimeManager;

/// Reports a level that is running, or about to, when the application closes: a challenge, a level with custom
/// measurements of any type, or a common level. The levels of timed events and replays report nothing. The providers
/// are handed the record before any container is disposed; whether it leaves the device before the end is theirs.
class ApplicationLevelContextQuitHandler final : public Service, public IDisposable {
public:
    void Dispose() override;

private:
    void Construct() override;
    void OnQuitting();

    Inject<IGameAnalyticsGroup> _analytics;
    Inject<GameManager> _gameManager;
    Inject<ISaveManager> _saveManager;
    Inject<AnalyticsGlobalContext> _analyticsGlobalContext;
    Inject<AnalyticsLevelContext> _analyticsLevelContext;
    InjectOptional<EventManager> _eventManager;
    Inject<TimeManager> _timeManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    InjectOptional<CustomLevelAnalytics> _customLevelAnalytics;
};

}  // namespace Game
