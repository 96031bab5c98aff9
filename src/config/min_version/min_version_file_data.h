#pragma once

#include "core/prelude.h"

namespace Game {

/// The oldest version that the server still lets a platform play, as "min_version.json" gives it.
struct MinVersionFileData {
    std::string min_version;
    int min_level = 0;  ///< From this level on, the home screen insists on the update.
    std::string platform;

    void Describe(Fields& fields);
};

/// The list form of the file, one entry a platform.
struct MinVersionFiles {
    std::optional<std::vector<MinVersionFileData>> versions;

    void Describe(Fields& fields);
};

/// The home screen asks the player to update.
struct UpdateRequiredSignal {};

}  // namespace Game
