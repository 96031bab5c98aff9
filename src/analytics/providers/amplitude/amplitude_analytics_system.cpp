/*
 * Hands events, user properties and revenue to the maker's analytics package. Construct fetches
 * the facade that the sending methods use, so it has to run before anything is logged. Named
 * events go through the generic base class and reach the facade in LogEventInternal, while user
 * properties and revenue go to it directly. The package also receives two questions about the
 * player's country, which read the global context and the active save.
 */
#include "analytics/providers/amplitude/amplitude_analytics_system.h"

#include "ads/mediation/ad_signal.h"
#include "analytics/analytics_global_context.h"
#include "analytics/revenue_event_data.h"
#include "backend/records/location_description.h"
#include "core/context/game_context.h"
#include "core/text/string_extensions.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "services/analytics/package/analytics_facade.h"

namespace Game {

namespace {

// The reference is weak, so a provider that has been destroyed reads as null instead of leaving a
// dangling pointer behind.
Weak<AmplitudeAnalyticsSystem>& LastBuilt() {
    static Weak<AmplitudeAnalyticsSystem> instance;
    return instance;
}

}  // namespace

AmplitudeAnalyticsSystem* AmplitudeAnalyticsSystem::Instance() {
    return LastBuilt().Get();
}

void AmplitudeAnalyticsSystem::Construct() {
    _analytics = &GameContext::Get().Analytics();
    // The lambdas below capture nothing and look the provider up at each call, so they answer
    // false once it is gone.
    LastBuilt() = this;
    // The package asks for these at every event, so they follow the provider built last.
    GameContext::Get().SetAnalyticsQuestions(
        [] { return Instance() && Instance()->IsFirstTier(); },
        [] { return Instance() && Instance()->IsPlayerInAnalyticTargetCountry(); });
}

bool AmplitudeAnalyticsSystem::IsFirstTier() const {
    return _analyticsGlobalContext->GetAnalyticsCountryTier() == ECountryTier::Tier1;
}

bool AmplitudeAnalyticsSystem::IsPlayerInAnalyticTargetCountry() const {
    if (!_saveManager) {
        return false;
    }
    // The match is exact: an empty country, or one in small letters such as "us", is no target.
    const std::string country = _saveManager->GetActiveStorage().GetLocationInfo().country;
    return country == "US" || country == "CA" || country == "AU" || country == "GB";
}

// Events

void AmplitudeAnalyticsSystem::LogEventInternal(const std::string& eventName, const Json* parameters) {
    // The facade is given a value and not a pointer, so a missing map becomes a default Json.
    _analytics->LogEvent(eventName, parameters ? *parameters : Json());
}

void AmplitudeAnalyticsSystem::LogEvent(const std::string& eventName, const Json& parameters) {
    GenericAnalyticsSystem::LogEvent(eventName, &parameters);
}

void AmplitudeAnalyticsSystem::UpdateUserProperties(const Json& properties) {
    for (const JsonMember& property : properties.Members()) {
        _analytics->SetUserProperty(property.Key, property.Value);
    }
}

void AmplitudeAnalyticsSystem::AdRewardedVideoWatched(const AdSignal& adSignal, int count) {
    // The maker's own network counts its views itself.
    if (!adSignal.IsInternalAd) {
        GenericAnalyticsSystem::AdRewardedVideoWatched(adSignal, count);
    }
}

void AmplitudeAnalyticsSystem::SaleEnabled(const std::string& name, const std::string& productId) {
    LogEvent("sale_enabled", Json::Object({{"name", name}, {"product_id", productId}}));
}

void AmplitudeAnalyticsSystem::LogException(const std::exception& exception) {
    LogEvent("purchase_exception", Json::Object({{"reason", exception.what()}}));
}

void AmplitudeAnalyticsSystem::ExceptionOccured(const std::string& type, const std::string& condition,
                                                const std::string& stacktrace, const std::string& hash) {
    LogEvent("exception",
             Json::Object({{"type", type}, {"condition", condition}, {"stacktrace", stacktrace}, {"hash", hash}}));
}

void AmplitudeAnalyticsSystem::LogRevenue(const RevenueEventData& revenueEventData) {
    const BuyResultArgs& purchase = revenueEventData.BuyResultArgs;
    // With a price of 4.99 and a coefficient of 0.5, "revenue_local " is 2.495, while the package
    // still gets the unscaled 4.99 as the price.
    const double price = purchase.Price;
    // The key ends with a blank; receivers read it so.
    Json properties = Json::Object({{"revenue_local ", price * revenueEventData.Coefficient}});
    std::string revenueType = "product";
    // An empty sale name means an ordinary purchase: the type stays "product", and neither name
    // nor placement is added.
    if (!revenueEventData.SaleName.empty()) {
        properties.Set("name", revenueEventData.SaleName);
        properties.Set("placement", StringExtensions::ToUnderscoreCase(EnumName(revenueEventData.Placement)));
        revenueType = "sale";
    }
    // The market reports revenue only once the receipt check, or the desktop store's own server, has passed it.
    constexpr bool isVerified = true;
    _analytics->LogRevenue(revenueEventData.Product, revenueEventData.Quantity, price, purchase.Receipt,
                           purchase.Signature, revenueType, properties, isVerified, "");
}

}  // namespace Game
