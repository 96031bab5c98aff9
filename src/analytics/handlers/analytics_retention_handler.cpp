/*
 * On the first run stores the date, and on later ones compares it with now and reports the return
 * days not yet marked in the save.
 */
#include "analytics/handlers/analytics_retention_handler.h"

#include <cmath>

#include "analytics/game_analytics.h"
#include "engine/runtime/time.h"
#include "save/save_manager.h"

namespace Game {

void AnalyticsRetentionHandler::Initialize() {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    const Engine::DateTime now = Time::UtcNow();
    if (!save.Has(RetentionHandlerDate.Name)) {
        save.Write(RetentionHandlerDate, now.ToString(DatePattern));
        return;
    }
    const std::optional<int> days = DaysSince(save.Read(RetentionHandlerDate), now);
    // Zero days is still a value, but it reports nothing and so causes no save.
    if (days && ReportReturns(*days)) {
        _saveManager->Save();
    }
}

std::optional<int> AnalyticsRetentionHandler::DaysSince(std::string_view date, Engine::DateTime now) {
    const std::optional<Engine::DateTime> first = Engine::DateTime::TryParseExact(date, DatePattern);
    if (!first) {
        return std::nullopt;
    }
    // Counting starts at midnight: a first run at 23:50 and a return at 00:10 give 1.
    return static_cast<int>(std::floor((now - first->Date()).TotalDays()));
}

bool AnalyticsRetentionHandler::ReportReturns(int days) {
    ISaveStorage& save = _saveManager->GetActiveStorage();
    bool isReported = false;
    if (days == 1 && !save.GetRollingRetentionEvent(1)) {
        save.SetRollingRetentionEvent(1);
        _analyticsGroup->UserReturnedRolling(1);
        isReported = true;
    }
    // The days must stay in ascending order, as the break skips the rest. On day 8, days 1, 3 and
    // 7 are considered.
    for (const int day : ClassicDays) {
        if (day > days) {
            break;
        }
        if (!save.GetRetentionEvent(day)) {
            save.SetRetentionEvent(day);
            _analyticsGroup->UserReturned(day);
            isReported = true;
        }
    }
    return isReported;
}

}  // namespace Game
