/*
 * Turns a parsed bid request into the exchange's answer. AnswerBidRequest checks the request, lets
 * its id pick one house ad and wraps the resulting bids in a single seat. The request id runs
 * through everything: with a suffix it becomes the bid id, which in turn ends the beacon links and
 * names the ad in the VAST document. No state is kept between calls, so equal requests get equal
 * answers. A malformed request throws, one without a usable impression gets an object with "nbr",
 * and a "nofill" app gets nothing.
 */
#include "server/ads/exchange/exchange_bids.h"

#include <cctype>
#include <cstdint>

#include "server/ads/exchange/bid_exchange.h"
#include "server/ads/house_ads.h"
#include "server/reply.h"

namespace Server {

namespace {

using Engine::Json;

constexpr int VideoFormatCode = 4;
constexpr int PictureFormatCode = 2;
/// The no-bid reason for a request without an impression to fill.
constexpr int InvalidRequestReason = 2;

/// The same request id always meets the same house ad.
const HouseAd& ChooseHouseAd(const std::string& requestId) {
    // This is 32-bit FNV-1a; the unsigned product wraps by definition. Unlike std::hash, it gives
    // the same value with every standard library.
    std::uint32_t hash = 2166136261u;
    for (const char character : requestId) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619u;
    }
    // The low bits alone follow the parity of the characters: fold the high ones in.
    hash ^= hash >> 16;
    // With four ads the remainder is just the lowest two bits of the hash. The list must not be
    // empty, or this divides by zero.
    return HouseAds()[hash % HouseAds().size()];
}

bool HasImpression(const Json& impressions, const std::string& kind) {
    for (const Json& impression : impressions.Items()) {
        // The kind counts only when its value is an object, so "video": true does not. A single
        // impression that carries both kinds satisfies both calls in AnswerBidRequest.
        if (impression.IsObject() && impression[kind].IsObject()) {
            return true;
        }
    }
    return false;
}

/// The id goes into the answer's links and its VAST document, so it must be plain.
bool IsPlainId(const std::string& id) {
    constexpr std::size_t MaxIdLength = 64;
    if (id.empty() || id.size() > MaxIdLength) {
        return false;
    }
    for (const char character : id) {
        // The cast matters: std::isalnum is undefined for a negative char. "req-17" passes, while
        // "a/b" or "a]]>" fails and so can neither add a path segment to a link nor close a CDATA
        // section.
        if (!std::isalnum(static_cast<unsigned char>(character)) && character != '-') {
            return false;
        }
    }
    return true;
}

std::string TextOf(const Json& json) {
    // A value of another type reads as empty text, so a numeric app id simply isn't a "nofill"
    // one.
    return json.IsString() ? json.AsString() : std::string();
}

Json BidExtension(const std::string& bidId, int creativeFormat) {
    const std::string root = PublicAdsRoot;
    return Json::Object({{"clickUrl", root + "/exchange/click/" + bidId},
                         {"renderUrl", root + "/exchange/impression/" + bidId},
                         {"creativeFormat", creativeFormat}});
}

Json VideoBid(const HouseAd& ad, const std::string& requestId) {
    // The suffix keeps the two bids of one response apart: request "r1" gives "r1-video" here and
    // "r1-banner" in PictureBid.
    const std::string bidId = requestId + "-video";
    return Json::Object({{"id", bidId},
                         {"impid", "video"},
                         {"price", 1.25},
                         {"adm", HouseVastDocument(ad, bidId)},
                         {"adid", VideoCreativeId(ad)},
                         {"cid", HouseCompanyId},
                         {"crid", VideoCreativeId(ad)},
                         {"adomain", Json::Array({"brassvale.games"})},
                         {"ext", BidExtension(bidId, VideoFormatCode)}});
}

Json PictureBid(const HouseAd& ad, const std::string& requestId) {
    const std::string bidId = requestId + "-banner";
    Json extension = BidExtension(bidId, PictureFormatCode);
    // A picture bid has no "adm" markup; this link in the extension is what leads to its image.
    extension.Set("imageUrl", std::string(PublicAdsRoot) + "/exchange/media/" + ad.Id + "/picture.png");
    return Json::Object({{"id", bidId},
                         {"impid", "banner"},
                         {"price", 0.75},
                         {"adid", PictureCreativeId(ad)},
                         {"cid", HouseCompanyId},
                         {"crid", PictureCreativeId(ad)},
                         {"adomain", Json::Array({"brassvale.games"})},
                         {"ext", std::move(extension)}});
}

/// Every other house ad comes as a picture alone to an interstitial, so that both kinds of creative are seen.
Json ChooseBids(const HouseAd& ad, const std::string& requestId, bool hasVideo, bool hasBanner) {
    // The subtraction yields the ad's position only because `ad` refers into the HouseAds() vector
    // itself; a copy would break it. Positions 1 and 3 get the picture alone, 0 and 2 get both
    // bids. Without a banner the flag stays false, so a request for video alone still gets its
    // bid.
    const bool isPictureOnly = hasBanner && (&ad - HouseAds().data()) % 2 == 1;
    Json bids = Json::Array();
    if (hasBanner) {
        bids.Add(PictureBid(ad, requestId));
    }
    if (hasVideo && !isPictureOnly) {
        bids.Add(VideoBid(ad, requestId));
    }
    return bids;
}

}  // namespace

