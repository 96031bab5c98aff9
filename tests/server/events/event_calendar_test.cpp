/*
 * Asks an EventCalendar what it publishes at chosen moments and checks the answers against the
 * shipped content. The time is an argument in Unix milliseconds, so no clock is read and no server
 * runs. Windows turns a published file into start and end times, and Runs asks whether a moment
 * falls into one of them; the tests of the year and of the season rest on these two. The other
 * tests look at the raw text, through its tag and through the index of files. A new EventCalendar
 * is made for each question, so only the content folder is shared between them.
 */
#include "server/events/event_calendar.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "server/content_folder.h"
#include "tests/support/child_process.h"

namespace Server {
namespace {

using namespace testing;
using Engine::DateTime;
using Engine::Json;
using Engine::TimeSpan;

/// The server's shipped content, with the operator's calendar.
const ContentFolder& Shipped() {
    // Built at the first call and kept for the whole run. The content is looked for beside the
    // built server program, so that program must have been built, with its content folder next to
    // it.
    static const ContentFolder content(std::filesystem::path(Testing::BuiltProgram("brassvale-server")).parent_path() /
                                       "content");
    return content;
}

struct Window {
    std::string Id;
    DateTime Start;
    DateTime End;
};

// A file that is not published counts as a failure here and goes on as an empty object, so that
// the caller still gets a list. Starts must have the exact form "dd-MM-yyyy HH:mm", since the
// parsed value is used unchecked. A start of 05-01-2026 00:00 with 144 hours ends at 11-01-2026
// 00:00.
std::vector<Window> Windows(std::string_view file, const DateTime& now) {
    const std::optional<std::string> text =
        EventCalendar(Shipped()).Publish(std::string("1.0.0.0/common/") + std::string(file), now.ToUnixMilliseconds());
    EXPECT_TRUE(text.has_value()) << file;
    std::vector<Window> windows;
    const Json published = Json::Parse(text.value_or("{}"));
    for (const Json& event : published["events"].Items()) {
        const DateTime start = *DateTime::TryParseExact(event["start_date"].AsString(), "dd-MM-yyyy HH:mm");
        windows.push_back({event["id"].AsString(), start, start + TimeSpan::FromHours(event["duration_h"].AsDouble())});
    }
    return windows;
}

bool Runs(const std::vector<Window>& windows, const DateTime& time) {
    // The start belongs to the window and the end does not, so of two events that touch only the
    // later one runs at the shared moment.
    return std::ranges::any_of(windows,
                               [&](const Window& window) { return window.Start <= time && time < window.End; });
}

TEST(EventCalendarTest, EveryDayOfTheYearHasACollectEventAndEveryOtherWeekARunWithIdsThatNeverRepeat) {
    std::map<std::string, DateTime> startOfId;
    std::map<int, bool> runInWeek;
    for (int day = 0; day < 365; ++day) {
        const DateTime noon = DateTime(2027, 1, 1, 12).AddDays(day);
        const std::vector<Window> collect = Windows("events_collect.json", noon);
        // A pause between two events may cover this noon but not the next one too. Both are looked
        // up in the file published today, so the coming event must already be in it.
        EXPECT_TRUE(Runs(collect, noon) || Runs(collect, noon.AddDays(1)))
            << "nothing runs soon on " << noon.ToString();
        const std::vector<Window> runs = Windows("events_strike5.json", noon);
        // Weeks are counted from Monday 12 January 2026. The first noon, 1 January 2027, is 354
        // days later and falls into week 50; 4 January is day 357 and opens week 51. One noon with
        // a run is enough to mark a week, so an odd week passes only if none of its noons has one.
        runInWeek[(noon - DateTime(2026, 1, 12)).Days() / 7] |= Runs(runs, noon);
        for (const std::vector<Window>* windows : {&collect, &runs}) {
            for (size_t index = 0; index < windows->size(); ++index) {
                const Window& window = (*windows)[index];
                // An id that is already known keeps its first start, so the same event seen on
                // several days agrees with itself, while an id used again for a later event does
                // not.
                const auto [known, isNew] = startOfId.emplace(window.Id, window.Start);
                EXPECT_EQ(known->second, window.Start) << window.Id << " names two events";
                if (index > 0) {
                    // Equal times are allowed: one event may end just as the next begins. This
                    // also requires the file to list its events in order of time.
                    EXPECT_LE((*windows)[index - 1].End, window.Start) << "events of one file overlap";
                }
            }
        }
    }
    for (const auto& [week, hasRun] : runInWeek) {
        EXPECT_EQ(hasRun, week % 2 == 0) << "week " << week;
    }
}

TEST(EventCalendarTest, TheSeasonalEventRunsInItsSeasonAndOnDemandOnAnyDay) {
    const DateTime autumn = DateTime(2027, 10, 25, 9);
    EXPECT_TRUE(Runs(Windows("events_halloween.json", autumn), autumn));
    const DateTime spring = DateTime(2027, 4, 2, 9);
    EXPECT_FALSE(Runs(Windows("events_halloween.json", spring), spring));
    const std::vector<Window> now = Windows("events_halloween_qa.json", spring);
    // Stops the test here if the list is empty, before its first element is read.
    ASSERT_THAT(now, SizeIs(1));
    EXPECT_TRUE(Runs(now, spring));
    EXPECT_THAT(now[0].Id, EndsWith("_qa"));
    EXPECT_EQ(EventCalendar(Shipped()).Publish("1.0.0.0/common/other.json", 0), std::nullopt);
}

TEST(EventCalendarTest, AFileOfOneDayKeepsItsTagSoThatTheGameMayUseItsCopy) {
    const DateTime morning = DateTime(2027, 3, 3, 8);
    const auto publish = [](const DateTime& time) {
        return *EventCalendar(Shipped()).Publish("1.0.0.0/common/events_collect.json", time.ToUnixMilliseconds());
    };
    // No tag is known yet, so the whole file is sent. Its tag then serves for both later requests.
    const Reply first = ContentFolder::Tagged(publish(morning), "events_collect.json", "");
    EXPECT_EQ(first.Status, 200);
    // Five hours later, at 13:00, the text must still be the same to the byte: a time of
    // publication anywhere in it would change the tag.
    const Reply again = ContentFolder::Tagged(publish(morning.AddHours(5)), "events_collect.json", first.ETag);
    EXPECT_EQ(again.Status, 304) << "the same events later that day";
    const Reply nextWeek = ContentFolder::Tagged(publish(morning.AddDays(7)), "events_collect.json", first.ETag);
    EXPECT_EQ(nextWeek.Status, 200);
}

TEST(EventCalendarTest, TheIndexListsTheSeasonalFileOnlyAroundItsSeasonAndTheOnDemandFileAlways) {
    const std::string shipped = R"({"available_configs": ["patch_level", "events_collect"]})";
    const auto listed = [&](const DateTime& time) {
        const std::optional<std::string> index = EventCalendar(Shipped()).ListInIndex(
            "1.0.0.0/common/available_configs.json", shipped, time.ToUnixMilliseconds());
        const Json parsed = Json::Parse(index.value_or("{}"));
        std::set<std::string> names;
        for (const Json& name : parsed["available_configs"].Items()) {
            // The given index already names events_collect, which the calendar publishes too, so
            // adding names without looking at those present would show up here.
            EXPECT_TRUE(names.insert(name.AsString()).second) << name.AsString() << " twice";
        }
        return names;
    };
    struct Case {
        DateTime Time;
        bool IsSeasonal;
    };
    // The moments lie close to both ends of the season: 2 November at 23:00 is still inside, and
    // two hours later, on 3 November at 01:00, the file is gone from the list.
    for (const auto& [time, isSeasonal] :
         {Case{DateTime(2027, 4, 2), false}, Case{DateTime(2027, 10, 19, 6), true},
          Case{DateTime(2027, 11, 2, 23), true}, Case{DateTime(2027, 11, 3, 1), false}}) {
        const std::set<std::string> names = listed(time);
        EXPECT_THAT(names, IsSupersetOf({"patch_level", "events_collect", "events_strike5", "events_halloween_qa"}));
        EXPECT_EQ(names.contains("events_halloween"), isSeasonal) << time.ToString("dd-MM-yyyy HH:mm");
    }
    EXPECT_EQ(EventCalendar(Shipped()).ListInIndex("1.0.0.0/common/events_collect.json", shipped, 0), std::nullopt);
}

}  // namespace
}  // namespace Server
