#pragma once

#include "scripting/dialogues/dialogue.h"

namespace Game {

/// The story's dialogues as designers write them, each found by its id.
struct DialogueAsset {
    std::vector<Dialogue> Dialogues;

    void Describe(Fields& fields);
};

}  // namespace Game
