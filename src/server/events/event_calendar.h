#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class DateTime;
class Json;
}  // namespace Engine

namespace Server {

class ContentFolder;

/// Publishes the timed events' files from a rolling calendar, so that the game finds its events on any day of the
/// year without an operator planning them one by one. The operator's calendar, "events/calendar.json" of the
/// content folder, is read anew for every request; each of its sections makes one file:
///
///     "collect": {"file": "events_collect.json", "first_start": "05-01-2026", "period_days": 7, "duration_h": 144,
///                 "id": "keys_{0}", "before": 1, "after": 3, "entry": {"target": "keys"}, "static": {...}}
///
/// A section repeats its event every `period_days` from `first_start`, or, with "season" {"month", "day", "days"},
/// once a year; "on_demand_file" names a second file whose one event starts on the day that it is asked for. The
/// file holds the section's "static" members and the events of the periods from `before` past ones to `after` coming
/// ones. Ids carry their start date, so each is new and runs once; dates are absolute, "dd-MM-yyyy HH:mm".
class EventCalendar {
public:
    static constexpr std::string_view CalendarPath = "events/calendar.json";

    explicit EventCalendar(const ContentFolder& content) : _content(content) {}

    /// The text of that file of the content folder at that time, in milliseconds since 1970; none for a path that
    /// the calendar does not make.
    std::optional<std::string> Publish(std::string_view path, std::int64_t nowMilliseconds) const;

    static constexpr std::string_view IndexName = "available_configs.json";

    /// The config index of the folder, `indexText`, with the files that the calendar publishes at that time added:
    /// the repeating sections' always, the on-demand files always, and a seasonal file from the day before its season
    /// to the season's end, so that the game fetches its events, and its levels, only then. None for another path.
    std::optional<std::string> ListInIndex(std::string_view path, const std::string& indexText,
                                           std::int64_t nowMilliseconds) const;

    /// The file of one section.
    static Engine::Json MakeFile(const Engine::Json& section, const Engine::DateTime& now, bool onDemand);

private:
    const ContentFolder& _content;
};

}  // namespace Server
