#include "ads/network/epom/epom_request_manager.h"

#include "ads/network/epom/epom_service_monitor.h"
#include "engine/device/device.h"
#include "engine/runtime/clock.h"
#include "server/ads/house_ads.h"
#include "tests/ads/network/epom/native_ads_fixture.h"
#include "tests/support/test_web_server.h"

namespace Testing {
namespace {

using Torvane::AdRequestData;
using Torvane::AdResponse;
using Torvane::LogType;
using Torvane::ResponseStatus;

class EpomRequestTest : public NativeAdsTest {
protected:
    // Ad stays empty when the callback's payload holds no parsed ad, which is how the tests tell a
    // refused answer from a good one.
    struct Answer {
        AdResponse Response;
        std::optional<Torvane::Epom::EpomResponse> Ad;
    };

    /// One ad request through the given manager, with frames stepped until it is answered.
    Answer Send(Torvane::IRequestManager& manager, bool isRewarded = false) {
        // An empty optional means that no callback has come yet. That differs from a default
        // Answer, which would look like a reply.
        std::optional<Answer> answer;
        manager.SendRequest({.AdType = isRewarded ? "RewardedVideo" : "Interstitial",
                             .PlacementName = "level_end",
                             .IsRewardedAd = isRewarded,
                             .RequestTimer = std::make_shared<Torvane::RequestTimer>(Common)},
                            [&answer](const AdResponse& response, const std::any& payload) {
                                // The pointer form of any_cast gives null for an empty payload or
                                // another type, where the reference form would throw inside the
                                // manager's callback.
                                const auto* ad = std::any_cast<Torvane::Epom::EpomResponse>(&payload);
                                answer = Answer{response, ad ? std::optional(*ad) : std::nullopt};
                            });
        // A fatal assertion needs a void function, so this one only records the failure. The
        // default Answer on the next line then lets the test go on without reading an empty
        // optional.
        EXPECT_TRUE(StepUntil([&answer] { return answer.has_value(); }, 10));
        return answer.value_or(Answer{});
    }

