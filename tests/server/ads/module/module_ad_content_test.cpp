/*
 * Fetches the ad module's configuration and creatives from the ad server, with a temporary folder
 * as its content directory. Get sends a known ETag along when it is given one, which lets the
 * tests check both the full answer and the 304 that replaces it.
 */
#include "server/ads/module/module_ad_content.h"

#include <gtest/gtest.h>

#include "engine/data/files.h"
#include "engine/data/json.h"
#include "server/ads/ad_server.h"
#include "server/ads/house_ads.h"
#include "tests/support/temporary_folder.h"

namespace Server {
namespace {

class ModuleAdContentTest : public testing::Test {
protected:
    Reply Get(const std::string& path, const std::string& knownTag = "") const {
        IncomingRequest request{.Method = "GET", .Path = "/ads/module/" + path};
        // An empty tag means no header at all, so the request is then a plain one.
        if (!knownTag.empty()) {
            request.Headers["if-none-match"] = knownTag;
        }
        return _server.Answer(request);
    }

    Testing::TemporaryFolder Content;

private:
    AdServer _server{ServerOptions{.ContentDirectory = Content.Path()}};
};

TEST_F(ModuleAdContentTest, TheConfigurationNamesEveryHouseAdAndAnswersUnchangedToItsETag) {
    const Reply config = Get("adconfig.json");
    ASSERT_EQ(config.Status, 200);
    // Has to hold before the tag is reused: with an empty tag the second Get would send no
    // condition and could not be answered with 304.
    ASSERT_FALSE(config.ETag.empty());
    const Engine::Json json = Engine::Json::Parse(config.Body);
    ASSERT_EQ(json["Interstitials"].Size(), HouseAds().size());
    const Engine::Json& first = json["Interstitials"][0];
    EXPECT_EQ(first["Image"].AsString(), HouseAds()[0].Id + "-picture.png");
    EXPECT_EQ(first["Url"].AsString(), HouseAds()[0].StoreUrl);
    EXPECT_EQ(json["RewardedVideos"][0]["Video"].AsString(), HouseAds()[0].Id + "-video.webm");

    const Reply unchanged = Get("adconfig.json", config.ETag);
    EXPECT_EQ(unchanged.Status, 304);
    EXPECT_TRUE(unchanged.Body.empty());
}

TEST_F(ModuleAdContentTest, CreativesAreServedByTheirFlatNamesAndNothingElseIs) {
    const HouseAd& ad = HouseAds()[1];
    // The file lies under the ad's own folder path but is requested by a flat name made of the
    // ad's id and the kind of creative.
    Engine::WriteFile(Content.Path() / ad.IconPath(), "icon bytes");
    // This file really exists, so its 404 below comes from the name being refused and not from a
    // missing file.
    Engine::WriteFile(Content.Path() / "secret.txt", "private");

    const Reply icon = Get(ad.Id + "-icon.png");
    EXPECT_EQ(icon.Status, 200);
    EXPECT_EQ(icon.Body, "icon bytes");
    EXPECT_EQ(icon.ContentType, "image/png");
    EXPECT_EQ(Get(ad.Id + "-icon.png", icon.ETag).Status, 304);

    // A proper creative name whose file was never written, which must give the same 404 as an
    // unknown name.
    const std::string missingPicture = ad.Id + "-picture.png";
    for (const std::string& path :
         {std::string("secret.txt"), std::string("../secret.txt"), std::string("ads/house/gearbrook-mill/icon.png"),
          std::string("nobody-icon.png"), std::string(), missingPicture}) {
        EXPECT_EQ(Get(path).Status, 404) << path;
    }
}

}  // namespace
}  // namespace Server
