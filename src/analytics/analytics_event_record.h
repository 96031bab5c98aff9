#pragma once

#include <string>

#include "engine/data/json.h"
#include "services/analytics/package/analytics_event.h"

namespace Game {

/// An event whose name and properties are settled by its constructor and never change.
class AnalyticsEventRecord : public Tvn::IAnalyticsEvent {
public:
    std::string EventName() const override { return _eventName; }
    const Engine::Json& EventProperties() const override { return _eventProperties; }

protected:
    AnalyticsEventRecord(std::string eventName, Engine::Json eventProperties)
        : _eventName(std::move(eventName)), _eventProperties(std::move(eventProperties)) {}

private:
    std::string _eventName;
    Engine::Json _eventProperties;
};

}  // namespace Game
