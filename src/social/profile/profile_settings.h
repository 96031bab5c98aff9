#pragma once

#include <string>

#include "core/prelude.h"

namespace Game {

/// The player's name and avatar, as the save keeps them.
struct ProfileSettings {
    std::string Name;
    /// An avatar of older saves, which the profile moves into the avatar file.
    std::string AvatarBase64;
    /// Chosen by the player or a social log-in, not generated.
    bool IsCustomName = false;

    void Describe(Fields& fields);
};

}  // namespace Game
