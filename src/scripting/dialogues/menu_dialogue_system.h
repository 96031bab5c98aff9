#pragma once

#include "config/version/groups.h"
#include "level/vocabulary/level_enums.h"
#include "scripting/dialogues/dialogue.h"

namespace Game {

/// The dialogues that the menu plays around levels, one list for each level group.
struct MenuDialogueGroup {
    GameLevelGroup Group = GameLevelGroup::A;
    std::vector<MenuDialogueEntry> Dialogues;

    void Describe(Fields& fields);
};

/// Finds the story dialogue that belongs before or after a level.
///
///     std::string id;
///     if (_menuDialogueSystem->TryGetDialogue(level, MenuDialogueCondition::BeforeLevel, group, id, type)) { ... }
class MenuDialogueSystem final : public Service {
public:
    explicit MenuDialogueSystem(std::vector<MenuDialogueGroup> groups) : _groups(std::move(groups)) {}

    /// The first entry of the group's list for that level and moment, halloween levels apart from the others.
    bool TryGetDialogue(int level, MenuDialogueCondition condition, GameLevelGroup levelGroup, std::string& id,
                        ELevelType levelType) const;

private:
    std::vector<MenuDialogueGroup> _groups;
};

}  // namespace Game
