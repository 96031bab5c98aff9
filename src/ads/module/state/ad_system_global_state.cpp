/*
 * Converts the watch history to JSON text and back, with a writer and a reader for each level: the
 * root, one ad kind's history, its lists and their entries. The member names are repeated as
 * literals on both sides, so a name changed on one side alone makes that field load with its
 * initial value. Reading fills a new state, so a throw never leaves the caller with a half-read
 * one.
 */
#include "ads/module/state/ad_system_global_state.h"

#include "ads/module/config/json_members.h"

namespace Torvane {

namespace {

using Engine::Json;
using JsonMembers::Read;

Json EntryToJson(const DailyHistoryEntry& entry) {
    return Json::Object({{"Id", entry.Id},
                         {"IsThirdParty", entry.IsThirdParty},
                         {"IsOffline", entry.IsOffline},
                         {"Placement", entry.Placement}});
}

// The array keeps the order of the vector, which is what preserves oldest first across a save and
// a load.
Json EntriesToJson(const std::vector<DailyHistoryEntry>& entries) {
    Json list = Json::Array();
    for (const DailyHistoryEntry& entry : entries) {
        list.Add(EntryToJson(entry));
    }
    return list;
}

Json HistoryToJson(const AdHistory& history) {
    return Json::Object({{"CurrentDayEntries", EntriesToJson(history.CurrentDayEntries)},
                         {"CurrentWeekEntries", EntriesToJson(history.CurrentWeekEntries)},
                         {"TotalInternalCount", history.TotalInternalCount},
                         {"TotalInternalOfflineCount", history.TotalInternalOfflineCount},
                         {"TotalThirdPartyCount", history.TotalThirdPartyCount}});
}

// Without such an array the result is an empty list.
std::vector<DailyHistoryEntry> ReadEntries(const Json& json, std::string_view name) {
    std::vector<DailyHistoryEntry> entries;
    if (const Json* items = JsonMembers::FindArray(json, name)) {
        for (const Json& item : items->Items()) {
            // One entry that is not an object fails the whole parse; it is not skipped.
            JsonMembers::ExpectObject(item, "A history entry");
            // The entry is appended first and filled in place. The reference stays good because
            // nothing more is appended until the next round. An item of {"Id": "a"} gives both
            // flags false and an empty placement.
            DailyHistoryEntry& entry = entries.emplace_back();
            Read(item, "Id", entry.Id);
            Read(item, "IsThirdParty", entry.IsThirdParty);
            Read(item, "IsOffline", entry.IsOffline);
            Read(item, "Placement", entry.Placement);
        }
    }
    return entries;
}

AdHistory ReadHistory(const Json& json, std::string_view name) {
    AdHistory history;
    const Json* object = JsonMembers::FindObject(json, name);
    // A kind with no stored history starts with empty lists and zero counts.
    if (!object) {
        return history;
    }
    // Today's watches are stored in both lists, and each list is read on its own; nothing here
    // checks that they agree.
    history.CurrentDayEntries = ReadEntries(*object, "CurrentDayEntries");
    history.CurrentWeekEntries = ReadEntries(*object, "CurrentWeekEntries");
    Read(*object, "TotalInternalCount", history.TotalInternalCount);
    Read(*object, "TotalInternalOfflineCount", history.TotalInternalOfflineCount);
    Read(*object, "TotalThirdPartyCount", history.TotalThirdPartyCount);
    return history;
}

}  // namespace

std::string AdSystemGlobalState::ToJson() const {
    return Json::Object({{"CurrentDay", CurrentDay},
                         {"InterstitialHistory", HistoryToJson(InterstitialHistory)},
                         {"RewardedHistory", HistoryToJson(RewardedHistory)},
                         {"TotalThirdPartyBaseCount", TotalThirdPartyBaseCount}})
        .ToString();
}

AdSystemGlobalState AdSystemGlobalState::Parse(std::string_view json) {
    // Kept in a local because the readers below work through pointers into this tree.
    const Json root = Json::Parse(json);
    JsonMembers::ExpectObject(root, "The global state");
    AdSystemGlobalState state;
    Read(root, "CurrentDay", state.CurrentDay);
    state.InterstitialHistory = ReadHistory(root, "InterstitialHistory");
    state.RewardedHistory = ReadHistory(root, "RewardedHistory");
    Read(root, "TotalThirdPartyBaseCount", state.TotalThirdPartyBaseCount);
    return state;
}

}  // namespace Torvane
