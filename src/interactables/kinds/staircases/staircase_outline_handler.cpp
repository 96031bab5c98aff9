/*
 * Takes the outline's worker count from the staircase, so both follow one rule.
 */
#include "interactables/kinds/staircases/staircase_outline_handler.h"

#include "interactables/kinds/staircases/staircase_entity.h"

namespace Game {

int StaircaseOutlineHandler::GetWorkerCount() const {
    return _entity->GetWorkerCount();
}

}  // namespace Game
