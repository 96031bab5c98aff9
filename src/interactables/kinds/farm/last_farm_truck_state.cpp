/*
 * Entering the state reports one farm truck as full, asks for a new check, and hands the whole
 * clip sequence to the player in one go.
 */
#include "interactables/kinds/farm/last_farm_truck_state.h"

#include "engine/animation/figure_player.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "map/interactables/interactable_signals.h"

namespace Game {

void LastFarmTruckState::Describe(Fields& fields) {
    BaseState::Describe(fields);
    fields("SkeletonAnimation", SkeletonAnimation);
    fields("Animations", Animations);
    fields("LoopLatest", LoopLatest);
}

void LastFarmTruckState::Enter() {
    BaseState::Enter();
    // Fired before the check, so that whoever answers the check can read a count that already
    // includes this truck.
    _signalBus->Fire(FarmTruckStateChangedSignal{.IsTruckFull = true});
    _signalBus->Fire(CheckFreeTruckSignal{});
    PlayAnimations();
}

void LastFarmTruckState::PlayAnimations() {
    if (SkeletonAnimation == nullptr || Animations.empty()) {
        return;
    }
    // The empty list has been turned away above, so the subtraction cannot wrap around. With three
    // clips, last is 2: clips 0 and 1 play once and clip 2 may loop; with one clip, the first is
    // also the last.
    const size_t last = Animations.size() - 1;
    SkeletonAnimation->Play(Animations.front(), last == 0 && LoopLatest);
    for (size_t index = 1; index <= last; ++index) {
        SkeletonAnimation->Queue(Animations[index], index == last && LoopLatest);
    }
}

const ComponentType<LastFarmTruckState> lastFarmTruckStateType;

}  // namespace Game
