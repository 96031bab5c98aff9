/*
 * Checks which identifier stands for the user on each platform, what happens when a source fails,
 * and how the device and the user agent are described. A fake of the phone services is steered by
 * a table of cases, and a helper builds the settings, the app configuration and the resolver for
 * one case and returns the answer. The later tests put a user detector on top of the resolver and
 * read its kept id and its view of limited tracking.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "ads/network/ad_network_settings.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/user/advertising_id_resolver.h"
#include "ads/network/user/device_detector.h"
#include "ads/network/user/native_advertising_ids.h"
#include "ads/network/user/user_agent_provider.h"
#include "ads/network/user/user_detector.h"
#include "engine/device/device.h"
#include "tests/ads/network/ad_network_test.h"

namespace Torvane {
namespace {

/// A phone's advertising-id services, as the test sets them.
class FakeNativeIds final : public INativeAdvertisingIds {
public:
    std::string GooglePlayId = "google-id";
    // When this is not empty the call throws it as the message, in place of returning the id.
    std::string GooglePlayFailure;
    // Without a value the setting does not exist, which is a different case from 0, where tracking
    // is not limited.
    std::optional<int> LimitAdTracking = 0;
    IosAdvertisingIdAnswer IosAnswer{.AdvertisingId = "ios-id", .IsTrackingEnabled = true};

    std::string GooglePlayAdvertisingId() override {
        if (!GooglePlayFailure.empty()) {
            throw std::runtime_error(GooglePlayFailure);
        }
        return GooglePlayId;
    }
    // A missing setting is told by an exception and not by a default value, so the resolver has to
    // handle the throw.
    int SecureSettingInt(const std::string& name) override {
        if (name != "limit_ad_tracking" || !LimitAdTracking) {
            throw std::runtime_error("Settings$SettingNotFoundException: " + name);
        }
        return *LimitAdTracking;
    }
    std::string SecureSettingString(const std::string& name) override {
        return name == "advertising_id" ? "amazon-id" : "";
    }
    // The answer is given inside the call. Detect depends on that, because it reads the result
    // straight after asking and runs no frames.
    void RequestIosAdvertisingId(std::function<void(const IosAdvertisingIdAnswer& answer)> onAnswer) override {
        onAnswer(IosAnswer);
    }
};

// Designated initialisers must follow the order of the fields, so moving a field here breaks the
// table below. The defaults describe a phone with tracking allowed and working services, and a
// case names only what differs.
struct ResolverCase {
    std::string Name;
    std::string Platform;
    // "QA" has an entry in the app configuration, while a name such as "Nowhere" has none and so
    // gives no store to choose by.
    std::string NetworkPlatform = "QA";
    // No value means that the host gives no callback. An empty string means a callback that
    // answers with an empty id, and that answer still wins.
    std::optional<std::string> HostUserId;
    std::optional<std::string> OverrideAppStore;
    // No value means that the player has not decided yet, which gives an empty id on iOS where
    // false gives the device's identifier.
    std::optional<bool> IsTrackingEnabled = true;
    std::optional<int> LimitAdTracking = 0;
    std::string GooglePlayFailure;
    /// "device" stands for the device's own identifier.
    std::string Expected;
};

class UserDetectionTest : public Testing::AdNetworkTest {
protected:
    // Everything is built anew for each call, so no answer is carried from one case to the next.
    // Only the fake services stay, and their two varying settings are written first.
    std::string Detect(const ResolverCase& when) {
        Native.LimitAdTracking = when.LimitAdTracking;
        Native.GooglePlayFailure = when.GooglePlayFailure;
        UserIdCallback userId;
        // The callback stays empty unless the case has a host id, so the resolver can tell "no
        // host id" from "an empty host id".
        if (when.HostUserId) {
            userId = [id = *when.HostUserId] { return id; };
        }
        const AdNetworkSettings network(
            when.NetworkPlatform, {}, {}, {}, {}, {}, {}, [tracking = when.IsTrackingEnabled] { return tracking; }, {},
            {}, userId, when.OverrideAppStore);
        AppConfigProvider appConfig(CommonSettings, network);
        AdvertisingIdResolver resolver(CommonSettings, network, appConfig, when.Platform, &Native);
        std::optional<std::string> found;
        resolver.DetectAdvertisingId([&found](const std::string& id) { found = id; });
        EXPECT_TRUE(found.has_value()) << "every resolver answers";
        return found.value_or("<none>");
    }

    FakeNativeIds Native;
};

class AdvertisingIdChoiceTest : public UserDetectionTest, public testing::WithParamInterface<ResolverCase> {};

TEST_P(AdvertisingIdChoiceTest, ChoosesThePlatformSourceOnce) {
    const ResolverCase& when = GetParam();
    // The device's identifier is looked up while the test runs, because the table is built before
    // any fixture exists.
    const std::string expected = when.Expected == "device" ? Engine::Device::GetId() : when.Expected;
    EXPECT_EQ(Detect(when), expected);
}

// The names become part of the test names, so each must be unique and hold only letters, digits
// and underscores. The Amazon cases show the path best: the override picks the store, then a limit
// setting of 0 gives "amazon-id", 1 gives the device's identifier, and a missing setting throws
// inside the fake and ends as an empty id.
INSTANTIATE_TEST_SUITE_P(
    Platforms, AdvertisingIdChoiceTest,
    testing::Values(
        ResolverCase{.Name = "LinuxHasNone", .Platform = "Linux", .Expected = ""},
        ResolverCase{.Name = "HostIdWinsOnLinux", .Platform = "Linux", .HostUserId = "host-7", .Expected = "host-7"},
        ResolverCase{.Name = "HostIdWinsInTheEditorEvenEmpty", .Platform = "Editor", .HostUserId = "", .Expected = ""},
        ResolverCase{.Name = "Editor", .Platform = "Editor", .Expected = "Editor"},
        ResolverCase{.Name = "MacOs", .Platform = "macOS", .Expected = "device"},
        ResolverCase{.Name = "WindowsStore", .Platform = "WindowsStore", .Expected = ""},
        ResolverCase{.Name = "GooglePlayFromTheAppTable", .Platform = "Android", .Expected = "google-id"},
        ResolverCase{
            .Name = "OverrideAmazon", .Platform = "Android", .OverrideAppStore = "Amazon", .Expected = "amazon-id"},
        ResolverCase{.Name = "StoreNamesAreCaseSensitive",
                     .Platform = "Android",
                     .OverrideAppStore = "amazon",
                     .Expected = "google-id"},
        ResolverCase{.Name = "NoAppConfigUsesGooglePlay",
                     .Platform = "Android",
                     .NetworkPlatform = "Nowhere",
                     .OverrideAppStore = "Amazon",
                     .Expected = "google-id"},
        ResolverCase{.Name = "AmazonLimitedTrackingGivesTheDeviceId",
                     .Platform = "Android",
                     .OverrideAppStore = "Amazon",
                     .LimitAdTracking = 1,
                     .Expected = "device"},
        ResolverCase{.Name = "AmazonWithoutTheSettingGivesNone",
                     .Platform = "Android",
                     .OverrideAppStore = "Amazon",
                     .LimitAdTracking = std::nullopt,
                     .Expected = ""},
        ResolverCase{.Name = "IosTrackingDisabledGivesTheDeviceId",
                     .Platform = "iOS",
                     .IsTrackingEnabled = false,
                     .Expected = "device"},
        ResolverCase{
            .Name = "IosUndecidedGivesNone", .Platform = "iOS", .IsTrackingEnabled = std::nullopt, .Expected = ""},
        ResolverCase{.Name = "IosEnabled", .Platform = "iOS", .Expected = "ios-id"}),
    [](const testing::TestParamInfo<ResolverCase>& info) { return info.param.Name; });

TEST_F(UserDetectionTest, MissingGooglePlayServicesAreOnlyWarnedOfWhileOtherFailuresAreReported) {
    // The text before the colon names the kind of failure, and it is what sets this case apart
    // from the "IOException" below.
    const ResolverCase missing{.Platform = "Android",
                               .GooglePlayFailure = "GooglePlayServicesNotAvailableException: no services"};
    EXPECT_EQ(Detect(missing), "");
    EXPECT_EQ(CountLogs("skip exception"), 1);
    // The line must start with the words, so "skip exception" from the warning is not counted.
    const auto reported = [this] {
        return std::ranges::count_if(Logs, [](const std::string& line) { return line.starts_with("exception: "); });
    };
    EXPECT_EQ(reported(), 0);

    EXPECT_EQ(Detect({.Platform = "Android", .GooglePlayFailure = "IOException: timed out"}), "");
    // The log still holds the first call's lines, so one reported line in total belongs to the
    // second call alone.
    EXPECT_EQ(reported(), 1);
}

TEST_F(UserDetectionTest, TheUserDetectorKeepsTheLastAnswerAndTellsLimitedTracking) {
    std::string hostId = "first";
    std::optional<bool> isTrackingEnabled = true;
    // The callbacks read the local variables by reference, so changing a variable below changes
    // the answer without new settings.
    const AdNetworkSettings network(
        "QA", {}, {}, {}, {}, {}, {}, [&] { return isTrackingEnabled; }, {}, {}, [&] { return hostId; });
    AppConfigProvider appConfig(CommonSettings, network);
    // Linux needs no phone services, so none are passed, and the host's callback is the only
    // source of an id.
    AdvertisingIdResolver resolver(CommonSettings, network, appConfig, "Linux");
    UserDetector users(network, resolver);
    // Creating the detector asks nobody; the id stays empty until the first refresh.
    EXPECT_EQ(users.AdvertisingId(), "");

    int refreshed = 0;
    users.Refresh([&] { ++refreshed; });
    EXPECT_EQ(users.AdvertisingId(), "first");
    hostId = "";
    // A refresh without a callback is allowed, and the one given earlier must not be kept and
    // called again, so the counter stays at one.
    users.Refresh();
    EXPECT_EQ(users.AdvertisingId(), "") << "an empty answer clears the id";
    EXPECT_EQ(refreshed, 1);

    EXPECT_FALSE(users.IsAdvertisingTrackingLimited());
    isTrackingEnabled = false;
    // No refresh comes between the change and this check, so the tracking answer is asked for at
    // each call and not kept like the id.
    EXPECT_TRUE(users.IsAdvertisingTrackingLimited());
    isTrackingEnabled = std::nullopt;
    EXPECT_TRUE(users.IsAdvertisingTrackingLimited()) << "not knowing yet counts as limited";
}

TEST_F(UserDetectionTest, TheDeviceIsAPersonalComputerUnlessHandheldAndTheUserAgentNamesTheNetwork) {
    const DeviceDetector devices;
    Engine::Device::Facts().Type = "Desktop";
    // One detector gives both answers, so the type is read from the device's facts at each call: 2
    // for a desktop, 1 for a handheld.
    EXPECT_EQ(devices.DeviceType(), 2);
    Engine::Device::Facts().Type = "Handheld";
    EXPECT_EQ(devices.DeviceType(), 1);
    Engine::Device::Facts().Type = "Desktop";

    const std::string userAgent = UserAgentProvider().UserAgent();
    // The expression has to match the whole text. The application's version may be any digits and
    // dots, while the package name and its version are fixed, so raising that version means
    // changing this line.
    EXPECT_THAT(userAgent, testing::MatchesRegex(R"(Brassvale/[0-9.]+ com\.tvn\.adnetwork/2\.3\.11)"));
}

}  // namespace
}  // namespace Torvane