std::string VideoCreativeId(const HouseAd& ad) {
    return ad.Id + "-video";
}

std::string PictureCreativeId(const HouseAd& ad) {
    return ad.Id + "-picture";
}

// Links stand in CDATA, where "&" needs no escape, but the title is inserted as it is and so must
// hold neither "<" nor "&". The impression link equals the bid's "renderUrl", and the creative id
// equals its "crid".
std::string HouseVastDocument(const HouseAd& ad, const std::string& bidId) {
    const std::string root = PublicAdsRoot;
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<VAST version=\"3.0\">\n"
           "  <Ad id=\"" +
           bidId +
           "\">\n"
           "    <InLine>\n"
           "      <AdSystem>Brassvale house ads</AdSystem>\n"
           "      <AdTitle>" +
           ad.Title +
           "</AdTitle>\n"
           "      <Impression><![CDATA[" +
           root + "/exchange/impression/" + bidId +
           "]]></Impression>\n"
           "      <Creatives>\n"
           "        <Creative id=\"" +
           VideoCreativeId(ad) +
           "\">\n"
           "          <Linear>\n"
           "            <Duration>00:00:15</Duration>\n"
           "            <MediaFiles>\n"
           "              <MediaFile delivery=\"progressive\" type=\"video/webm\" width=\"1080\" height=\"1920\">"
           "<![CDATA[" +
           root + "/exchange/media/" + ad.Id +
           "/video.webm]]></MediaFile>\n"
           "            </MediaFiles>\n"
           "            <VideoClicks><ClickThrough><![CDATA[" +
           ad.StoreUrl +
           "]]></ClickThrough></VideoClicks>\n"
           "          </Linear>\n"
           "        </Creative>\n"
           "      </Creatives>\n"
           "    </InLine>\n"
           "  </Ad>\n"
           "</VAST>\n";
}

std::optional<Json> AnswerBidRequest(const Json& bidRequest) {
    // The order counts: the type checks come before the reads that rely on them.
    if (!bidRequest.IsObject() || !bidRequest["id"].IsString() || !IsPlainId(bidRequest["id"].AsString())) {
        throw Refusal(400, Reason::BadRequest, "Not a bid request with a plain id");
    }
    const std::string requestId = bidRequest["id"].AsString();
    const Json& impressions = bidRequest["imp"];
    const bool hasVideo = impressions.IsArray() && HasImpression(impressions, "video");
    const bool hasBanner = impressions.IsArray() && HasImpression(impressions, "banner");
    // Tested before "nofill", so a "nofill" app without an impression gets the reason code, not an
    // empty answer. Past this point at least one flag is true and ChooseBids returns at least one
    // bid.
    if (!hasVideo && !hasBanner) {
        return Json::Object({{"id", requestId}, {"nbr", InvalidRequestReason}});
    }
    if (TextOf(bidRequest["app"]["id"]).starts_with("nofill")) {
        return std::nullopt;
    }
    const HouseAd& ad = ChooseHouseAd(requestId);
    return Json::Object(
        {{"id", requestId},
         {"bidid", requestId},
         {"cur", "USD"},
         {"seatbid", Json::Array({Json::Object(
                         {{"seat", HouseCompanyId}, {"bid", ChooseBids(ad, requestId, hasVideo, hasBanner)}})})}});
}

}  // namespace Server
