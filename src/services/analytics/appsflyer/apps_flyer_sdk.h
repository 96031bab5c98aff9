#pragma once

#include <string>

#include "engine/data/json.h"

namespace Services {

/// Where the attribution service's answers arrive, on the main thread.
class IAppsFlyerListener {
public:
    virtual ~IAppsFlyerListener() = default;

    /// The install's attribution, a JSON object as text.
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void didFinishValidateReceipt(const std::string& result) = 0;
    virtual void didFinishValidateReceiptWithError(const std::string& error) = 0;
};

/// The attribution service: the install's source, the events after it and the purchases, which it checks. Maps are
/// JSON objects of texts.
class IAppsFlyerSdk {
public:
    virtual ~IAppsFlyerSdk() = default;

    /// `listener` hears the conversion data, and lives as long as the run.
    virtual void InitSdk(const std::string& devKey, const std::string& appId, IAppsFlyerListener* listener) = 0;
    virtual void StartSdk() = 0;
    virtual void SendEvent(const std::string& eventName, const Engine::Json& eventValues) = 0;
    /// Attached to the install.
    virtual void SetAdditionalData(const Engine::Json& customData) = 0;
    /// An Android purchase, with the store's signature of its data; `listener` hears whether the service took it.
    virtual void ValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                              const std::string& purchaseData, const std::string& price,
                                              const std::string& currency, const Engine::Json& additionalParameters,
                                              IAppsFlyerListener* listener) = 0;
    /// The player's data goes to none of the service's partners.
    virtual void SetSharingFilterForAllPartners() = 0;
    /// The service's own id of this device.
    virtual std::string GetAppsFlyerId() const = 0;
};

}  // namespace Services
