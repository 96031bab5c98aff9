/*
 * Shows a storage's count by activating the one stone whose index equals it. The controller holds
 * the count and this class keeps no copy, so each signal simply leads to a fresh read.
 */
#include "interactables/feedback/counters/storage_counter.h"

#include "engine/container/signal_bus.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "interactables/framework/object_signals.h"
#include "interactables/kinds/trade/storage_state_controller.h"

namespace Game {

void StorageCounter::Construct() {
    _signalBus->Subscribe<InteractionFinishedSignal>(this, &StorageCounter::UpdateCount);
    _signalBus->Subscribe<StateChangedSignal>(this, &StorageCounter::UpdateCount);
    // Draws the starting count, as no signal may have come yet.
    UpdateCount();
}

void StorageCounter::UpdateCount() {
    // A count past the last stone shows none.
    const int count = _parentStateController->Count;
    // With four stones and a count of 2, the stone at index 2 is active and 0, 1 and 3 are not. A
    // count of 0 shows stone 0, so an empty storage needs its own picture at the front.
    for (size_t stone = 0; stone < _stones.size(); ++stone) {
        _stones[stone]->Object().SetActive(static_cast<int>(stone) == count);
    }
}

const ComponentType<StorageCounter> storageCounterType;

}  // namespace Game
