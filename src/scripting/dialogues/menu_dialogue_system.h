#pragma once

#include <array>

#include "config/version/groups.h"
#include "level/vocabulary/level_enums.h"
#include "scripting/dialogues/dialogue.h"

namespace Game {

/// The menu's dialogue tables, one for each level group from A to E.
struct MenuDialogueTables {
    std::vector<MenuDialogue> Dialogues;  ///< Group A's.
    std::vector<MenuDialogue> DialoguesB;
    std::vector<MenuDialogue> DialoguesC;
    std::vector<MenuDialogue> DialoguesD;
    std::vector<MenuDialogue> DialoguesE;

    void Describe(Fields& fields);
};

/// Finds the story dialogue that belongs before or after a level.
///
///     std::string id;
///     if (_menuDialogueSystem->TryGetDialogue(level, MenuDialogueCondition::BeforeLevel, group, id, type)) { ... }
class MenuDialogueSystem final : public Service {
public:
    static constexpr size_t GroupCount = 5;

    explicit MenuDialogueSystem(const MenuDialogueTables& tables);

    /// The first row of the group's table for that level and moment, the seasonal event's levels apart from the
    /// others. A group outside A to E reads A's table.
    bool TryGetDialogue(int level, MenuDialogueCondition condition, GameLevelGroup levelGroup, std::string& id,
                        ELevelType levelType) const;

private:
    std::array<std::vector<MenuDialogue>, GroupCount> _groups;
};

}  // namespace Game
