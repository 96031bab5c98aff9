#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/data/json.h"

namespace Services {

enum class AdjustEnvironment { Sandbox, Production };

enum class AdjustLogLevel { Verbose, Error };

struct AdjustConfig {
    std::string AppToken;
    AdjustEnvironment Environment = AdjustEnvironment::Production;
    AdjustLogLevel LogLevel = AdjustLogLevel::Error;
    /// Hears every line that the kit logs at its level or above.
    std::function<void(const std::string& message)> LogDelegate;
};

/// One event of the account's list, known by its token.
struct AdjustEvent {
    std::string Token;
    /// Texts by name, handed back to the account's callbacks.
    Engine::Json CallbackParameters = Engine::Json::Object();
    std::optional<float> Revenue;
    std::string Currency;
    std::string Receipt;
    std::string TransactionId;
};

/// The attribution kit of the Google store's builds.
class IAdjustSdk {
public:
    virtual ~IAdjustSdk() = default;

    virtual void Start(AdjustConfig config) = 0;
    virtual void TrackEvent(const AdjustEvent& event) = 0;
    /// Goes with every later event of the session.
    virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
};

}  // namespace Services
