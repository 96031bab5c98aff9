#pragma once

#include <optional>
#include <string>

#include "engine/data/json.h"

namespace Services {

/// The app events of the social platform's kit.
class IFacebookAppEvents {
public:
    virtual ~IFacebookAppEvents() = default;

    /// `parameters` is a JSON object, or null for none.
    virtual void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                             const Engine::Json& parameters) = 0;
};

}  // namespace Services
