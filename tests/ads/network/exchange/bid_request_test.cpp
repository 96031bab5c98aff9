/*
 * Checks both directions of the exchange's JSON: the bid request that the factory builds and the
 * writer serializes, and the bid response that the reader parses. Built runs the factory, writes
 * its payload and parses the text back, so the checks see what would be sent and not the records
 * in memory. The doubles for screen, country and address are read when a request is built, so a
 * test sets them first and then calls Built.
 */
#include <optional>
#include <string>

#include "ads/common/resolution_provider.h"
#include "ads/network/ad_network_settings.h"
#include "ads/network/config/app_config_provider.h"
#include "ads/network/exchange/aroscop_request_serializer.h"
#include "ads/network/exchange/aroscop_response_serializer.h"
#include "ads/network/exchange/dto_factory.h"
#include "ads/network/user/advertising_id_resolver.h"
#include "ads/network/user/device_detector.h"
#include "ads/network/user/user_agent_provider.h"
#include "ads/network/user/user_detector.h"
#include "engine/data/guid.h"
#include "engine/data/json.h"
#include "tests/ads/network/ad_network_test.h"
#include "tests/ads/network/exchange/exchange_doubles.h"

namespace Torvane {
namespace {

using Engine::Json;

// The rectangle is returned as it stands at the time of the call, so a test may change Screen
// after the factory has been made.
class FixedScreen final : public ResolutionProvider {
public:
    Engine::Rect Screen{{0, 0}, {2560, 1440}};

    Engine::Rect CurrentResolution() const override { return Screen; }
};

/// The bid request as the exchange reads it: the factory's records through the writer, parsed back.
class BidRequestTest : public Testing::AdNetworkTest {
protected:
    // The factory must call back before it returns, since no frame is stepped before the result is
    // checked.
    Json Built(bool isRewarded) {
        std::optional<AdRequestData> built;
        const auto take = [&built](AdRequestData data) { built = std::move(data); };
        if (isRewarded) {
            Factory.CreateRewardedAdRequest("level_end", nullptr, take);
        } else {
            Factory.CreateInterstitialAdRequest("level_end", nullptr, take);
        }
        EXPECT_TRUE(built.has_value());
        EXPECT_EQ(built->AdType, isRewarded ? "RewardedVideo" : "Interstitial");
        EXPECT_EQ(built->IsRewardedAd, isRewarded);
        // The payload travels as std::any, and this cast throws if the factory put in anything but
        // a BidRequest.
        return Json::Parse(Writer.Serialize(std::any_cast<const OpenRtb::BidRequest&>(built->Payload)));
    }

