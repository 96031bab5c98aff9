#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/analytics/package/analytics_log.h"

namespace Tvn {

class IAmplitudeSdk;

/// How a post through the host's web requests ended.
struct JsonPostAnswer {
    bool IsSuccess = false;
    /// 0 without a whole answer.
    int StatusCode = 0;
    std::string DataAsText;
};

/// What the product-analytics half of the package needs of its host.
struct AmplitudeSettings {
    using Predicate = std::function<bool()>;
    using TextSource = std::function<std::string()>;
    /// Posts a JSON text to an address and hands over the answer once it has come.
    using JsonPost = std::function<void(const std::string& url, std::string json,
                                        std::function<void(const JsonPostAnswer&)> onAnswer)>;

    AmplitudeSettings(std::string apiKey, std::string httpApiUrl, TextSource localeCodeSelector, Predicate isFirstTier,
                      AnalyticsLogCallback logCallback, AnalyticsLogFormatCallback logFormatCallback,
                      Predicate isMobilePlatform, Predicate isGooglePlay, Predicate isAppleAppStore,
                      TextSource clientVerString, TextSource deviceId, bool useCustomPropertyForNonFirstTier,
                      Predicate isAvailableInCurrentCountry);

    /// Never logged.
    std::string ApiKey;
    /// The service's "/2/httpapi" address, where the desktop sender posts each event.
    std::string HttpApiUrl;
    TextSource LocaleCodeSelector;
    Predicate IsFirstTier;
    TextSource DeviceId;
    /// Marks the events of a player outside the first tier with "non-target" in place of an "NT_" name.
    bool UseCustomPropertyForNonFirstTier;
    Predicate IsAvailableInCurrentCountry;
    AnalyticsLogCallback LogCallback;
    AnalyticsLogFormatCallback LogFormatCallback;
    Predicate IsMobilePlatform;
    Predicate IsGooglePlay;
    Predicate IsAppleAppStore;
    TextSource ClientVerString;
    /// The user property whose value the desktop sender sends as the user id; none sends an empty one.
    std::optional<std::string> UserIdPropertyKey = "braincloud_id";
    /// The host's web request manager, through which the desktop sender posts its events.
    JsonPost RequestManager;
    /// The phone's product-analytics library; the mobile sender needs it.
    std::shared_ptr<IAmplitudeSdk> MobileSdk;

    AnalyticsLog Log() const { return {LogCallback, LogFormatCallback, {}}; }
};

}  // namespace Tvn
