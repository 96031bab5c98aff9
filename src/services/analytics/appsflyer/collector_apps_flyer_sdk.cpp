/*
 * Sends launches, events, extra data, purchases and the sharing choice as outbox records, while
 * the conversion data is fetched by a direct HTTP request. `InitSdk` must come before `StartSdk`,
 * because the launch record carries the app id and the conversion answer goes to the listener
 * stored there. The other calls do not check whether the kit has started.
 */
#include "services/analytics/appsflyer/collector_apps_flyer_sdk.h"

#include "engine/net/http.h"
#include "services/analytics/outbox/provider_outbox.h"

namespace Services {

using Engine::Json;

CollectorAppsFlyerSdk::CollectorAppsFlyerSdk(std::shared_ptr<ProviderOutbox> outbox, std::string collectorUrl,
                                             std::string deviceId)
    : _outbox(std::move(outbox)), _collectorUrl(std::move(collectorUrl)), _deviceId(std::move(deviceId)) {}

// The dev key proves the app to the real service; the collector needs no proof, so it is never sent or written down.
void CollectorAppsFlyerSdk::InitSdk(const std::string& /*devKey*/, const std::string& appId,
                                    IAppsFlyerListener* listener) {
    _appId = appId;
    _listener = listener;
}

void CollectorAppsFlyerSdk::StartSdk() {
    // One launch record and one conversion request per object: a repeated call adds neither.
    if (_isStarted) {
        return;
    }
    _isStarted = true;
    _outbox->Add(Service, Json::Object({{"kind", "launch"}, {"app_id", _appId}}));
    AskConversionData();
}

// The listener is looked up when the answer arrives, not when the request leaves, so one replaced
// by a later `InitSdk` no longer hears it. Without a listener the answer is dropped.
void CollectorAppsFlyerSdk::AskConversionData() {
    Engine::HttpRequest request = Engine::HttpRequest::PostJson(_collectorUrl + "/appsflyer/conversion",
                                                                Json::Object({{"device", _deviceId}}).ToString());
    request.TimeoutSeconds = 10;
    Engine::Http::Send(std::move(request)).OnDone(this, [this](const Engine::HttpResponse& response) {
        if (!_listener) {
            return;
        }
        if (response.IsSuccess()) {
            _listener->onConversionDataSuccess(response.Body);
        } else {
            // The request's own error text comes first; if it is empty, the reply's body explains
            // the failure. With no error text and a body of "busy", the listener hears "busy".
            _listener->onConversionDataFail(response.Error.empty() ? response.Body : response.Error);
        }
    });
}

void CollectorAppsFlyerSdk::SendEvent(const std::string& eventName, const Json& eventValues) {
    _outbox->Add(Service, Json::Object({{"kind", "event"}, {"name", eventName}, {"values", eventValues}}));
}

void CollectorAppsFlyerSdk::SetAdditionalData(const Json& customData) {
    _outbox->Add(Service, Json::Object({{"kind", "additional_data"}, {"data", customData}}));
}

void CollectorAppsFlyerSdk::ValidateAndSendInAppPurchase(const std::string& publicKey, const std::string& signature,
                                                         const std::string& purchaseData, const std::string& price,
                                                         const std::string& currency, const Json& additionalParameters,
                                                         IAppsFlyerListener* listener) {
    _outbox->Add(Service,
                 Json::Object({{"kind", "purchase"},
                               {"public_key", publicKey},
                               {"signature", signature},
                               {"purchase_data", purchaseData},
                               {"price", price},
                               {"currency", currency},
                               {"additional_parameters", additionalParameters}}),
                 [listener](const Json& answer) {
                     // This is the listener passed with the purchase, not the one from `InitSdk`.
                     // It is held as a bare pointer, so it must live until the outbox answers;
                     // null means nobody hears the result. The answer is handed over as JSON text.
                     if (listener) {
                         listener->didFinishValidateReceipt(answer.ToString());
                     }
                 });
}

void CollectorAppsFlyerSdk::SetSharingFilterForAllPartners() {
    _outbox->Add(Service, Json::Object({{"kind", "sharing_filter"}, {"partners", "all"}}));
}

}  // namespace Services