    bool IsTestMode = false;
    // Three states matter: on, off and not known. The empty one stands for a player whose choice
    // has not been learned.
    std::optional<bool> IsTrackingEnabled = true;
    // The settings hold functions and not values, so a test can change IsTestMode or
    // IsTrackingEnabled after construction. The id from the last function is expected back both as
    // the device's "ifa" and as the user's "id".
    const AdNetworkSettings ExchangeNetwork{
        "QA", [this] { return IsTestMode; },          {}, {}, {}, {}, {}, [this] { return IsTrackingEnabled; }, {},
        {},   [] { return std::string("player-42"); }};
    AppConfigProvider AppConfig{CommonSettings, ExchangeNetwork};
    AdvertisingIdResolver PlayerIds{CommonSettings, ExchangeNetwork, AppConfig, "Linux"};
    UserDetector Players{ExchangeNetwork, PlayerIds};
    SettableCountry Countries;
    KnownAddress Addresses;
    DeviceDetector Devices;
    UserAgentProvider UserAgent;
    FixedScreen Screen;
    // Members are built in the order of declaration, so the factory has to stay below everything
    // that it is given here.
    DtoFactory Factory{CommonSettings, ExchangeNetwork, Countries, Addresses, Devices,
                       Players,        UserAgent,       Screen,    AppConfig};
    AroscopRequestSerializer Writer;
};

TEST_F(BidRequestTest, AnInterstitialAsksForAPictureThenASkippableVideo) {
    Countries.Country = "USA";
    Addresses.Address = "203.0.113.7";
    IsTestMode = true;
    const Json request = Built(false);

    EXPECT_TRUE(Engine::Guid::TryParse(request["id"].AsString()).has_value());
    // A GUID written with hyphens has 32 hex digits and 4 hyphens, 36 characters in all.
    EXPECT_EQ(request["id"].AsString().size(), 36u);
    ASSERT_EQ(request["imp"].Size(), 2u);
    const Json& banner = request["imp"][0];
    EXPECT_EQ(banner["id"].AsString(), "banner");
    EXPECT_EQ(banner["instl"].AsInt(), 1);
    EXPECT_EQ(banner["secure"].AsInt(), 1);
    // The 2560 by 1440 screen is not sent as it is: a wide screen asks for 1920 by 1080. Numbers
    // that have no value are written as 0.
    EXPECT_EQ(banner["banner"]["format"][0],
              Json::Parse(R"({"w": 1920, "h": 1080, "wratio": 0, "hratio": 0, "wmin": 0})"));
    EXPECT_EQ(banner["banner"]["w"], Json(0)) << "written beside the format";
    EXPECT_EQ(banner["banner"]["mimes"], Json::Parse(R"(["jpg", "jpeg", "png"])"));
    EXPECT_EQ(banner["banner"]["api"], Json::Parse("[3, 5, 6]"));
    EXPECT_FALSE(banner.Contains("video"));

    const Json& video = request["imp"][1]["video"];
    EXPECT_EQ(request["imp"][1]["id"].AsString(), "video");
    EXPECT_EQ(video["protocols"], Json::Parse("[2, 3, 5, 6]"));
    EXPECT_EQ(video["w"].AsInt(), 1920);
    EXPECT_EQ(video["placement"].AsInt(), 5);
    EXPECT_EQ(video["skip"].AsInt(), 1);
    EXPECT_EQ(video["pos"].AsInt(), 7);
    EXPECT_EQ(video["ext"], Json::Parse(R"({"rewarded": 0})"));

    // The whole object is compared, so an extra member would fail the test as surely as a missing
    // one. The placement name serves as the app's id.
    EXPECT_EQ(request["app"], Json::Parse(R"({"id": "level_end", "bundle": "com.tinkerworks.brassvale",
        "privacypolicy": 0, "paid": 0})"));
    const Json& device = request["device"];
    EXPECT_EQ(device["ua"].AsString(), UserAgent.UserAgent());
    EXPECT_EQ(device["geo"]["country"].AsString(), "USA");
    EXPECT_EQ(device["ip"].AsString(), "203.0.113.7");
    EXPECT_EQ(device["ifa"].AsString(), "player-42");
    EXPECT_EQ(device["devicetype"].AsInt(), 2);
    EXPECT_EQ(request["user"], Json::Parse(R"({"id": "player-42", "yob": 0})"));
    EXPECT_EQ(request["test"].AsInt(), 1);
    EXPECT_EQ(request["at"].AsInt(), 1);
    EXPECT_EQ(request["tmax"].AsInt(), 2000);
    EXPECT_EQ(request["cur"], Json::Parse(R"(["USD"])"));
    EXPECT_EQ(request["source"], Json::Parse(R"({"fd": 0})"));
    // A record that was not set is left out altogether, unlike a number, which is written even
    // when it is 0.
    EXPECT_FALSE(request.Contains("regs"));
    EXPECT_FALSE(request.Contains("wseat"));
}

TEST_F(BidRequestTest, ARewardedAdAsksForAnUnskippableRewardedVideoOnly) {
    // With equal sides the screen is neither wide nor tall, the edge case of choosing between 1920
    // by 1080 and 1080 by 1920.
    Screen.Screen = {{0, 0}, {1000, 1000}};
    IsTrackingEnabled = std::nullopt;
    const Json request = Built(true);

    ASSERT_EQ(request["imp"].Size(), 1u);
    const Json& video = request["imp"][0]["video"];
    EXPECT_EQ(request["imp"][0]["id"].AsString(), "video");
    EXPECT_EQ(video["w"].AsInt(), 1080) << "a square screen is taken as upright";
    EXPECT_EQ(video["h"].AsInt(), 1920);
    EXPECT_EQ(video["skip"].AsInt(), 0);
    EXPECT_EQ(video["ext"]["rewarded"].AsInt(), 1);
    EXPECT_EQ(request["test"].AsInt(), 0);

    // Before the address is known it is left out, while every number is written.
    const Json& device = request["device"];
    EXPECT_FALSE(device.Contains("ip"));
    // A tracking choice that is not known is sent as limited, the cautious reading of an empty
    // IsTrackingEnabled.
    EXPECT_EQ(device["lmt"].AsInt(), 1);
    EXPECT_TRUE(device.Contains("dnt"));
    EXPECT_TRUE(device.Contains("pxratio"));
    EXPECT_TRUE(device["geo"].Contains("lat"));
    EXPECT_TRUE(device["geo"].Contains("utcoffset"));
    EXPECT_FALSE(device["geo"].Contains("city"));
}

TEST_F(BidRequestTest, TheResponseIsReadInAnyCaseAndFailsWholeOnAWrongType) {
    const AroscopResponseSerializer reader(CommonSettings);
    // The names vary in letter case on purpose, and "unknown" must be passed over. The creative
    // format is given once by name and once as a number, and both forms must be read.
    const std::optional<OpenRtb::BidResponse> response = reader.TryDeserialize(R"({"ID": "r1", "SeatBid": [{"bid": [
        {"id": "b1", "impid": "video", "price": 1.5, "adm": "<VAST/>", "cid": "c", "adid": "a", "unknown": [1],
         "ext": {"clickUrl": "http://c", "RENDERURL": "http://r", "creativeFormat": "VideoAd"}},
        {"id": "b2", "ext": {"creativeFormat": 2}}]}, {"bid": []}]})");
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->id, "r1");
    EXPECT_FALSE(response->nbr.has_value());
    const std::vector<OpenRtb::Bid>& bids = *response->seatbid->at(0).bid;
    ASSERT_EQ(bids.size(), 2u);
    EXPECT_EQ(bids[0].ext->renderUrl, "http://r");
    EXPECT_EQ(bids[0].ext->creativeFormat, OpenRtb::CreativeFormat::VideoAd);
    // 1.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(bids[0].price, 1.5f);
    EXPECT_EQ(bids[1].ext->creativeFormat, OpenRtb::CreativeFormat::Banner);
    EXPECT_EQ(reader.TryDeserialize(R"({"nbr": 8})")->nbr, 8);

    // The first two bodies are wrong in one member deep inside a bid, the next two in the kind of
    // a container, and the last is no JSON. Each must give no response at all rather than a partly
    // filled one.
    for (const char* wrong :
         {R"({"seatbid": [{"bid": [{"cat": ["games"]}]}]})", R"({"seatbid": [{"bid": [{"price": "cheap"}]}]})",
          R"({"seatbid": {}})", "[1]", "not json"}) {
        EXPECT_FALSE(reader.TryDeserialize(wrong).has_value()) << wrong;
    }
    // Five bad bodies leave five lines of each kind, which also shows that the two good responses
    // read earlier logged neither.
    EXPECT_EQ(CountLogs("invalid response format"), 5);
    EXPECT_EQ(CountLogs("exception: "), 5);
}

}  // namespace
}  // namespace Torvane
