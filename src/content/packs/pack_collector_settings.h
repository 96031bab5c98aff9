#pragma once

#include <optional>
#include <vector>

#include "content/packs/addressables_level_pack.h"

namespace Game {

/// The packs of each kind that the player has, kept in the active save so that the next run loads them from the
/// device at start. A list that is absent was never stored.
struct PackCollectorSettings {
    /// Every pack of the main line was asked for at once, as by the developer menu.
    bool IsLoadingAllLevelPack = false;
    std::optional<std::vector<AddressablesLevelPack::Settings>> PackSettings;
    std::optional<std::vector<AddressablesLevelPack::Settings>> Strike5PackSettings;
    std::optional<std::vector<AddressablesLevelPack::Settings>> HalloweenPackSettings;

    /// The first pack, which ships with the game.
    static PackCollectorSettings MakeDefault();

    void Describe(Fields& fields);
};

}  // namespace Game
