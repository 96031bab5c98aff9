/*
 * Receives the attribution kit's answers. Conversion data is parsed and fired on the signal bus as
 * a map of texts, and also logged; app-open attribution and receipt validation results are only
 * logged.
 */
#include "analytics/providers/appsflyer/apps_flyer_tracker_callbacks.h"

#include "analytics/analytics_signals.h"
#include "core/logging/log.h"
#include "engine/container/signal_bus.h"

namespace Game {

void AppsFlyerTrackerCallbacks::onConversionDataSuccess(const std::string& conversionData) {
    const std::optional<Json> data = Json::TryParse(conversionData);
    // Text that does not parse, or parses to something other than an object, fires no signal but
    // still reaches the log below.
    if (data && data->IsObject()) {
        Engine::OrderedMap<std::string, std::string> properties;
        for (const JsonMember& member : data->Members()) {
            // The signal carries strings only, so numbers and other values are turned into text
            // here.
            properties.Set(member.Key, member.Value.ToText());
        }
        _signalBus->Fire(AppsFlyerConversionDataReceived{.Properties = std::move(properties)});
    }
    PrintCallback("AppsFlyerTrackerCallbacks:: got conversion data = " + conversionData);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string& attributionData) {
    PrintCallback("AppsFlyerTrackerCallbacks.onAppOpenAttribution: '" + attributionData + "'");
}

void AppsFlyerTrackerCallbacks::didFinishValidateReceipt(const std::string& result) {
    PrintCallback("AppsFlyer validation result: " + result);
}

void AppsFlyerTrackerCallbacks::didFinishValidateReceiptWithError(const std::string& error) {
    // A failed validation is logged as an error, unlike the other callbacks, which use the plain
    // trace.
    Log::TraceError(GameLogTag::Analytics, "AppsFlyer validation error: " + error);
}

void AppsFlyerTrackerCallbacks::PrintCallback(const std::string& text) {
    Log::Trace(GameLogTag::Analytics, text);
}

}  // namespace Game
