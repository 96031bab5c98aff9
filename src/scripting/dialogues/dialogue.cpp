/*
 * Ties the members of the dialogue records to the keys under which designer data holds them:
 * changing a quoted key here calls for the same change in the data.
 */
#include "scripting/dialogues/dialogue.h"

#include "engine/data/fields.h"

namespace Game {

void DialogueNode::Describe(Fields& fields) {
    fields("LocalKit", LocalKit);
    fields("CharacterId", CharacterId);
    fields("Align", Align);
    fields("CharacterTitle", CharacterTitle);
}

void Dialogue::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Nodes", Nodes);
}

void MenuDialogue::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Level", Level);
    fields("LevelType", LevelType);
    fields("Condition", Condition);
}

}  // namespace Game
