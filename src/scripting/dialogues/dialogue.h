#pragma once

#include "core/prelude.h"
#include "scripting/dialogues/event_level_type.h"

namespace Game {

/// The side of the dialogue window on which a line's speaker stands. Names are data.
enum class ECharacterAlign { Left, Right };

/// One line of a story dialogue, spoken by one character.
struct DialogueNode {
    std::string LocalKit;     ///< Key of the line.
    std::string CharacterId;  ///< Icon name of the speaker's portrait.
    ECharacterAlign Align = ECharacterAlign::Left;
    std::string CharacterTitle;  ///< Key of the speaker's name.

    void Describe(Fields& fields);
};

/// A story dialogue: its lines in the order they are spoken.
struct Dialogue {
    std::string Id;
    std::vector<DialogueNode> Nodes;

    void Describe(Fields& fields);
};

/// When a menu dialogue plays around a level. Names and numbers are data.
enum class MenuDialogueCondition { BeforeLevel = 1, AfterLevel = 2 };

/// A dialogue that the menu plays before or after one level.
struct MenuDialogue {
    std::string Id;  ///< The dialogue to play.
    int Level = 0;   ///< Counted from 0.
    EEventLevelType LevelType = EEventLevelType::Linear;
    MenuDialogueCondition Condition = MenuDialogueCondition::BeforeLevel;

    void Describe(Fields& fields);
};

}  // namespace Game
