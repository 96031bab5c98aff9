#pragma once

#include <functional>

#include "config/version/groups.h"
#include "core/prelude.h"

namespace Game {

struct LevelSettings;

/// Finds the settings record of a level in the downloadable content by its catalog key, "{0}Level{1}Settings{2}" of a
/// prefix, the level and the level group's suffix, and fetches and loads it. A group without a record of its own plays
/// the record of group `A`.
class LevelSettingsLookup {
public:
    /// The prefixes of the kinds of levels: the main line and the challenges have none.
    static constexpr char StrikePrefix[] = "Strike";
    static constexpr char HalloweenPrefix[] = "HalloweenEvent";

    static std::string GetKey(std::string_view prefix, int level, GameLevelGroup levelGroup);

    /// Answers once with the loaded record, or an empty one when there is none or it cannot be read; unless
    /// `isCancelled` says true by then.
    static Routine Find(std::string prefix, int level, GameLevelGroup levelGroup, std::function<bool()> isCancelled,
                        std::function<void(Asset<LevelSettings> settings)> answer);
    /// The same for a record of any type, answering with its key once its bytes are on the device, or null.
    static Routine FindKey(TypeId type, std::string prefix, int level, GameLevelGroup levelGroup,
                           std::function<bool()> isCancelled, std::function<void(const std::string* key)> answer);

private:
    static std::optional<std::string> FindListedKey(TypeId type, std::string_view prefix, int level,
                                                    GameLevelGroup levelGroup);
};

}  // namespace Game
