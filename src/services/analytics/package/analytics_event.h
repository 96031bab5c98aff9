#pragma once

#include <string>

#include "engine/data/json.h"

namespace Tvn {

/// An event that fixes its name and its properties when it is made; the facade sends both as they are.
class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;

    virtual std::string EventName() const = 0;
    /// An object of properties, or null for an event that carries none.
    virtual const Engine::Json& EventProperties() const = 0;
};

}  // namespace Tvn
