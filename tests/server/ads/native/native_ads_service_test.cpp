/*
 * Requests native ads and beacons from the ad server, with a placements file that the fixture
 * writes itself. The placement decides whether a picture, a video or nothing is served, while the
 * ad shown depends on how many were served before. Beacons are stored by the server and read back
 * as a list, so within a test the order of requests matters; each test has a server of its own.
 */
#include "server/ads/native/native_ads_service.h"

#include <fstream>

#include <gmock/gmock.h>

#include "server/ads/house_ads.h"
#include "tests/support/temporary_folder.h"

namespace Server {
namespace {

using Engine::Json;

/// The stand-in answered as the ad server hands it a request, with placements of the test's own.
class NativeAdsServiceTest : public testing::Test {
protected:
    // Ads is already constructed when this body runs, so the placements have to be read after the
    // server's construction for this file to count.
    NativeAdsServiceTest() {
        const std::filesystem::path file = Content.Path() / NativeAdsService::PlacementsPath;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // any request.
        std::ofstream(file) << R"({"rewarded_default": "video", "quiet": "none"})";
    }

    // The host header reappears in the links of the answer, and the user agent is stored with each
    // beacon, so the expected values below depend on both.
    Reply Get(const std::string& path, const std::string& query = "", const std::string& method = "GET") const {
        return Ads.Answer(
            {.Method = method,
             .Path = "/ads/native/" + path,
             .Query = query,
             .Headers = {{"host", "127.0.0.1:4711"}, {"user-agent", "Brassvale/1 com.tvn.adnetwork/2.3.11"}}});
    }

    Testing::TemporaryFolder Content;
    AdServer Ads{{.ContentDirectory = Content.Path()}};
};

TEST_F(NativeAdsServiceTest, EachPlacementServesItsCreativeAndTheAdsTakeTurns) {
    // Takes the first ad and the next request the second, so swapping the two lines would break
    // the title checks. This placement is not in the file and gets a picture.
    const Json picture = Json::Parse(Get("ads-api-native", "key=interstitial_default&clientIp=").Body);
    const Json video = Json::Parse(Get("ads-api-native", "key=rewarded_default").Body);

    EXPECT_EQ(picture["type"].AsString(), "native");
    EXPECT_EQ(picture["title"].AsString(), HouseAds().at(0).Title);
    EXPECT_EQ(picture["icons"][0]["url"].AsString(), "http://127.0.0.1:4711/content/" + HouseAds().at(0).IconPath());
    EXPECT_FALSE(picture.Contains("videos"));
    EXPECT_EQ(picture["beacons"][0]["url"].AsString(),
              "http://127.0.0.1:4711/ads/native/beacon/impression?ad=" + HouseAds().at(0).Id);
    EXPECT_EQ(video["title"].AsString(), HouseAds().at(1).Title);
    EXPECT_EQ(video["videos"][0]["url"].AsString(), "http://127.0.0.1:4711/content/" + HouseAds().at(1).VideoPath());
    // A video ad still brings its picture along, while the picture ad above has no videos entry at
    // all.
    EXPECT_EQ(video["images"][0]["url"].AsString(), "http://127.0.0.1:4711/content/" + HouseAds().at(1).PicturePath());

    const Reply none = Get("ads-api-native", "key=quiet");
    EXPECT_EQ(none.Status, 204);
    EXPECT_EQ(none.Body, "");
    EXPECT_EQ(Get("ads-api-native", "clientIp=1").Status, 400);
}

TEST_F(NativeAdsServiceTest, BeaconsAreKeptInTheOrderHeardAndABareProbeIsNotFound) {
    EXPECT_EQ(Get("beacon/impression", "ad=gearworks").Status, 204);
    EXPECT_EQ(Get("beacon/click", "ad=gearworks").Status, 204);
    // An unknown kind is refused and also not recorded, which is why the list below holds two
    // beacons after three requests.
    EXPECT_EQ(Get("beacon/open", "ad=gearworks").Status, 404);

    const Json beacons = Json::Parse(Get("beacons").Body);
    ASSERT_EQ(beacons.Size(), 2u);
    EXPECT_EQ(beacons[0]["kind"].AsString(), "impression");
    EXPECT_EQ(beacons[1]["kind"].AsString(), "click");
    EXPECT_EQ(beacons[1]["ad"].AsString(), "gearworks");
    EXPECT_EQ(beacons[0]["userAgent"].AsString(), "Brassvale/1 com.tvn.adnetwork/2.3.11");
    EXPECT_EQ(Ads.Answer({.Method = "HEAD", .Path = "/ads/native"}).Status, 404);
}

}  // namespace
}  // namespace Server
