#pragma once

#include <string>

#include "engine/data/json.h"

namespace Game {

/// The product-analytics provider as others call it directly, past the event catalogue. Its events pass the same
/// country-tier cut-off as the catalogue's.
class IAmplitudeAnalyticsSystem {
public:
    virtual ~IAmplitudeAnalyticsSystem() = default;

    /// `properties` is an object of user properties, or null.
    virtual void UpdateUserProperties(const Engine::Json& properties) = 0;
    virtual void LogEvent(const std::string& eventName, const Engine::Json& parameters) = 0;
};

}  // namespace Game
