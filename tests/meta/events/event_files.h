#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/date_time.h"
#include "engine/data/json.h"

namespace Testing {

/// An event of a file of events: `id` runs for `hours` from `start` ("dd-MM-yyyy HH:mm" in the file), or from the time
/// the file is read when there is none, on the target or the pack that `entryKey` ("target" or "pack") names. Its
/// chest holds the file's "win" when it is won and its "half" when it ends at half of it; it has no coverage, so it is
/// offered to every player.
Engine::Json FileEvent(std::string_view id, std::optional<Engine::DateTime> start, double hours,
                       std::string_view entryKey = "target", std::string_view entry = "keys");

/// What a file of events holds besides its events.
struct EventFileSettings {
    /// The saved levels of the players whom its events are offered to, both ends included.
    int MinLevel = 0;
    int MaxLevel = 100;
    /// The "full" pack is a run of the five levels from this one on, the "short" pack holds only the first three.
    int FirstPackLevel = 0;
    /// The ids that the file closes for good.
    std::vector<std::string> ForceClosed;
};

/// A file of events as the event manager reads it, of version "v7", with push texts for an event's start and for the
/// player's return. Its runs are five levels long. Its "keys" target asks for ten keys and drops two and a half a
/// level while the player has a life and fewer than five keys. Its one group of rewards, which every player takes,
/// has "win", 300 coins, and "half", 40.
Engine::Json EventFile(std::vector<Engine::Json> events, const EventFileSettings& settings = {});

}  // namespace Testing
