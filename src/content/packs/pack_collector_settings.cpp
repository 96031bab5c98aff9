/*
 * Builds the starting pack lists and gives Fields the names under which the settings are stored.
 */
#include "content/packs/pack_collector_settings.h"

#include "engine/data/fields.h"

namespace Game {

PackCollectorSettings PackCollectorSettings::MakeDefault() {
    // The event lists are empty rather than absent, since an absent list means one that was never
    // stored.
    return {.PackSettings = std::vector{AddressablesLevelPack::Settings{.Number = 1, .Version = "0", .Size = 0}},
            .Strike5PackSettings = std::vector<AddressablesLevelPack::Settings>{},
            .HalloweenPackSettings = std::vector<AddressablesLevelPack::Settings>{}};
}

void PackCollectorSettings::Describe(Fields& fields) {
    fields("IsLoadingAllLevelPack", IsLoadingAllLevelPack);
    fields("PackSettings", PackSettings);
    fields("Strike5PackSettings", Strike5PackSettings);
    fields("HalloweenPackSettings", HalloweenPackSettings);
}

}  // namespace Game
