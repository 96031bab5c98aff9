/*
 * Checks which advertising id the resolver reports on Android, on iOS and on neither, and where
 * its failures go. Detect builds a resolver over the platforms it is handed, runs one detection
 * and returns the last id, while the settings' callbacks fill a Heard. FakePlatform can stand on
 * either side, and a null pointer means that the side is absent.
 */
#include "services/analytics/package/advertising_id_resolver.h"

#include <stdexcept>

#include <gmock/gmock.h>

namespace Tvn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A phone's platform as the resolver reaches it: it answers an id, or fails with the text it is given.
class FakePlatform final : public IAndroidAdvertisingIdBridge, public IIosAdvertisingIdentifierRequest {
public:
    // The call is noted before the failure is thrown, so a failed attempt shows in Calls too.
    std::string CallStaticWithActivityThenGet(const std::string& className, const std::string& staticMethod,
                                              const std::string& method) override {
        Calls.push_back(className + "." + staticMethod + "()." + method + "()");
        if (!Failure.empty()) {
            throw std::runtime_error(Failure);
        }
        return Id;
    }
    // Answers within the call, so the result is ready when DetectAdvertisingId returns. With a
    // failure set the id is still handed over, and the resolver must not use it.
    void Request(Answer answer) override { answer(Id, true, Failure); }

    std::string Id = "38400000-8cf0-11bd-b23e-10b96e40000d";
    // Empty means that calls succeed.
    std::string Failure;
    std::vector<std::string> Calls;
};

struct Heard {
    std::vector<std::string> Ids;
    std::vector<std::string> Lines;
    std::vector<std::string> Exceptions;
};

// The callbacks hold a reference to heard, which must therefore outlive the resolver that gets
// these settings.
AdvertisingIdResolverSettings SettingsFor(Heard& heard, bool isTrackingEnabled) {
    return {[isTrackingEnabled] { return isTrackingEnabled; },
            [&heard](AnalyticsLogType /*type*/, std::string_view line) { heard.Lines.emplace_back(line); },
            {},
            [&heard](const std::exception& exception) { heard.Exceptions.emplace_back(exception.what()); }};
}

// The resolver lives only for this call, which is enough because FakePlatform answers at once.
std::string Detect(const std::shared_ptr<FakePlatform>& android, const std::shared_ptr<FakePlatform>& ios,
                   bool isTrackingEnabled, Heard& heard) {
    AdvertisingIdResolver resolver(SettingsFor(heard, isTrackingEnabled), {.Android = android, .Ios = ios});
    resolver.DetectAdvertisingId([&heard](const std::string& id) { heard.Ids.push_back(id); });
    return resolver.LastDetectedAdvertisingId();
}

TEST(AdvertisingIdResolverTest, EachPlatformReportsTheIdOnlyWhenItMay) {
    const auto platform = std::make_shared<FakePlatform>();
    Heard desktop;
    EXPECT_EQ(Detect(nullptr, nullptr, true, desktop), "");
    EXPECT_THAT(desktop.Ids, IsEmpty());

    Heard android;
    // On Android the id is reported although tracking is not enabled; the flag matters on iOS
    // only.
    EXPECT_EQ(Detect(platform, nullptr, false, android), platform->Id);
    EXPECT_THAT(android.Ids, ElementsAre(platform->Id));
    EXPECT_THAT(platform->Calls, ElementsAre("com.google.android.gms.ads.identifier.AdvertisingIdClient."
                                             "getAdvertisingIdInfo().getId()"));

    Heard iosAllowed;
    EXPECT_EQ(Detect(nullptr, platform, true, iosAllowed), platform->Id);
    Heard iosRefused;
    // A refusal gives an empty last id and no callback at all, instead of a callback with an empty
    // id.
    EXPECT_EQ(Detect(nullptr, platform, false, iosRefused), "");
    EXPECT_THAT(iosRefused.Ids, IsEmpty());
}

TEST(AdvertisingIdResolverTest, AMissingPlayServiceIsPassedOverAndOtherFailuresAreReported) {
    const auto platform = std::make_shared<FakePlatform>();
    // The known name stands in the middle of a longer text. It is found there, and the log line
    // carries the name alone, without the Java class before it and the number after it.
    platform->Failure = "java.io.IOException: GooglePlayServicesNotAvailableException: 9";
    Heard missing;
    Detect(platform, nullptr, true, missing);
    EXPECT_THAT(missing.Ids, IsEmpty());
    EXPECT_THAT(missing.Exceptions, IsEmpty());
    EXPECT_THAT(missing.Lines, ElementsAre("AndroidAdvertisingIdResolver.DetectAdvertisingId: skip exception: "
                                           "GooglePlayServicesNotAvailableException"));

    platform->Failure = "java.lang.IllegalStateException: main thread";
    Heard failed;
    Detect(platform, nullptr, true, failed);
    // Any other failure reaches the exception callback with its text unchanged.
    EXPECT_THAT(failed.Exceptions, ElementsAre(platform->Failure));

    Heard iosFailed;
    // The failure set above still holds, so the request answers an id and an error together, and
    // the error wins.
    EXPECT_EQ(Detect(nullptr, platform, true, iosFailed), "");
    EXPECT_THAT(iosFailed.Ids, IsEmpty());
}

}  // namespace
}  // namespace Tvn
