#pragma once

#include "scripting/dialogues/menu_dialogue_system.h"

namespace Game {

/// The story as designers write it: every dialogue, and which of them the menu plays around which levels.
struct DialogueCatalogue {
    std::vector<Dialogue> Dialogues;
    MenuDialogueTables MenuDialogues;

    void Describe(Fields& fields);
};

}  // namespace Game
