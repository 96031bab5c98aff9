/*
 * Passes game events, ad revenue, user properties and caught exceptions to Firebase once its
 * start-up check has succeeded. Initialize asks the availability manager, then starts an
 * asynchronous dependency check whose answer arrives in OnDependencies. That callback alone raises
 * _isFirebaseInitialized, and the methods that send data test the flag first, so earlier calls are
 * lost and not queued. Ordinary events come through LogEventInternal, while watched ads also go
 * straight to the kit as "ad_impression".
 */
#include "analytics/providers/firebase/firebase_analytics_system.h"

#include <typeinfo>

#include "ads/mediation/ad_signal.h"
#include "config/sdk/sdk_availability_manager.h"
#include "core/logging/log.h"
#include "engine/base/type_id.h"
#include "engine/data/enum.h"
#include "engine/device/device.h"

namespace Game {

namespace {

/// The properties that the kit is given, of all the player's: these two, then the A/B tests'.
constexpr const char* FixedUserProperties[] = {"game_version", "level_progress"};
constexpr std::string_view AbTestPrefix = "ab_test_";

// Builds a new object and leaves the input untouched. A fixed property that the player lacks is
// left out, not sent empty.
Json FilterUserProperties(const Json& properties) {
    Json filtered = Json::Object();
    for (const char* key : FixedUserProperties) {
        if (const Json* value = properties.Find(key)) {
            filtered.Set(key, *value);
        }
    }
    // The prefix must stand at the very start of the key and match its case: "ab_test_shop" is
    // kept, "my_ab_test_shop" is not.
    for (const JsonMember& member : properties.Members()) {
        if (member.Key.starts_with(AbTestPrefix)) {
            filtered.Set(member.Key, member.Value);
        }
    }
    return filtered;
}

}  // namespace

void FirebaseAnalyticsSystem::Initialize() {
    Log::Trace(GameLogTag::Analytics, "FirebaseAnalyticsSystem: Checking availability Firebase");
    const bool isAvailable = !_sdkAvailabilityManager || _sdkAvailabilityManager->GetSDKAvailability(
                                                             SDKAvailabilityManager::SDKName::Firebase, true);
    Log::TraceFormat(GameLogTag::Analytics, "FirebaseAnalyticsSystem: Firebase Availability = {0}", isAvailable);
    if (!isAvailable) {
        return;
    }
    Log::Trace(GameLogTag::Analytics, "FirebaseAnalyticsSystem: Firebase analytics start init");
    // The callback holds a bare this, so the system must still exist when the answer comes.
    _firebase->CheckAndFixDependenciesAsync([this](Services::DependencyStatus status) { OnDependencies(status); });
}

// The end of the start-up begun in Initialize. Any status but Available leaves the flag down, and
// nothing here tries again.
void FirebaseAnalyticsSystem::OnDependencies(Services::DependencyStatus status) {
    if (status != Services::DependencyStatus::Available) {
        Log::TraceErrorFormat(GameLogTag::Analytics,
                              "FirebaseAnalyticsSystem: Initialization failed. Could not resolve all Firebase "
                              "dependencies: {0}",
                              status);
        return;
    }
    Log::Trace(GameLogTag::Analytics, "FirebaseAnalyticsSystem: Firebase analytics initialized successfully");
    _firebase->SetCrashlyticsUserId(Engine::Device::GetId());
    _firebase->SetAnalyticsCollectionEnabled(true);
    _firebase->SetCrashlyticsCollectionEnabled(true);
    // Raised last, after the user id and both collection switches are set, so the first event let
    // through finds the kit fully set up.
    _isFirebaseInitialized = true;
}

// Ads

void FirebaseAnalyticsSystem::AdRewardedVideoWatched(const AdSignal& adSignal, int count) {
    // The inherited event goes first, then the impression. An ad without impression data gives
    // only the former.
    AppsFlyerAnalyticsSystem::AdRewardedVideoWatched(adSignal, count);
    LogAdImpression(adSignal.ImpressionData ? &*adSignal.ImpressionData : nullptr);
}

void FirebaseAnalyticsSystem::AdInterstitialWatched(EAdType adType, EAdPlacement adPlacement,
                                                    const AdImpressionData* impressionData) {
    AppsFlyerAnalyticsSystem::AdInterstitialWatched(adType, adPlacement, impressionData);
    LogAdImpression(impressionData);
}

// Does not pass through LogEvent, so it needs its own readiness test. A missing revenue is sent as
// the number 0, and the values keep their JSON types here, unlike those in LogEventInternal.
void FirebaseAnalyticsSystem::LogAdImpression(const AdImpressionData* impressionData) {
    if (!impressionData || !_isFirebaseInitialized) {
        return;
    }
    _firebase->LogEvent("ad_impression", Json::Object({{"ad_platform", "ironSource"},
                                                       {"ad_source", impressionData->adNetwork},
                                                       {"ad_unit_name", impressionData->instanceName},
                                                       {"ad_format", impressionData->adUnit},
                                                       {"currency", "USD"},
                                                       {"value", impressionData->revenue.value_or(0)}}));
}

// User properties and crash reports

void FirebaseAnalyticsSystem::UpdateUserProperties(const Json& properties) {
    // Anything but an object is treated as an empty one, so the filter always has members to
    // search.
    const Json filtered = FilterUserProperties(properties.IsObject() ? properties : Json::Object());
    if (!_isFirebaseInitialized) {
        return;
    }
    for (const JsonMember& member : filtered.Members()) {
        if (!member.Value.IsNull()) {
            // The name is cut to 23 characters. As "ab_test_" takes 8 of them, 15 remain for the
            // test's own name. Null values are skipped, so they do not clear a property set
            // earlier.
            _firebase->SetUserProperty(member.Key.substr(0, MaxUserPropertyName), member.Value.ToText());
        }
    }
}

void FirebaseAnalyticsSystem::SetCrashlyticsCustomKey(const std::string& key, const std::string& value) {
    if (_isFirebaseInitialized) {
        _firebase->SetCustomKey(key, value);
    }
}

void FirebaseAnalyticsSystem::LogException(const std::exception& ex) {
    if (_isFirebaseInitialized) {
        // The report names the exception's type as the code calls it, not as the compiler spells it inside.
        _firebase->LogException(Engine::NameOf(typeid(ex)), ex.what());
    }
}

// To the kit

void FirebaseAnalyticsSystem::LogEventInternal(const std::string& eventName, const Json* parameters) {
    if (!_isFirebaseInitialized) {
        return;
    }
    // Built anew because the caller's parameters are const. Nulls are left out, and an event
    // without parameters goes on with an empty object.
    Json texts = Json::Object();
    if (parameters) {
        for (const JsonMember& member : parameters->Members()) {
            if (!member.Value.IsNull()) {
                texts.Set(member.Key, member.Value.ToText());
            }
        }
    }
    _firebase->LogEvent(eventName, texts);
}

}  // namespace Game
