#pragma once

#include <string>
#include <vector>

#include "scripting/dialogues/event_level_type.h"

namespace Engine {
class Fields;
}

namespace Game {

/// One ambience of the designer's list: a clip and the levels it may play on.
struct Ambient {
    /// The clip is "Ambients/" and this name.
    std::string NameClip;
    /// Levels and ranges of levels, such as "1-5, 7", compared with the saved level number.
    std::string Levels;
    /// The sequence those numbers count in.
    EEventLevelType LevelType = EEventLevelType::Linear;

    void Describe(Engine::Fields& fields);
};

/// The level ambience: how loud it plays, and which clips belong to which levels.
struct AmbientSettings {
    /// Percent, from 0 to 100.
    int Volume = 100;
    std::vector<Ambient> Sounds;

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
