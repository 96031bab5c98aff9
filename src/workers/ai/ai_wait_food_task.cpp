#include "workers/ai/ai_wait_food_task.h"

#include <limits>

#include "engine/runtime/time.h"
#include "workers/ai/hungry_provider.h"

namespace Game {

bool AIWaitFoodTask::Tick(IAIFacade& /*worker*/) {
    if (_provider->IsHungry()) {
        return false;
    }
    _delay -= Time::Delta();
    return _delay < 0;
}

float AIWaitFoodTask::LastTime() const {
    return _provider->IsHungry() ? std::numeric_limits<float>::max() : _delay;
}

}  // namespace Game
