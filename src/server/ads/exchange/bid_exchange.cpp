/*
 * Registers the bid exchange under the "exchange" service and the metadata and icons of its ads
 * under "network". A bid request is parsed, handed to `AnswerBidRequest` and answered with JSON,
 * or with no content when there is no bid. Media and icons are read from the house art folder at
 * each request, and the impression and click endpoints merely acknowledge the call. The handlers
 * share no changing state.
 */
#include "server/ads/exchange/bid_exchange.h"

#include <array>

#include "server/ads/ad_server.h"
#include "server/ads/exchange/app_metadata_file.h"
#include "server/ads/exchange/exchange_bids.h"
#include "server/ads/house_ads.h"
#include "server/content_folder.h"

namespace Server {

namespace {

using Engine::Json;

// Each region becomes a path of its own, such as "exchange/eu/", but all of them run the same
// auction code, which is not told the region.
constexpr std::array Regions = {"eu", "us", "asia"};
constexpr std::array CdnFolders = {"torvane-ads-qa", "torvane-ads-prod"};
// A file in an ad's folder is served by the media endpoint only if its name stands here.
constexpr std::array MediaFiles = {"picture.png", "video.webm"};

ContentFolder HouseArt(const AdServer& server) {
    return ContentFolder(server.GetOptions().ContentDirectory / "ads" / "house");
}

Reply AnswerExchange(const IncomingRequest& request) {
    // Answered with an empty text before any bid logic, so a GET to an auction path does not fail.
    if (request.Method == "HEAD" || request.Method == "GET") {
        return {.Body = "", .ContentType = "text/plain"};
    }
    if (request.Method != "POST") {
        throw Refusal(405, Reason::BadRequest, "The exchange takes bid requests by POST");
    }
    // Tested before the body is parsed, so a debug run gets this text even when its body is not
    // JSON. The value must be exactly "TRUE". For "/ads/exchange/eu/auction" the reply names
    // "eu/auction".
    if (request.GetHeader("kritter-debug-system") == "TRUE") {
        return {.Body = "auction " + std::string(AdServer::RestOf(request)) + ": debug run, no bid is placed",
                .ContentType = "text/plain"};
    }
    const std::optional<Json> bidRequest = Json::TryParse(request.Body);
    if (!bidRequest) {
        throw Refusal(400, Reason::BadRequest, "The bid request is not JSON");
    }
    const std::optional<Json> answer = AnswerBidRequest(*bidRequest);
    // No bid is an ordinary outcome and not an error, hence 204 with an empty body.
    if (!answer) {
        return {.Status = 204, .Body = "", .ContentType = "text/plain"};
    }
    return {.Body = answer->ToString()};
}

/// Only the house ads' own picture and video, by their names.
Reply AnswerMedia(const IncomingRequest& request, const AdServer& server) {
    // The endpoint is registered as "media/", so that much is always there to cut:
    // "media/lantern-fall/video.webm" leaves "lantern-fall/video.webm".
    const std::string_view rest = AdServer::RestOf(request).substr(std::string_view("media/").size());
    for (const HouseAd& ad : HouseAds()) {
        for (const char* file : MediaFiles) {
            // The whole rest must equal an ad's id, a slash and a listed file name; only then is
            // it used as a path in the art folder.
            if (rest == ad.Id + "/" + file) {
                return HouseArt(server).Get(std::string(rest), request.GetHeader("if-none-match"));
            }
        }
    }
    throw Refusal(404, Reason::MissingRecord, "No such house ad media");
}

// Serves impressions and clicks alike: the request is not read and nothing is recorded.
Reply AnswerBeacon(const IncomingRequest&) {
    return {.Status = 204, .Body = "", .ContentType = "text/plain"};
}

void RegisterCdnFolder(AdServer& server, const std::string& folder) {
    server.Register("network", folder + "/appMetadata.json", [](const IncomingRequest& request, const AdServer&) {
        // Built anew for each request from the house ads, then passed on with the caller's
        // "if-none-match" header.
        return ContentFolder::Tagged(HouseAppMetadata().ToIndentedString(), "appMetadata.json",
                                     request.GetHeader("if-none-match"));
    });
    for (const HouseAd& ad : HouseAds()) {
        // The published path and the stored one differ: "icons/lantern-fall.png" is read from
        // "lantern-fall/icon.png" in the art folder. The handler holds its own copy of the id,
        // because it runs long after this loop.
        server.Register("network", folder + "/" + HouseIconPath(ad.Id),
                        [id = ad.Id](const IncomingRequest& request, const AdServer& adServer) {
                            return HouseArt(adServer).Get(id + "/icon.png", request.GetHeader("if-none-match"));
                        });
    }
}

}  // namespace

void RegisterBidExchange(AdServer& server) {
    for (const char* region : Regions) {
        // The closing slash makes the endpoint match every path below the region, whatever the
        // auction is called.
        server.Register("exchange", std::string(region) + "/",
                        [](const IncomingRequest& request, const AdServer&) { return AnswerExchange(request); });
    }
    server.Register("exchange", "media/", AnswerMedia);
    server.Register("exchange", "impression/",
                    [](const IncomingRequest& request, const AdServer&) { return AnswerBeacon(request); });
    server.Register("exchange", "click/",
                    [](const IncomingRequest& request, const AdServer&) { return AnswerBeacon(request); });
    // Both folders get the same endpoints and therefore the same content; only the path differs.
    for (const char* folder : CdnFolders) {
        RegisterCdnFolder(server, folder);
    }
}

}  // namespace Server
