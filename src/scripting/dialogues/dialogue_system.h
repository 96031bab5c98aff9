#pragma once

#include "scripting/dialogues/dialogue.h"

namespace Game {

/// The catalogue of the game's story dialogues, read from the designer data.
///
///     const Dialogue& dialogue = _dialogueSystem->GetDialogue("valley_intro");
class DialogueSystem final : public Service {
public:
    explicit DialogueSystem(std::vector<Dialogue> dialogues) : _dialogues(std::move(dialogues)) {}

    /// Throws when the catalogue has no dialogue of that id.
    const Dialogue& GetDialogue(std::string_view id) const;

private:
    std::vector<Dialogue> _dialogues;
};

}  // namespace Game
