#include "core/timing/timer.h"

#include "engine/runtime/time.h"

namespace Game {

Timer::Timer(float timeout, int count) : _defaultCount(count), _count(count), _maxTimeout(timeout), _timeout(timeout) {}

bool Timer::Tick(float dt) {
    if (dt < 0) {
        dt = Engine::Time::Delta();
    }
    if (_count == 0) {
        return true;
    }
    _timeout -= dt;
    if (_timeout > 0) {
        return false;
    }
    _timeout = _maxTimeout - _timeout;
    if (_count > 0) {
        --_count;
    }
    return true;
}

void Timer::Restart(float timeout) {
    _maxTimeout = timeout;
    _timeout = timeout;
    _count = _defaultCount;
}

}  // namespace Game
