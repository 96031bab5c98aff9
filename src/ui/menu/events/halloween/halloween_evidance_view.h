#pragma once

#include <vector>

#include "core/prelude.h"
#include "meta/event_items/event_item_settings.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Game {

class EventManager;

/// The clue panel of the seasonal briefing: one picture a clue, the culprit's own once it is found, a blank card
/// before. It reads the event each time it comes up.
class HalloweenEvidanceView final : public Component {
public:
    void Describe(Fields& fields) override;
    void Construct() override { _isConstructed = true; }
    void OnEnable() override { Refresh(); }

    void Refresh();

private:
    std::vector<Engine::Image*> _evidanceImages;
    Asset<Sprite> _defaultEvidanceSprite;
    /// A template's objects come up before their container has injected them.
    bool _isConstructed = false;

    Inject<std::vector<EvidenceCharacterPair>> _evidanceCharacterPairs{"EvidanceCharacterPairs"};
    Inject<EventManager> _eventManager;
};

}  // namespace Game
