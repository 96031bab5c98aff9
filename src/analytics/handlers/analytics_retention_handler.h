#pragma once

#include "core/prelude.h"
#include "engine/data/date_time.h"
#include "save/storage/save_key.h"

namespace Game {

class IGameAnalyticsGroup;
class ISaveManager;

/// The day of the first run, "MM/dd/yyyy" in UTC.
inline constexpr SaveKey<std::string> RetentionHandlerDate{"retention_handler_date"};

/// Reports, once each, the days after the first run on which the player came back: the classic days, each that has
/// been reached, and the rolling first day, only on that very day.
class AnalyticsRetentionHandler final : public Service, public IInitializable {
public:
    static constexpr int ClassicDays[] = {1, 3, 7, 14, 21, 28};
    static constexpr char DatePattern[] = "MM/dd/yyyy";

    void Initialize() override;

    /// Whole days from the midnight of that date to `now`; none for a date that does not read.
    static std::optional<int> DaysSince(std::string_view date, Engine::DateTime now);

private:
    /// Whether anything was reported.
    bool ReportReturns(int days);

    Inject<IGameAnalyticsGroup> _analyticsGroup;
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
