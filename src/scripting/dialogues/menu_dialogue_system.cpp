/*
 * Keeps a copy of the five group tables in one array, indexed by the number of the level group,
 * and searches the chosen table for the first row that fits.
 */
#include "scripting/dialogues/menu_dialogue_system.h"

#include <algorithm>

#include "engine/data/fields.h"

namespace Game {

void MenuDialogueTables::Describe(Fields& fields) {
    fields("Dialogues", Dialogues);
    fields("DialoguesB", DialoguesB);
    fields("DialoguesC", DialoguesC);
    fields("DialoguesD", DialoguesD);
    fields("DialoguesE", DialoguesE);
}

// The order here is the index: position 0 is group A's table and 4 is group E's.
MenuDialogueSystem::MenuDialogueSystem(const MenuDialogueTables& tables)
    : _groups{tables.Dialogues, tables.DialoguesB, tables.DialoguesC, tables.DialoguesD, tables.DialoguesE} {}

bool MenuDialogueSystem::TryGetDialogue(int level, MenuDialogueCondition condition, GameLevelGroup levelGroup,
                                        std::string& id, ELevelType levelType) const {
    const auto position = static_cast<size_t>(levelGroup);
    // The cast to an unsigned type lets one comparison cover both ends: 4 reads `DialoguesE`,
    // while 5 or a negative number reads `Dialogues`.
    const std::vector<MenuDialogue>& rows = _groups[position < GroupCount ? position : 0];
    const EEventLevelType type =
        levelType == ELevelType::Halloween ? EEventLevelType::Halloween : EEventLevelType::Linear;
    const auto row = std::ranges::find_if(rows, [&](const MenuDialogue& candidate) {
        return candidate.Level == level && candidate.Condition == condition && candidate.LevelType == type;
    });
    // A miss empties the caller's string, so no earlier id is left in it.
    id = row == rows.end() ? std::string() : row->Id;
    return row != rows.end();
}

}  // namespace Game
