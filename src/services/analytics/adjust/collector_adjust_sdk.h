#pragma once

#include <memory>

#include "services/analytics/adjust/adjust_sdk.h"

namespace Services {

class ProviderOutbox;

/// The kit as the game's server collects it: the session's start and every event, with the session's parameters of
/// that moment, go through the outbox as records of "adjust". Nothing goes before `Start`.
class CollectorAdjustSdk final : public IAdjustSdk {
public:
    static constexpr char Service[] = "adjust";

    explicit CollectorAdjustSdk(std::shared_ptr<ProviderOutbox> outbox) : _outbox(std::move(outbox)) {}

    void Start(AdjustConfig config) override;
    void TrackEvent(const AdjustEvent& event) override;
    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override;

private:
    void Log(AdjustLogLevel level, const std::string& message) const;

    std::shared_ptr<ProviderOutbox> _outbox;
    std::optional<AdjustConfig> _config;
    Engine::Json _sessionParameters = Engine::Json::Object();
};

}  // namespace Services
