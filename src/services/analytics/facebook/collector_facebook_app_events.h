#pragma once

#include <memory>

#include "services/analytics/facebook/facebook_app_events.h"

namespace Services {

class ProviderOutbox;

/// The app events as the game's server collects them, through the outbox as records of "facebook".
class CollectorFacebookAppEvents final : public IFacebookAppEvents {
public:
    static constexpr char Service[] = "facebook";

    explicit CollectorFacebookAppEvents(std::shared_ptr<ProviderOutbox> outbox) : _outbox(std::move(outbox)) {}

    void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                     const Engine::Json& parameters) override;

private:
    std::shared_ptr<ProviderOutbox> _outbox;
};

}  // namespace Services
