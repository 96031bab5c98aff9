/*
 * Builds the product-analytics settings by moving the host's values and callbacks into their
 * fields.
 */
#include "services/analytics/package/amplitude_settings.h"

namespace Tvn {

// Several neighbouring parameters share a type, such as the three platform and store predicates,
// so the compiler accepts them in a wrong order. `UserIdPropertyKey`, `RequestManager` and
// `MobileSdk` have no parameter: the first keeps its default, and the other two are empty until
// set on the finished object.
AmplitudeSettings::AmplitudeSettings(std::string apiKey, std::string httpApiUrl, TextSource localeCodeSelector,
                                     Predicate isFirstTier, AnalyticsLogCallback logCallback,
                                     AnalyticsLogFormatCallback logFormatCallback, Predicate isMobilePlatform,
                                     Predicate isGooglePlay, Predicate isAppleAppStore, TextSource clientVerString,
                                     TextSource deviceId, bool useCustomPropertyForNonFirstTier,
                                     Predicate isAvailableInCurrentCountry)
    : ApiKey(std::move(apiKey)),
      HttpApiUrl(std::move(httpApiUrl)),
      LocaleCodeSelector(std::move(localeCodeSelector)),
      IsFirstTier(std::move(isFirstTier)),
      DeviceId(std::move(deviceId)),
      UseCustomPropertyForNonFirstTier(useCustomPropertyForNonFirstTier),
      IsAvailableInCurrentCountry(std::move(isAvailableInCurrentCountry)),
      LogCallback(std::move(logCallback)),
      LogFormatCallback(std::move(logFormatCallback)),
      IsMobilePlatform(std::move(isMobilePlatform)),
      IsGooglePlay(std::move(isGooglePlay)),
      IsAppleAppStore(std::move(isAppleAppStore)),
      ClientVerString(std::move(clientVerString)) {}

}  // namespace Tvn
