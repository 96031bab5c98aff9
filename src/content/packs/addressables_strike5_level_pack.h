#pragma once

#include "content/packs/addressables_level_pack.h"

namespace Game {

/// A pack of the strike-five event, with its map.
class AddressablesStrike5LevelPack final : public AddressablesLevelPack {
public:
    using Factory = Engine::Factory<AddressablesStrike5LevelPack, int, std::string>;

    AddressablesStrike5LevelPack(int number, std::string version)
        : AddressablesLevelPack(number, std::move(version), "levelpack_strike5_{0}") {}
};

}  // namespace Game
