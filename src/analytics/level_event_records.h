#pragma once

#include <string>

#include "engine/data/json.h"

namespace Game {

class AnalyticsGlobalContext;
class AnalyticsLevelContext;
class EventManager;
class ResourceManager;
class TimeManager;

/// What one level record reads when it is built. A record snapshots the level at that moment and never changes.
struct LevelRecordSources {
    AnalyticsGlobalContext& Global;
    AnalyticsLevelContext& Level;
    TimeManager& Timer;
    ResourceManager* Stock = nullptr;      ///< Needed by the won records only.
    const EventManager* Events = nullptr;  ///< Which kinds of event run.
};

/// An event of a level: its name and its properties in order.
struct LevelEventRecord {
    std::string EventName;
    Engine::Json EventProperties = Engine::Json::Object();
};

struct LevelStartEvent : LevelEventRecord {
    explicit LevelStartEvent(const LevelRecordSources& sources);
};

struct LevelWonEvent : LevelEventRecord {
    explicit LevelWonEvent(const LevelRecordSources& sources);
};

struct LevelLosedEvent : LevelEventRecord {
    explicit LevelLosedEvent(const LevelRecordSources& sources);
};

/// Named after its level, with the level's own custom measurements at the end.
struct LevelCustomWonEvent : LevelEventRecord {
    LevelCustomWonEvent(const LevelRecordSources& sources, const Engine::Json& customData);
};

struct LevelCustomLosedEvent : LevelEventRecord {
    LevelCustomLosedEvent(const LevelRecordSources& sources, const Engine::Json& customData);
};

struct ChallengeLevelStartEvent : LevelEventRecord {
    explicit ChallengeLevelStartEvent(const LevelRecordSources& sources);
};

struct ChallengeLevelWonEvent : LevelEventRecord {
    explicit ChallengeLevelWonEvent(const LevelRecordSources& sources);
};

struct ChallengeLevelLosedEvent : LevelEventRecord {
    explicit ChallengeLevelLosedEvent(const LevelRecordSources& sources);
};

}  // namespace Game
