/*
 * Finds a dialogue by a linear scan, so the first of two equal ids wins. The reference returned
 * points into the system's own list.
 */
#include "scripting/dialogues/dialogue_system.h"

#include <algorithm>
#include <stdexcept>

namespace Game {

const Dialogue& DialogueSystem::GetDialogue(std::string_view id) const {
    const auto found = std::ranges::find(_dialogues, id, &Dialogue::Id);
    if (found == _dialogues.end()) {
        throw std::out_of_range("No found dialogue " + std::string(id));
    }
    return *found;
}

}  // namespace Game
