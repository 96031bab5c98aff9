#pragma once

#include <string>
#include <vector>

#include "engine/data/json.h"

namespace Game {

/// A level event as a provider received it: its name and properties, or a note of a plain call.
struct HeardEvent {
    std::string Name;
    Engine::Json Properties;
};

/// What the installer "LevelEventsProviderInstaller" binds in a level scope: a provider that writes down the level
/// events here, and the fan-out to it alone.
extern std::vector<HeardEvent> heardLevelEvents;

}  // namespace Game
