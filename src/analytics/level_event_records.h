#pragma once

#include <string>

#include "analytics/analytics_event_record.h"
#include "engine/data/json.h"

namespace Game {

class AnalyticsGlobalContext;
class AnalyticsLevelContext;
class EventManager;
class IEvent;
class RemoteSettingsManager;
class ResourceManager;
class TimeManager;

/// How a level that was neither won nor lost ended.
enum class ELevelQuitReason { QuitToMenu, CloseApp };

/// What one level record reads when it is built. A record snapshots the level at that moment and never changes.
struct LevelRecordSources {
    AnalyticsGlobalContext& Global;
    AnalyticsLevelContext& Level;
    TimeManager& Timer;
    ResourceManager* Stock = nullptr;         ///< Needed by the won records only.
    const EventManager* Events = nullptr;     ///< Which kinds of event run.
    const IEvent* Event = nullptr;            ///< The running event whose level this is, for the event records.
    RemoteSettingsManager* Remote = nullptr;  ///< The event levels' patch versions.
    ELevelQuitReason Reason = ELevelQuitReason::QuitToMenu;  ///< For the quit records.
};

// Each record snapshots the level when it is made: its name and its properties in order.

struct LevelStartEvent final : AnalyticsEventRecord {
    explicit LevelStartEvent(const LevelRecordSources& sources);
};

struct LevelWonEvent final : AnalyticsEventRecord {
    explicit LevelWonEvent(const LevelRecordSources& sources);
};

struct LevelLosedEvent final : AnalyticsEventRecord {
    explicit LevelLosedEvent(const LevelRecordSources& sources);
};

/// Named after its level, with the level's own custom measurements at the end.
struct LevelCustomWonEvent final : AnalyticsEventRecord {
    LevelCustomWonEvent(const LevelRecordSources& sources, const Engine::Json& customData);
};

struct LevelCustomLosedEvent final : AnalyticsEventRecord {
    LevelCustomLosedEvent(const LevelRecordSources& sources, const Engine::Json& customData);
};

struct LevelQuitEvent final : AnalyticsEventRecord {
    explicit LevelQuitEvent(const LevelRecordSources& sources);
};

struct LevelCustomQuitEvent final : AnalyticsEventRecord {
    LevelCustomQuitEvent(const LevelRecordSources& sources, const Engine::Json& customData);
};

/// The records of a level of a timed event need `Event`; the start, won and quit records also `Remote`.
struct EventLevelStartEvent final : AnalyticsEventRecord {
    explicit EventLevelStartEvent(const LevelRecordSources& sources);
};

struct EventLevelWonEvent final : AnalyticsEventRecord {
    explicit EventLevelWonEvent(const LevelRecordSources& sources);
};

struct EventLevelLosedEvent final : AnalyticsEventRecord {
    explicit EventLevelLosedEvent(const LevelRecordSources& sources);
};

struct EventLevelQuitEvent final : AnalyticsEventRecord {
    explicit EventLevelQuitEvent(const LevelRecordSources& sources);
};

struct ChallengeLevelStartEvent final : AnalyticsEventRecord {
    explicit ChallengeLevelStartEvent(const LevelRecordSources& sources);
};

struct ChallengeLevelWonEvent final : AnalyticsEventRecord {
    explicit ChallengeLevelWonEvent(const LevelRecordSources& sources);
};

struct ChallengeLevelLosedEvent final : AnalyticsEventRecord {
    explicit ChallengeLevelLosedEvent(const LevelRecordSources& sources);
};

struct ChallengeLevelQuitEvent final : AnalyticsEventRecord {
    explicit ChallengeLevelQuitEvent(const LevelRecordSources& sources);
};

}  // namespace Game