    // A parameter that is absent comes back as "<missing>", so a check against "" passes only when
    // the parameter was sent with an empty value.
    static std::string ValueOf(const Torvane::QueryParams& parameters, const std::string& name) {
        const auto found = std::ranges::find(parameters, name, &Torvane::QueryParams::value_type::first);
        return found == parameters.end() ? "<missing>" : found->second;
    }
};

TEST_F(EpomRequestTest, TheQueryCarriesTwelveParametersInOrderWithDigestsAndEscapes) {
    // With no address known, clientIp must still be sent, with nothing after its equals sign.
    // Dropping it would shift the list of names checked below.
    Ip.Ip = "";
    const Torvane::QueryParams parameters = Queries.CreateQueryParams("interstitial_default", "com.example.game");

    std::vector<std::string> names;
    for (const auto& [name, value] : parameters) {
        names.push_back(name);
    }
    EXPECT_THAT(names, testing::ElementsAre("key", "clientIp", "clientUa", "tz", "didsha1", "didmd5", "dpidsha1",
                                            "dpidmd5", "model", "devicetype", "clientOs", "apn"));
    EXPECT_EQ(ValueOf(parameters, "clientIp"), "");
    EXPECT_EQ(ValueOf(parameters, "dpidsha1"), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    EXPECT_EQ(ValueOf(parameters, "dpidmd5"), "D41D8CD98F00B204E9800998ECF8427E");
    // A SHA-1 digest is 20 bytes, written as two hex digits each, hence 40 characters. Only the
    // length is pinned here.
    EXPECT_EQ(ValueOf(parameters, "didsha1").size(), 40u);
    EXPECT_EQ(ValueOf(parameters, "devicetype"), "2");

    const std::string query = Torvane::UriBuilderExtensions::ToQuery(parameters);
    EXPECT_THAT(query, testing::StartsWith("key=interstitial_default&clientIp=&clientUa="));
    EXPECT_THAT(query, testing::HasSubstr(Torvane::UriBuilderExtensions::EscapeDataString(UserAgent.UserAgent())));
    // Escaping turns the slash into %2F and the space into %20, not a plus sign, while letters,
    // digits, dots and the tilde pass through.
    EXPECT_EQ(Torvane::UriBuilderExtensions::EscapeDataString("Brassvale/1.0 com.tvn~x"),
              "Brassvale%2F1.0%20com.tvn~x");
}

TEST_F(EpomRequestTest, TheTimeZoneGoesInWholeHoursTowardZero) {
    // The remainder is dropped rather than rounded down: 330 minutes are 5.5 hours and give 5, and
    // -210 are -3.5 hours and give -3, where a floor would give -4. The first pair spells out its
    // type because the list's element type is deduced from it.
    for (const auto& [minutes, hours] : {std::pair{330, "5"}, {-210, "-3"}, {0, "0"}, {-300, "-5"}}) {
        Engine::Runtime::Get<Engine::Clock>().SetZoneOffset(minutes, minutes);
        EXPECT_EQ(ValueOf(Queries.CreateQueryParams("k", ""), "tz"), hours) << minutes;
    }
}

TEST_F(EpomRequestTest, TheStandInsAdReadsWithEveryMember) {
    SetPlacements(R"({"interstitial_default": "picture"})");
    const Answer answer = Send(Requests);

    ASSERT_EQ(answer.Response.Status, ResponseStatus::Success);
    // Error is filled in on success too, with an empty name, so it can be read whatever the
    // status.
    EXPECT_EQ(answer.Response.Error->ErrorName, "");
    EXPECT_THAT(
        answer.Response.RequestInfo.Url,
        testing::StartsWith(std::string(Endpoint) + "/ads-api-native?key=interstitial_default&clientIp=203.0.113.7&"));
    EXPECT_THAT(answer.Response.RequestInfo.Url, testing::EndsWith("&apn=com.tinkerworks.brassvale"));
    EXPECT_GT(answer.Response.RequestInfo.RequestTimer->Get("exchange_request_time"), 0);
    const Torvane::Epom::EpomResponse& ad = answer.Ad.value();
    EXPECT_EQ(ad.Type, "native");
    EXPECT_EQ(ad.PlacementId, 7000);
    EXPECT_EQ(ad.Icons->size(), 1u);
    EXPECT_EQ(ad.Beacons->at(0).Type, "impression");
    EXPECT_FALSE(ad.Videos.has_value());
    EXPECT_EQ(ad.Customization->CampaignName, "house");
    EXPECT_EQ(ad.Customization->RedirectUrl, Server::HouseAds().at(0).StoreUrl);
}

TEST_F(EpomRequestTest, EachKindOfAnswerBecomesItsStatus) {
    struct Case {
        int Status;
        std::string Body;
        ResponseStatus Expected;
        std::string ErrorName;
    };
    // Member names match in any letter case and unknown members are passed over, so the "TYPE" row
    // succeeds. The value of the type is compared exactly, which is why "Native" is refused, and
    // one member of the wrong kind fails the whole answer. The last body has a title of 1,048,576
    // characters, and its error carries 0 instead of the 200 that was sent.
    const std::vector<Case> cases{
        {204, "", ResponseStatus::Empty, ""},
        {500, "{}", ResponseStatus::Error, "ServerError: 500"},
        {200, "not json", ResponseStatus::Error, "ServerError: 200"},
        {200, R"({"TYPE": "native", "Unheard": [1, 2]})", ResponseStatus::Success, ""},
        {200, R"({"type": "Native"})", ResponseStatus::Error, "ServerError: 200"},
        {200, R"({"type": "native", "icons": "one"})", ResponseStatus::Error, "ServerError: 200"},
        {200, R"({"type": "native", "placementId": "twelve"})", ResponseStatus::Error, "ServerError: 200"},
        // Far beyond what the service sends: cut off before it is read whole.
        {200, R"({"type": "native", "title": ")" + std::string(1 << 20, 'x') + "\"}", ResponseStatus::Error,
         "ServerError: 0"},
    };
    for (const Case& row : cases) {
        // Each row gets a new service, declared before the manager so that it outlives it. The
        // handler holds a reference to the row, which stays valid because the table outlives the
        // loop body.
        TestWebServer service;
        service.Routes.Get("/ads-api-native", [&row](const httplib::Request&, httplib::Response& response) {
            response.status = row.Status;
            response.set_content(row.Body, "application/json");
        });
        Torvane::EpomRequestManager manager{Common,     Network, Helper, UserAgent, {service.Start()},
                                            Serializer, Config,  Queries};
        const Answer answer = Send(manager);
        EXPECT_EQ(answer.Response.Status, row.Expected) << row.Body.substr(0, 60);
        EXPECT_EQ(answer.Response.Error->ErrorName, row.ErrorName) << row.Body.substr(0, 60);
        EXPECT_EQ(answer.Ad.has_value(), row.Expected == ResponseStatus::Success) << row.Body.substr(0, 60);
    }
    // Log lines pile up over all rows, so a count of one shows that just the "Native" row wrote
    // this message.
    EXPECT_EQ(
        CountLogs(LogType::Error,
                  "Torvane.EpomRequestManager.HandleRequestResult: response type is not 'native', it is 'Native'"),
        1);
}

TEST_F(EpomRequestTest, PreChecksAnswerAtOnceWithoutARequest) {
    Engine::Device::OverrideReachability(Engine::Reachability::NotReachable);
    bool isAnswered = false;
    Requests.SendRequest({.AdType = "Interstitial", .RequestTimer = std::make_shared<Torvane::RequestTimer>(Common)},
                         [&isAnswered](const AdResponse& response, const std::any& payload) {
                             isAnswered = true;
                             EXPECT_EQ(response.Status, ResponseStatus::Empty);
                             EXPECT_EQ(response.Error->ErrorName, "NoConnection");
                             EXPECT_FALSE(payload.has_value());
                         });
    // No frame is stepped between the call and this check, so the callback must have run inside
    // SendRequest itself.
    EXPECT_TRUE(isAnswered);
    // Reachability is set for the whole engine, not for one manager. It has to be back before the
    // next part, which is about a missing config and not a missing connection.
    Engine::Device::OverrideReachability(Engine::Reachability::LocalAreaNetwork);

    // The fixture's network is named "QA". Under this other name the provider has no config to
    // give, and the empty Url below shows that the request ended before an address was recorded.
    const Torvane::AdNetworkSettings elsewhere{"Nowhere"};
    Torvane::AppConfigProvider noConfig{Common, elsewhere};
    Torvane::EpomRequestManager manager{Common, Network, Helper, UserAgent, {Endpoint}, Serializer, noConfig, Queries};
    const Answer answer = Send(manager, true);
    EXPECT_EQ(answer.Response.Status, ResponseStatus::Empty);
    EXPECT_EQ(answer.Response.Error->ErrorName, "NoConfig");
    EXPECT_EQ(answer.Response.RequestInfo.Url, "");
}

TEST_F(EpomRequestTest, BeaconsReachTheServiceWithTheUserAgentAndOnlyOverHttp) {
    SetPlacements(R"({"interstitial_default": "picture"})");
    const Answer answer = Send(Requests);
    std::vector<bool> results;
    const auto record = [&results](bool success) { results.push_back(success); };
    Requests.LoadImpressionImage(*answer.Ad->Beacons->at(0).Url, record);
    Requests.LoadImpressionImage("file:///etc/hostname", record);
    // The click takes no callback, so the wait below counts the two impression calls alone. The
    // arrival of the click is covered by HeardBeacons.
    Requests.SendClickTrackingRequest(*answer.Ad->ClickUrl);
    ASSERT_TRUE(StepUntil([&results] { return results.size() == 2; }, 10));

    // One true and one false: the beacon over HTTP succeeds and the file address is reported as
    // failed, in whichever order the callbacks come.
    EXPECT_THAT(results, testing::UnorderedElementsAre(true, false));
    // The beacons go straight to the service's own address side by side, so either may be heard first.
    const Engine::Json beacons = HeardBeacons(2);
    std::vector<std::string> kinds;
    for (std::size_t index = 0; index < beacons.Size(); ++index) {
        kinds.push_back(beacons[index]["kind"].AsString());
        EXPECT_EQ(beacons[index]["ad"].AsString(), Server::HouseAds().at(0).Id);
        EXPECT_EQ(beacons[index]["userAgent"].AsString(), UserAgent.UserAgent());
    }
    EXPECT_THAT(kinds, testing::UnorderedElementsAre("impression", "click"));
}

TEST_F(EpomRequestTest, TheServiceIsUpWhenItsProbeIsAnswered404AndDownWhenNothingAnswers) {
    Torvane::EpomServiceMonitor monitor{Common, Network, Helper, {Endpoint}};
    // The first call cannot know the state yet and says false. Later calls turn true once the
    // probe has been answered during the stepped frames.
    EXPECT_FALSE(monitor.IsServiceAvailable(false));
    EXPECT_TRUE(StepUntil([&monitor] { return monitor.IsServiceAvailable(false); }, 10));

    LocalBackend::Disconnect();
    // The monitor returns the last state it knew, so right after the disconnect it still says
    // true. The change to false shows up only in later frames.
    EXPECT_TRUE(monitor.IsServiceAvailable(true));
    EXPECT_TRUE(StepUntil([&monitor] { return !monitor.IsServiceAvailable(false); }, 10));
}

}  // namespace
}  // namespace Testing
