#pragma once

#include <functional>

#include "config/version/groups.h"
#include "core/prelude.h"

namespace Game {

struct LevelSettings;

/// Finds the settings record of a level in the downloadable content by its catalog key, "{0}Level{1}Settings{2}" of a
/// prefix, the level and the level group's suffix, and fetches and loads it. A group without a record of its own plays
/// the record of group `A`. It keeps the records that it has handed out, which their callers hold by plain pointer.
class LevelSettingsLookup {
public:
    /// The prefixes of the kinds of levels: the main line and the challenges have none.
    static constexpr char StrikePrefix[] = "Strike";
    static constexpr char HalloweenPrefix[] = "HalloweenEvent";

    static std::string GetKey(std::string_view prefix, int level, GameLevelGroup levelGroup);

    /// Answers once with the loaded record, or null when there is none or it cannot be read, so that the caller can
    /// give up the level rather than wait; unless `isCancelled` says true by then.
    Routine Find(std::string prefix, int level, GameLevelGroup levelGroup, std::function<bool()> isCancelled,
                 std::function<void(const LevelSettings* settings)> answer);
    /// The same for a record of any type, answering with its key once its bytes are on the device, or null.
    static Routine FindKey(TypeId type, std::string prefix, int level, GameLevelGroup levelGroup,
                           std::function<bool()> isCancelled, std::function<void(const std::string* key)> answer);

private:
    static std::optional<std::string> FindListedKey(TypeId type, std::string_view prefix, int level,
                                                    GameLevelGroup levelGroup);
    void Deliver(const std::string* key, const std::function<void(const LevelSettings* settings)>& answer);

    std::vector<Asset<LevelSettings>> _delivered;
};

}  // namespace Game
