#pragma once

#include "core/prelude.h"
#include "engine/container/inject.h"
#include "engine/scene/component.h"
#include "services/analytics/appsflyer/apps_flyer_sdk.h"

namespace Game {

/// Hears the attribution service: the install's conversion data goes to the game as `AppsFlyerConversionDataReceived`,
/// the outcome of a purchase report only to the log. It sits on an object of its own that outlives every scene.
class AppsFlyerTrackerCallbacks final : public Component, public Services::IAppsFlyerListener {
public:
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& /*error*/) override {}
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& /*error*/) override {}
    void didFinishValidateReceipt(const std::string& result) override;
    void didFinishValidateReceiptWithError(const std::string& error) override;

    static void PrintCallback(const std::string& text);

private:
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
