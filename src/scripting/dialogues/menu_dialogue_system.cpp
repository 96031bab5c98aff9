#include "scripting/dialogues/menu_dialogue_system.h"

#include <algorithm>

#include "engine/data/fields.h"

namespace Game {

void MenuDialogueGroup::Describe(Fields& fields) {
    fields("Group", Group);
    fields("Dialogues", Dialogues);
}

bool MenuDialogueSystem::TryGetDialogue(int level, MenuDialogueCondition condition, GameLevelGroup levelGroup,
                                        std::string& id, ELevelType levelType) const {
    const auto group = std::ranges::find(_groups, levelGroup, &MenuDialogueGroup::Group);
    if (group == _groups.end()) {
        return false;
    }
    const bool isHalloween = levelType == ELevelType::Halloween;
    const auto entry = std::ranges::find_if(group->Dialogues, [&](const MenuDialogueEntry& candidate) {
        return candidate.Level == level && candidate.Condition == condition && candidate.IsHalloween == isHalloween;
    });
    if (entry == group->Dialogues.end()) {
        return false;
    }
    id = entry->DialogueId;
    return true;
}

}  // namespace Game
