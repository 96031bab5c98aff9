/*
 * Checks how the ad source turns a service's answer into a complete ad with its media, or into a
 * single close reason. Request joins the source's two callbacks into one Outcome and waits for the
 * first of them. RequestFrom does the same over a short-lived service with a chosen status and
 * body, so a test can take a good house ad, spoil one member and see what becomes of it. The media
 * are still fetched from the fixture's local server, whatever service gave the answer.
 */
#include "ads/network/epom/epom_service_manager.h"

#include "engine/graphics/sprite.h"
#include "server/ads/house_ads.h"
#include "server/ads/native/native_ads_service.h"
#include "tests/ads/network/epom/native_ads_fixture.h"
#include "tests/support/test_web_server.h"

namespace Testing {
namespace {

using Torvane::AdData;
using Torvane::CloseReason;
using Torvane::CompleteAdResponse;

class EpomSourceTest : public NativeAdsTest {
protected:
    // Response and Reason are each set by their own callback, so the one that stays empty tells
    // which way the request ended. Calls counts both callbacks together, which exposes a request
    // that reports twice.
    struct Outcome {
        std::optional<CompleteAdResponse> Response;
        std::optional<CloseReason> Reason;
        AdData Data;
        int Calls = 0;
    };

    Outcome Request(Torvane::IServiceManager& source, bool isRewarded = false) {
        Outcome outcome;
        // Every request gets a new timer. It is kept in a member because the tests read its times
        // after the request has ended, and it belongs to the latest request only.
        Timer = std::make_shared<Torvane::RequestTimer>(Common);
        auto onError = [&outcome](CloseReason reason, const AdData& data) {
            outcome.Reason = reason;
            outcome.Data = data;
            ++outcome.Calls;
        };
        auto onReady = [&outcome](const CompleteAdResponse& response) {
            outcome.Response = response;
            ++outcome.Calls;
        };
        if (isRewarded) {
            source.ProcessRewardedAdRequest({"level_end", Timer}, onError, onReady);
        } else {
            source.ProcessInterstitialAdRequest({"level_end", Timer}, onError, onReady);
        }
        EXPECT_TRUE(StepUntil([&outcome] { return outcome.Calls > 0; }, 10));
        // The extra frames give a wrong second callback time to arrive and be counted. They must
        // run before the return, since both callbacks write to the local outcome.
        StepSeconds(0.2);
        EXPECT_EQ(outcome.Calls, 1);
        return outcome;
    }

    /// An ad of the stand-in's form, from the test's own service, whose media come from the stand-in's content.
    static Engine::Json HouseAd(bool isVideo) {
        return Server::NativeAdsService::DescribeAd("http://brassvale.local", 1, isVideo);
    }

