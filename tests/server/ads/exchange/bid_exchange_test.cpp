/*
 * Sends bid requests to the ad server in process and inspects the JSON, the VAST and the status
 * codes that come back. Request builds the body and Bid posts it, so a test states only what
 * matters to it: the id, whether a banner is wanted, the placement and extra headers. The last
 * test leaves bidding aside and compares the app metadata with the list from HouseAds.
 */
#include "server/ads/exchange/bid_exchange.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "server/ads/ad_server.h"
#include "server/ads/house_ads.h"
#include "tests/support/temporary_folder.h"

namespace Server {
namespace {

using Engine::Json;

/// The stand-in of the bid exchange, answered as the ad server hands it a request.
class BidExchangeTest : public testing::Test {
protected:
    Reply Bid(const Json& request, std::map<std::string, std::string> headers = {}) const {
        return Ads.Answer({.Method = "POST",
                           .Path = "/ads/exchange/us/brassvale-qa",
                           .Headers = std::move(headers),
                           .Body = request.ToString()});
    }

    // Every request offers a video impression, and a banner one goes in front of it on demand. A
    // video alone stands for a rewarded ad, both together for an interstitial. The placement
    // travels as the id of the app.
    static Json Request(const std::string& id, bool hasBanner, const std::string& placement = "level_end") {
        Json impressions = Json::Array();
        if (hasBanner) {
            impressions.Add(Json::Object({{"id", "banner"}, {"banner", Json::Object()}}));
        }
        impressions.Add(Json::Object({{"id", "video"}, {"video", Json::Object()}}));
        return Json::Object({{"id", id}, {"imp", impressions}, {"app", Json::Object({{"id", placement}})}});
    }

    Testing::TemporaryFolder Content;
    AdServer Ads{{.ContentDirectory = Content.Path()}};
};

TEST_F(BidExchangeTest, AVideoAskedForIsBidWithAnInlineVastAndInterstitialsAreSometimesAPicture) {
    // With no banner on offer there must be exactly one bid, and its impid has to repeat the id of
    // the video impression it answers.
    const Json rewarded = Json::Parse(Bid(Request("r1", false)).Body);
    EXPECT_EQ(rewarded["id"].AsString(), "r1");
    const Json& video = rewarded["seatbid"][0u]["bid"][0u];
    EXPECT_EQ(rewarded["seatbid"][0u]["bid"].Size(), 1u);
    EXPECT_EQ(video["impid"].AsString(), "video");
    EXPECT_EQ(video["cid"].AsString(), "brassvale-studio");
    EXPECT_EQ(video["ext"]["creativeFormat"].AsInt(), 4);
    EXPECT_THAT(video["adm"].AsString(), testing::HasSubstr("<InLine>"));
    EXPECT_THAT(video["adm"].AsString(), testing::HasSubstr("/exchange/media/"));
    EXPECT_TRUE(video["ext"]["renderUrl"].AsString().starts_with("http://brassvale.local/ads/exchange/impression/"));

    // The set drops repeats, so the eight answers shrink to the different bid counts seen. Both 1
    // and 2 must turn up among these ids and no other count may; if the choice between them
    // changes, the ids may need changing too.
    std::set<size_t> bidCounts;
    for (const char* id : {"a1", "b2", "c3", "d4", "e5", "f6", "g7", "h8"}) {
        const Json answer = Json::Parse(Bid(Request(id, true)).Body);
        const Json& bids = answer["seatbid"][0u]["bid"];
        // The picture's bid comes first whether or not a video follows it.
        EXPECT_EQ(bids[0u]["impid"].AsString(), "banner");
        EXPECT_TRUE(bids[0u]["ext"]["imageUrl"].AsString().ends_with("/picture.png"));
        bidCounts.insert(bids.Size());
    }
    EXPECT_EQ(bidCounts, (std::set<size_t>{1, 2})) << "a picture alone, or a picture and a video";
}

TEST_F(BidExchangeTest, NoBidsAreAnsweredAsTheExchangeWould) {
    // This placement gets an empty 204, whereas the request without impressions below gets a JSON
    // body that carries a reason in nbr.
    const Reply noFill = Bid(Request("r1", false, "nofill_menu"));
    EXPECT_EQ(noFill.Status, 204);
    EXPECT_EQ(noFill.Body, "");
    EXPECT_EQ(Json::Parse(Bid(Json::Object({{"id", "r2"}, {"imp", Json::Array()}})).Body)["nbr"].AsInt(), 2);
    EXPECT_EQ(Bid(Json::Object({{"id", "r\"><Ad>"}})).Status, 400) << "the id goes into links and the VAST";
    // The body is cut off after its opening brace, so it cannot be parsed and is refused with a
    // 400.
    EXPECT_EQ(Ads.Answer({.Method = "POST", .Path = "/ads/exchange/eu/x", .Body = "{"}).Status, 400);
    EXPECT_THAT(Bid(Request("r3", false), {{"kritter-debug-system", "TRUE"}}).Body, testing::HasSubstr("debug run"));
    EXPECT_EQ(Ads.Answer({.Method = "HEAD", .Path = "/ads/exchange/asia/brassvale-qa"}).Status, 200);
}

TEST_F(BidExchangeTest, TheAppMetadataNamesEveryHouseAdAndOnlyTheirArtIsServed) {
    const Json metadata =
        Json::Parse(Ads.Answer({.Method = "GET", .Path = "/ads/network/torvane-ads-qa/appMetadata.json"}).Body);
    EXPECT_EQ(metadata["Apps"].Size(), HouseAds().size());
    // Two creatives are listed for each house ad, so three ads would give six entries.
    EXPECT_EQ(metadata["Creatives"].Size(), 2 * HouseAds().size());
    // Apps is keyed by the ad's id, not by position.
    const Json& app = metadata["Apps"][HouseAds()[0].Id];
    EXPECT_EQ(app["AppName"].AsString(), HouseAds()[0].Title);
    EXPECT_EQ(app["AppIcon"].AsString(), "icons/" + HouseAds()[0].Id + ".png");
    EXPECT_FALSE(app["LocalizedAppTitles"]["Russian"].AsString().empty());

    EXPECT_EQ(Ads.Answer({.Method = "GET", .Path = "/ads/exchange/media/../../secret"}).Status, 404);
    EXPECT_EQ(Ads.Answer({.Method = "GET", .Path = "/ads/exchange/media/" + HouseAds()[0].Id + "/icon.png"}).Status,
              404);
}

}  // namespace
}  // namespace Server
