#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level/goals/goal.h"
#include "level/vocabulary/resource_type.h"

namespace Game {

/// One goal as a level's settings write it: the body of an ini section, as
///
///     type = count
///     resource = Wood
///     count = 10
///     icon = "goal_wood"
struct GoalDefinition {
    enum class EKind { Event, Count, Task, Unknown };

    EKind Kind = EKind::Unknown;
    bool Hidden = false;
    /// Empty when the text names no size.
    std::optional<EGoalMultiplier> Multiplier;
    std::string Icon;
    /// An event goal's whole event text; its parts are also the target tags.
    std::string Event;
    /// The target tags of count and task goals.
    std::string Guids;
    /// The "count" text as written.
    std::string Count;
    /// The event count, 0 when it reads as no number.
    int EventCount = 0;
    /// The resource text as written; see `ParseResource`.
    std::string Resource;

    /// Empty when the text has no "type" key, which ends the level's list of goals.
    static std::optional<GoalDefinition> Parse(const std::string& text);
    /// The tags, split at "," and trimmed; an empty part is the tag of untagged objects.
    static std::vector<std::string> SplitTags(const std::string& tags);

    std::optional<EResourceType> ParseResource() const;
};

}  // namespace Game