    /// The source over a service of the test's own that answers this body.
    Outcome RequestFrom(int status, const std::string& body) {
        // The service, the manager and the source live only for this call, which works because
        // Request waits for the result before they go. The users and the media cache are the
        // fixture's and carry over between calls within a test.
        TestWebServer service;
        service.Routes.Get("/ads-api-native", [&](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
        Torvane::EpomRequestManager requests{Common,     Network, Helper, UserAgent, {service.Start()},
                                             Serializer, Config,  Queries};
        Torvane::EpomServiceManager source{Common, Users, requests, CachedRequests};
        // The request is an interstitial one whatever the body holds, so a video body is also
        // tried as an answer to an interstitial request.
        return Request(source);
    }

    std::shared_ptr<Torvane::RequestTimer> Timer;
};

TEST_F(EpomSourceTest, AStaticAdArrivesWithItsPictureIconAndDetails) {
    SetPlacements(R"({"interstitial_default": "picture"})");
    const Outcome outcome = Request(Source);

    ASSERT_TRUE(outcome.Response.has_value());
    const CompleteAdResponse& response = *outcome.Response;
    const Server::HouseAd& ad = Server::HouseAds().at(0);
    EXPECT_EQ(response.AdType, "Interstitial");
    EXPECT_EQ(response.PlacementName, "level_end");
    EXPECT_FALSE(response.IsRewardedAd);
    EXPECT_FALSE(response.IsCached);
    // The fixture makes pictures 16 pixels wide and icons 8, so a mix-up of the two would show in
    // these sizes.
    EXPECT_EQ(response.AdUnit.StaticAd->Sprite->Size.X, 16);
    EXPECT_EQ(response.AdUnit.StaticAd->Sprite->Pivot.X, 0);
    EXPECT_FALSE(response.AdUnit.VideoAd.has_value());
    // The end card record exists even for a static ad. Its missing sprite is what says that there
    // is no card.
    EXPECT_FALSE(response.AdUnit.EndCard->Sprite);
    EXPECT_EQ(response.AdUnit.AppMetadata.AppTitle, ad.Title);
    EXPECT_EQ(response.AdUnit.AppMetadata.AppIcon->Size.X, 8);
    EXPECT_THAT(response.StaticAdUrl, testing::EndsWith(ad.PicturePath()));
    EXPECT_EQ(response.EndCardUrl, "");
    EXPECT_EQ(response.RedirectUrl, ad.StoreUrl);
    EXPECT_EQ(response.AdCompanyId, "house");
    EXPECT_EQ(response.AdUnitId, ad.Id);
    // The service sends this id as the number 7000, and the complete response carries it as text.
    EXPECT_EQ(response.PlacementId, "7000");
    EXPECT_THAT(response.RequestUrl, testing::HasSubstr("/ads-api-native?key=interstitial_default"));
    EXPECT_GT(Timer->Get("full_request_time"), 0);
    EXPECT_GT(Timer->Get("app_icon_request_time"), 0);
    EXPECT_GT(Timer->Get("static_request_time"), 0);
}

TEST_F(EpomSourceTest, AVideoAdTakesThePictureAsItsEndCard) {
    // A rewarded request looks up its own key, so the placement of the interstitial tests would
    // have no bearing here.
    SetPlacements(R"({"rewarded_default": "video"})");
    const Outcome outcome = Request(Source, true);

    ASSERT_TRUE(outcome.Response.has_value());
    const CompleteAdResponse& response = *outcome.Response;
    EXPECT_EQ(response.AdType, "RewardedVideo");
    EXPECT_TRUE(response.IsRewardedAd);
    EXPECT_THAT(response.AdUnit.VideoAd->VideoUrl, testing::EndsWith(Server::HouseAds().at(0).VideoPath()));
    EXPECT_FALSE(response.AdUnit.StaticAd.has_value());
    EXPECT_EQ(response.AdUnit.EndCard->Sprite->Size.X, 16);
    // The same picture that a static ad reports as StaticAdUrl is reported here as EndCardUrl, and
    // StaticAdUrl is left empty.
    EXPECT_THAT(response.EndCardUrl, testing::EndsWith(Server::HouseAds().at(0).PicturePath()));
    EXPECT_EQ(response.StaticAdUrl, "");
}

TEST_F(EpomSourceTest, AVideoWithoutAUsableEndCardStillPlays) {
    // The three cases are no images at all, an address that yields no picture, and two images
    // where one is expected. A static ad is refused for a null list or an unreachable picture, but
    // a video loses just its end card.
    for (const std::string& images :
         {std::string("null"), std::string(R"([{"url": "http://brassvale.local/none.png"}])"),
          std::string(R"([{"url": "a"}, {"url": "b"}])")}) {
        Engine::Json ad = HouseAd(true);
        ad["images"] = Engine::Json::Parse(images);
        const Outcome outcome = RequestFrom(200, ad.ToString());
        ASSERT_TRUE(outcome.Response.has_value()) << images;
        EXPECT_TRUE(outcome.Response->AdUnit.VideoAd.has_value()) << images;
        EXPECT_FALSE(outcome.Response->AdUnit.EndCard->Sprite) << images;
        // The address is blank even in the second case, where the answer did name one, so a filled
        // EndCardUrl goes with a card that was loaded.
        EXPECT_EQ(outcome.Response->EndCardUrl, "") << images;
    }
}

TEST_F(EpomSourceTest, EachFaultOfTheAnswerEndsInItsOneReason) {
    // Starts from a house ad that is good in every member and replaces one, so the reason that
    // comes back can be laid to that member.
    const auto with = [](bool isVideo, const std::string& member, const std::string& json) {
        Engine::Json ad = HouseAd(isVideo);
        ad[member] = Engine::Json::Parse(json);
        return ad.ToString();
    };
    struct Case {
        int Status;
        std::string Body;
        CloseReason Reason;
    };
    // An answer of the wrong shape, such as two icons, a blank icon address or no impression
    // beacon, is InvalidResponse. An icon that is well described but cannot be had as a picture is
    // AppIconRequestError, and this includes the beacons address, which answers with JSON. A main
    // picture that cannot be loaded has no reason of its own and ends as InvalidResponse.
    const std::vector<Case> cases{
        {204, "", CloseReason::NotAvailable},
        {500, "", CloseReason::Error_ErrorResponse},
        {200, R"({"type": "banner"})", CloseReason::Error_ErrorResponse},
        {200, with(false, "images", "null"), CloseReason::Error_InvalidResponse},
        {200, with(false, "icons", R"([{"url": "a"}, {"url": "b"}])"), CloseReason::Error_InvalidResponse},
        {200, with(false, "beacons", R"([{"type": "click", "url": "http://brassvale.local/b"}])"),
         CloseReason::Error_InvalidResponse},
        {200, with(false, "icons", R"([{"url": "  "}])"), CloseReason::Error_InvalidResponse},
        {200, with(false, "icons", R"([{"url": "http://brassvale.local/content/none.png"}])"),
         CloseReason::Error_AppIconRequestError},
        {200, with(false, "icons", R"([{"url": "file:///etc/hostname"}])"), CloseReason::Error_AppIconRequestError},
        {200, with(false, "icons", R"([{"url": "http://brassvale.local/ads/native/beacons"}])"),
         CloseReason::Error_AppIconRequestError},
        {200, with(false, "images", R"([{"url": "http://brassvale.local/content/none.png"}])"),
         CloseReason::Error_InvalidResponse},
        {200, with(true, "videos", "[]"), CloseReason::Error_InvalidResponse},
    };
    for (const Case& row : cases) {
        const Outcome outcome = RequestFrom(row.Status, row.Body);
        // Reason is an optional, and an empty one equals no reason, so a row that wrongly succeeds
        // fails here too.
        EXPECT_EQ(outcome.Reason, row.Reason) << row.Body;
        EXPECT_EQ(outcome.Data.AdType, "Interstitial") << row.Body;
        EXPECT_EQ(outcome.Data.PlacementName, "level_end") << row.Body;
        // The full time is recorded for a finished ad, so after a fault it still reads 0.
        EXPECT_EQ(Timer->Get("full_request_time"), 0) << row.Body;
    }
    // The table checks reasons alone. This last request shows that the error's name and the
    // requested address also reach the caller.
    const Outcome failed = RequestFrom(500, "");
    EXPECT_EQ(failed.Data.ErrorName, "ServerError: 500");
    EXPECT_THAT(failed.Data.Url, testing::HasSubstr("/ads-api-native?key="));
}

}  // namespace
}  // namespace Testing
