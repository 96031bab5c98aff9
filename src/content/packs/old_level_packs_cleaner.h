#pragma once

#include <optional>
#include <string>

#include "content/packs/pack_types.h"
#include "engine/data/json.h"

namespace Game {

class ISaveStorage;

/// Removes from the content cache every downloaded bundle version that was not built into the game, before a new pack
/// of the main line is downloaded, so that packs the player has moved past do not fill the device. The packs in the
/// stored list are then loaded again by their collector, and downloaded again where they were removed.
class OldLevelPacksCleaner {
public:
    /// Lists the bundles that ship, by label, with their hashes.
    static constexpr char HashesFileName[] = "bundle_hashes.json";

    /// Not during a challenge, a strike-five or a halloween level or a running timed event, whose packs are in use,
    /// and only for packs of the main line. `storage` is the active save, or null.
    static bool ShouldClear(const ISaveStorage* storage, EPackType packType);
    /// Throws when the table of shipped hashes cannot be read or the cache refuses a listing; what was removed by then
    /// stays removed.
    static void Clear();

private:
    static std::optional<Json> ReadShippedHashes();
    static void ClearVersion(const std::string& bundle, const std::string& version, const std::optional<Json>& hashes);
    static bool IsProtected(std::string_view bundle);
};

}  // namespace Game
