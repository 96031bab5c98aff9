#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "meta/events/event_enums.h"

namespace Engine {
class Fields;
struct Sprite;
}  // namespace Engine

namespace Game {

/// The pieces of evidence against one suspect of the seasonal event, in the order that they are found.
struct EvidenceCharacterPair {
    EEventHalloweenCharacter Character = EEventHalloweenCharacter::Gardener;
    std::vector<Engine::Asset<Engine::Sprite>> EvidanceSprites;

    void Describe(Engine::Fields& fields);
};

/// An event item was picked up on the level; the pause window counts it again.
struct EventLevelUpdatedSignal {};

}  // namespace Game
