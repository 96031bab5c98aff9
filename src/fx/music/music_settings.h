#pragma once

#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace Game {

/// The designer's choice of music. The names go to the clip loader as they stand.
struct MusicSettings {
    bool Enabled = true;
    /// The home screen's track; empty for none.
    std::string MenuMusic;
    /// The tracks of the levels, one picked at random each time a track is due.
    std::vector<std::string> GameplayMusic;

    void Describe(Engine::Fields& fields);
};

}  // namespace Game
