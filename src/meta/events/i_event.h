#pragma once

#include "engine/data/date_time.h"
#include "engine/data/time_span.h"

namespace Game {

/// A timed event of several levels, as the windows and widgets that show its clock see it.
class IEvent {
public:
    virtual ~IEvent() = default;

    /// Over at that UTC time.
    virtual bool IsFinished(Engine::DateTime time) const = 0;
    /// What is left of it at that UTC time.
    virtual Engine::TimeSpan GetLastTime(Engine::DateTime time) const = 0;
};

}  // namespace Game
