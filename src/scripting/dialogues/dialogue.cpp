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

void MenuDialogueEntry::Describe(Fields& fields) {
    fields("Level", Level);
    fields("Condition", Condition);
    fields("IsHalloween", IsHalloween);
    fields("DialogueId", DialogueId);
}

}  // namespace Game
