#pragma once

#include <string>

#include "engine/data/json.h"

namespace Game {

/// The attribution provider as others call it directly, past the event catalogue.
class IAppsFlyerAnalyticsSystem {
public:
    virtual ~IAppsFlyerAnalyticsSystem() = default;

    /// `parameters` is an object, or null.
    virtual void LogEvent(const std::string& eventName, const Engine::Json& parameters) = 0;
    /// Reports one more tenth of a dollar of revenue, for each that the total has passed since the last report.
    virtual void TrySendAfRevenue10Cents() = 0;
    /// The attribution service's id of this device; empty while the service is not there.
    virtual std::string GetAppsFlyerId() const = 0;
};

}  // namespace Game
