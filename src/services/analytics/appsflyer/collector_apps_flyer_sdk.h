#pragma once

#include <memory>
#include <string>

#include "engine/base/owner.h"
#include "services/analytics/appsflyer/apps_flyer_sdk.h"

namespace Services {

class ProviderOutbox;

/// The attribution service as the game's server collects it: everything it is sent goes through the outbox as
/// records of "appsflyer", and the conversion data is asked of the server at the start.
///
///     POST <CollectorUrl>/appsflyer/conversion   {"device": "..."} -> the conversion data
class CollectorAppsFlyerSdk final : public IAppsFlyerSdk, public Engine::Owner {
public:
    static constexpr char Service[] = "appsflyer";

    CollectorAppsFlyerSdk(std::shared_ptr<ProviderOutbox> outbox, std::string collectorUrl, std::string deviceId);

    void InitSdk(const std::string& devKey, const std::string& appId, IAppsFlyerListener* listener) override;
    void StartSdk() override;
    void SendEvent(const std::string& eventName, const Engine::Json& eventValues) override;
    void SetAdditionalData(const Engine::Json& customData) override;
    void ValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                      const std::string& purchaseData, const std::string& price,
                                      const std::string& currency, const Engine::Json& additionalParameters,
                                      IAppsFlyerListener* listener) override;
    void SetSharingFilterForAllPartners() override;
    std::string GetAppsFlyerId() const override { return _deviceId; }

private:
    void AskConversionData();

    std::shared_ptr<ProviderOutbox> _outbox;
    std::string _collectorUrl;
    std::string _deviceId;
    std::string _appId;
    IAppsFlyerListener* _listener = nullptr;
    bool _isStarted = false;
};

}  // namespace Services
