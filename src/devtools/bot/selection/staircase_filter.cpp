#include "devtools/bot/selection/staircase_filter.h"

#include "engine/runtime/time.h"
#include "interactables/kinds/staircases/staircase_entity.h"
#include "level/sublevels/sub_level_manager.h"

namespace Game {

// The time is that of play, not of the clock on the wall: the bot plays at fifty times a player's pace, where 15 s of
// real time would outlast the level and leave the crew stranded on the floor below.
std::vector<IInteractableTarget*> StaircaseFilter::Filter(DiContainer& level,
                                                          const std::vector<IInteractableTarget*>& targets) {
    const ESubLevelType shown = level.Resolve<SubLevelManager>().GetSubLevelType();
    if (shown != _lastLevelType) {
        _lastLevelType = shown;
        _lastSwitchTime = Time::Scaled();
    }
    const bool mayLeave = Time::Scaled() - _lastSwitchTime > StaySeconds;
    std::vector<IInteractableTarget*> kept;
    for (IInteractableTarget* target : targets) {
        if (mayLeave || dynamic_cast<StaircaseEntity*>(target) == nullptr) {
            kept.push_back(target);
        }
    }
    return kept;
}

}  // namespace Game
