#pragma once

#include "analytics/analytics_event_record.h"
#include "engine/data/date_time.h"

namespace Game {

/// "start_session" {"time", "session_id"}.
class StartSessionEvent final : public AnalyticsEventRecord {
public:
    StartSessionEvent(const Engine::DateTime& dateTime, int sessionId);
};

/// "end_session" {"time", "session_id"}.
class EndSessionEvent final : public AnalyticsEventRecord {
public:
    EndSessionEvent(const Engine::DateTime& dateTime, int sessionId);
};

/// "first_interaction_preload", sent once a device and with no properties at all.
class FirstInteractionPreloadEvent final : public AnalyticsEventRecord {
public:
    FirstInteractionPreloadEvent();
};

}  // namespace Game
