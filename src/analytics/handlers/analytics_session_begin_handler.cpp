/*
 * Runs one routine per launch that closes the previous session, waits for network time, then
 * numbers and reports the new session, followed by any planned notifications.
 */
#include "analytics/handlers/analytics_session_begin_handler.h"

#include "analytics/game_analytics.h"
#include "analytics/session_events.h"
#include "content/network/network_time_manager.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/waits.h"
#include "save/save_manager.h"

namespace Game {

namespace {

/// What the save holds before the first run stored a number.
constexpr int NoSession = -1;

}  // namespace

void AnalyticsSessionBeginHandler::Initialize() {
    _asyncManager->StartRoutine(ReportSession().EndsWith(this));
}

Engine::Routine AnalyticsSessionBeginHandler::ReportSession() {
    const int previous = _saveManager->GetActiveStorage().GetSessionNumber(NoSession);
    // The first run, session 0, has no end: its number is only known to have ended when session 2 starts.
    if (previous >= 1) {
        // Needs no network time, since the exit time comes from the save, where
        // ApplicationQuitHandler put it.
        ReportEnd(ClockOrigin().AddSeconds(_saveManager->GetActiveStorage().GetLastExitTime()), previous);
    }
    co_await Until{[this] { return _networkTimeManager->IsTrustedTime(); }};

    // The storage is fetched anew after the wait instead of being held across it.
    ISaveStorage& save = _saveManager->GetActiveStorage();
    // Nothing stored gives -1 and so session 0, and a stored 4 gives 5. The max turns any lower
    // number into 0 as well.
    const int current = std::max(previous, NoSession) + 1;
    save.SetSessionNumber(current);
    ReportStart(ClockOrigin().AddSeconds(_networkTimeManager->GetTotalSeconds()), current);

    const std::string planned = save.GetPlannedNotifications();
    if (!planned.empty()) {
        _analyticsGroup->PushNotificationPlanned(planned);
        // Cleared after the report, so the next launch does not send the same notifications again.
        save.SetPlannedNotifications("");
    }
}

void AnalyticsSessionBeginHandler::ReportEnd(Engine::DateTime exitTime, int sessionNumber) {
    Log::TraceFormat(GameLogTag::Analytics, "Session {0} ended at {1}", sessionNumber, exitTime);
    _analyticsGroup->EndSession(EndSessionEvent(exitTime, sessionNumber));
}

void AnalyticsSessionBeginHandler::ReportStart(Engine::DateTime startTime, int sessionNumber) {
    Log::TraceFormat(GameLogTag::Analytics, "Session {0} started at {1}", sessionNumber, startTime);
    _analyticsGroup->StartSession(StartSessionEvent(startTime, sessionNumber));
}

}  // namespace Game
