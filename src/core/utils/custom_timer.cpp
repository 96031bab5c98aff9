#include "core/utils/custom_timer.h"

#include "engine/runtime/time.h"

namespace Tvn {

bool CustomTimer::Tick(float delta) {
    Timer += delta;
    if (Timer > Interval) {
        Timer -= Interval;
        return true;
    }
    return false;
}

bool CustomTimer::DeltaTick() {
    return Tick(Engine::Time::Delta());
}

bool CustomTimer::UnscaledDeltaTick() {
    return Tick(Engine::Time::UnscaledDelta());
}

}  // namespace Tvn
