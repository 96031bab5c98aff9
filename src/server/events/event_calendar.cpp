/*
 * Computes timed event files, and the index that lists them, from one JSON calendar and the time
 * passed in, keeping no state between calls. Publish looks for the section that names the
 * requested file and lets MakeFile work out the event starts: periodic, seasonal or today's.
 * ListInIndex walks the same sections but only adds their file names to an index that it is given.
 * Both return nothing when the calendar is missing or is not a JSON object.
 */
#include "server/events/event_calendar.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/data/date_time.h"
#include "engine/data/format.h"
#include "engine/data/json.h"
#include "server/content_folder.h"

namespace Server {

namespace {

using Engine::DateTime;
using Engine::Json;
using Engine::TimeSpan;

constexpr const char* DatePattern = "dd-MM-yyyy HH:mm";

/// The path's last part: the calendar answers for its files in every version's folder.
std::string_view FileNameOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Starts from a copy of the section's "entry" and then sets the computed members on it. With the
// id "keys_{0}" and a start on 5 January 2026 the event is "keys_20260105"; the suffix "_qa" makes
// that "keys_20260105_qa", so an on-demand event never shares the id of the regular one of that
// day.
Json MakeEvent(const Json& section, const DateTime& start, std::string_view idSuffix = {}) {
    Json event = section["entry"].IsObject() ? section["entry"] : Json::Object();
    const std::string day = start.ToString("yyyyMMdd");
    event.Set("id", Engine::Format(section["id"].AsString(), day) + std::string(idSuffix));
    event.Set("start_date", start.ToString(DatePattern));
    event.Set("duration_h", section["duration_h"].AsDouble());
    return event;
}

/// The starts of the periods around `now`: `before` that have begun, the one that runs, and `after` to come.
std::vector<DateTime> PeriodicStarts(const Json& section, const DateTime& now) {
    const std::optional<DateTime> first = DateTime::TryParseExact(section["first_start"].AsString(), "dd-MM-yyyy");
    const double periodDays = section["period_days"].AsDouble();
    // Without a readable first start, or with a period that is not positive, there are no events;
    // this also keeps the division below from a zero.
    if (!first || periodDays <= 0) {
        return {};
    }
    const TimeSpan period = TimeSpan::FromDays(periodDays);
    // Rounds down, not towards zero, so a time before the first start gives a negative index. With
    // a first start of 05-01-2026, 7 days and now 20-01-2026, 15 / 7 gives 2; one before and three
    // after make the indexes 1 to 5, which start on 12-01, 19-01, 26-01, 02-02 and 09-02.
    const auto current = static_cast<int64_t>(std::floor((now - *first).TotalDays() / periodDays));
    std::vector<DateTime> starts;
    for (int64_t index = current - section["before"].AsInt(1); index <= current + section["after"].AsInt(3); ++index) {
        // Negative indexes lie before the first start, when the event did not exist yet.
        if (index >= 0) {
            starts.push_back(*first + TimeSpan::FromTicks(period.Ticks() * index));
        }
    }
    return starts;
}

/// This year's season and the next year's, so that the coming one is known once this one is over.
std::vector<DateTime> SeasonStarts(const Json& season, const DateTime& now) {
    std::vector<DateTime> starts;
    for (const int year : {now.Year(), now.Year() + 1}) {
        try {
            // When DateTime throws std::out_of_range for a day, only that year's start is dropped
            // and the other one remains.
            starts.emplace_back(year, season["month"].AsInt(10), season["day"].AsInt(20));
        } catch (const std::out_of_range&) {
        }
    }
    return starts;
}

/// The name by which the config index lists a file: without its ".json".
std::string IndexEntry(std::string_view file) {
    return std::string(file.ends_with(".json") ? file.substr(0, file.size() - 5) : file);
}

/// From the day before a season's start, last year's, this year's or next year's, to its end.
bool IsInSeason(const Json& season, const DateTime& now) {
    const TimeSpan length = TimeSpan::FromDays(season["days"].AsDouble());
    // SeasonStarts gives two years per call, so these two calls cover last year to the year after
    // next. Last year's start matters for a season that crosses New Year: 20 December with 20 days
    // still runs on 3 January. Next year's matters for a start on 1 January, which opens on 31
    // December.
    std::vector<DateTime> starts = SeasonStarts(season, DateTime(now.Year() - 1, 1, 1));
    const std::vector<DateTime> later = SeasonStarts(season, DateTime(now.Year() + 1, 1, 1));
    starts.insert(starts.end(), later.begin(), later.end());
    return std::ranges::any_of(
        starts, [&](const DateTime& start) { return start - TimeSpan::FromDays(1) <= now && now < start + length; });
}

// Adding is repeatable: a name that the index or an earlier section already lists is not added
// twice, and an empty name adds nothing.
void AddEntry(Json& list, std::string_view file) {
    if (file.empty()) {
        return;
    }
    const std::string entry = IndexEntry(file);
    for (const Json& listed : list.Items()) {
        if (listed.AsString() == entry) {
            return;
        }
    }
    list.Add(Json(entry));
}

}  // namespace

std::optional<std::string> EventCalendar::ListInIndex(std::string_view path, const std::string& indexText,
                                                      std::int64_t nowMilliseconds) const {
    // Tested first, so that requests for other files do not cost a read of the calendar.
    if (FileNameOf(path) != IndexName) {
        return std::nullopt;
    }
    const std::optional<std::string> text = _content.Read(std::string(CalendarPath));
    const std::optional<Json> calendar = text ? Json::TryParse(*text) : std::nullopt;
    std::optional<Json> index = Json::TryParse(indexText);
    if (!calendar || !calendar->IsObject() || !index || !index->IsObject()) {
        return std::nullopt;
    }
    const DateTime now = DateTime::FromUnixMilliseconds(nowMilliseconds);
    // Entries already in the index are kept and come first; anything but an array is replaced by a
    // new list.
    Json list = (*index)["available_configs"].IsArray() ? (*index)["available_configs"] : Json::Array();
    for (const Engine::JsonMember& section : calendar->Members()) {
        const Json& season = section.Value["season"];
        if (!season.IsObject() || IsInSeason(season, now)) {
            AddEntry(list, section.Value["file"].AsString());
        }
        AddEntry(list, section.Value["on_demand_file"].AsString());
    }
    index->Set("available_configs", std::move(list));
    return index->ToIndentedString();
}

Json EventCalendar::MakeFile(const Json& section, const DateTime& now, bool onDemand) {
    Json file = section["static"].IsObject() ? section["static"] : Json::Object();
    Json events = Json::Array();
    if (onDemand) {
        // Only the date is used, so requests on the same day get the same start and the same id.
        // The on-demand case is tested first and therefore ignores the section's season or period.
        events.Add(MakeEvent(section, now.Date(), "_qa"));
    } else if (section["season"].IsObject()) {
        for (const DateTime& start : SeasonStarts(section["season"], now)) {
            events.Add(MakeEvent(section, start));
        }
    } else {
        for (const DateTime& start : PeriodicStarts(section, now)) {
            events.Add(MakeEvent(section, start));
        }
    }
    // Set after the "static" members were copied, so the computed events are the ones that count.
    file.Set("events", std::move(events));
    return file;
}

std::optional<std::string> EventCalendar::Publish(std::string_view path, std::int64_t nowMilliseconds) const {
    const std::string_view name = FileNameOf(path);
    const std::optional<std::string> text = _content.Read(std::string(CalendarPath));
    const std::optional<Json> calendar = text ? Json::TryParse(*text) : std::nullopt;
    if (!calendar || !calendar->IsObject()) {
        return std::nullopt;
    }
    const DateTime now = DateTime::FromUnixMilliseconds(nowMilliseconds);
    // The first section that names the file wins, and within a section "file" goes before
    // "on_demand_file".
    for (const Engine::JsonMember& section : calendar->Members()) {
        const bool isFile = section.Value["file"].AsString() == name;
        const bool isOnDemand = !isFile && section.Value["on_demand_file"].AsString() == name;
        if (isFile || isOnDemand) {
            return MakeFile(section.Value, now, isOnDemand).ToIndentedString();
        }
    }
    return std::nullopt;
}

}  // namespace Server
