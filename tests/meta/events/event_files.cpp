/*
 * Builds the JSON text trees that stand for a server's event file, so that tests can feed the
 * event manager through its real reader. FileEvent makes one entry, and EventFile wraps a list of
 * them with the targets, packs and rewards that the entries refer to by name. A name in an entry
 * must therefore match one in the wrapper, unless a test wants a broken file.
 */
#include "tests/meta/events/event_files.h"

#include <utility>

namespace Testing {

using Engine::Json;

Json FileEvent(std::string_view id, std::optional<Engine::DateTime> start, double hours, std::string_view entryKey,
               std::string_view entry) {
    Json event = Json::Parse(R"({"coverage": "", "is_custom_reward": "True",
                                 "event_rewards": {"complete_reward": "win",
                                                   "consolation_reward": [{"progress": 50, "rewards": "half"}]}})");
    event.Set("id", id);
    // Without a start the key is left out altogether instead of being written empty.
    if (start) {
        event.Set("start_date", start->ToString("dd-MM-yyyy HH:mm"));
    }
    event.Set("duration_h", hours);
    // The key is the caller's choice, so an entry names either a target or a pack, not both.
    event.Set(entryKey, entry);
    return event;
}

Json EventFile(std::vector<Json> events, const EventFileSettings& settings) {
    // The reader takes the push types in any letter case. No economy is named "any": every player takes the first
    // group of rewards.
    Json file = Json::Parse(R"({
        "version": "v7",
        "common": {"levels_count": "5",
                   "push_data": [{"type": "onstart", "title_id": "ui.events.push.start.title",
                                  "text_id": "ui.events.push.start.text"},
                                 {"type": "onreturn", "title_id": "ui.events.push.return.title",
                                  "text_id": "ui.events.push.return.text"}]},
        "targets": [{"name": "keys", "skin": "keys", "item_type": "Key", "count": "10",
                     "probablitity": [{"condition": "energy >= 1 && count < 5", "probability": 2.5}]}],
        "reward_groups": [{"group": "any", "rewards": [{"name": "win", "coins": 300}, {"name": "half", "coins": 40}]}]
    })");
    file["common"].Set("player_level", Json::Object({{"min", settings.MinLevel}, {"max", settings.MaxLevel}}));
    Json full = Json::Array();
    // From 101 on, for example, the full pack holds 101 to 105.
    for (int level = settings.FirstPackLevel; level < settings.FirstPackLevel + 5; ++level) {
        full.Add(level);
    }
    Json fewer = full;
    // Three levels against a `levels_count` of five make this pack too short for a run. The cut is
    // made on a copy, as "full" must keep all five.
    fewer.EditItems().resize(3);
    file.Set("packs", Json::Array({Json::Object({{"name", "full"}, {"skin", "strike5"}, {"levels", full}}),
                                   Json::Object({{"name", "short"}, {"skin", "strike5"}, {"levels", fewer}})}));
    file.Set("events", Json::Array(std::move(events)));
    Json closed = Json::Array();
    for (const std::string& id : settings.ForceClosed) {
        closed.Add(id);
    }
    // Written even when no id is closed, as an empty list.
    file.Set("force_closed", closed);
    return file;
}

}  // namespace Testing
