/*
 * Fills the clue pictures from the running event in one pass: it finds the seasonal event, looks
 * up the sprite set of its target character, then picks a sprite for each picture. When a lookup
 * fails, the pictures stay as they were.
 */
#include "ui/menu/events/halloween/halloween_evidance_view.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/ui/images/image.h"
#include "meta/events/event_manager.h"
#include "meta/events/i_event.h"

namespace Game {

const ComponentType<HalloweenEvidanceView> halloweenEvidanceViewType;

void HalloweenEvidanceView::Describe(Fields& fields) {
    fields("EvidanceImages", _evidanceImages);
    fields("DefaultEvidanceSprite", _defaultEvidanceSprite);
}

void HalloweenEvidanceView::Refresh() {
    if (!_isConstructed) {
        return;
    }
    const std::shared_ptr<const EventManager::EventList> events = _eventManager->GetCurrentEvents();
    if (!events) {
        return;
    }
    const IEventHalloween* event = nullptr;
    for (const std::shared_ptr<IEvent>& current : *events) {
        // The cast gives null for other kinds of event, so null after the loop means that none
        // matched.
        if ((event = dynamic_cast<const IEventHalloween*>(current.get()))) {
            break;
        }
    }
    if (!event) {
        return;
    }
    const auto pair =
        std::ranges::find(*_evidanceCharacterPairs, event->GetTargetCharacter(), &EvidenceCharacterPair::Character);
    if (pair == _evidanceCharacterPairs->end()) {
        return;
    }
    const std::vector<bool>& found = event->GetEvidenceProgress();
    for (size_t index = 0; index < _evidanceImages.size(); ++index) {
        // Either list may be shorter than the pictures. With flags {true, false, true} and two
        // sprites, picture 0 shows its own sprite; 1 is not found and 2 has no sprite, so both
        // show the default.
        const bool isFound = index < found.size() && found[index] && index < pair->EvidanceSprites.size();
        _evidanceImages[index]->SetSprite(isFound ? pair->EvidanceSprites[index] : _defaultEvidanceSprite);
    }
}

}  // namespace Game
