#pragma once

#include "content/packs/addressables_level_pack.h"

namespace Game {

/// A pack of the seasonal event, with its map.
class AddressablesHalloweenLevelPack final : public AddressablesLevelPack {
public:
    using Factory = Engine::Factory<AddressablesHalloweenLevelPack, int, std::string>;

    AddressablesHalloweenLevelPack(int number, std::string version)
        : AddressablesLevelPack(number, std::move(version), "levelpack_halloween_{0}") {}
};

}  // namespace Game
