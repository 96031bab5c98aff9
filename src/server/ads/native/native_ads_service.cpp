/*
 * Serves native ads and keeps a log of the beacons they cause. AnswerAd finds out what the
 * placement key serves, takes the next house ad in turn and has DescribeAd write its JSON. The
 * links in that JSON lead back to AnswerBeacon, which records each hit for ListBeacons to show.
 * One shared service object holds the turn counter, which is atomic, and the beacon list, which a
 * mutex guards.
 */
#include "server/ads/native/native_ads_service.h"

#include "server/ads/house_ads.h"
#include "server/content_folder.h"

namespace Server {

namespace {

/// The value of one query parameter, still escaped; empty when it is missing.
std::string QueryValue(const std::string& query, const std::string& name) {
    size_t start = 0;
    // The loop ends because the last pair sets `start` one past the size. For "key=a&ad=b" and the
    // name "ad", the first pair fails, `start` becomes 6 and the second pair gives "b".
    while (start <= query.size()) {
        const size_t end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        // With "=" in the comparison, "key" does not match "keys=1". The first match wins.
        if (pair.starts_with(name + "=")) {
            return pair.substr(name.size() + 1);
        }
        start = end + 1;
    }
    return "";
}

/// Where the caller reached this server, so that the links of an answer lead back here.
std::string BaseOf(const IncomingRequest& request) {
    return "http://" + request.GetHeader("host");
}

Engine::Json Media(const std::string& url, int side) {
    return Engine::Json::Object({{"width", side}, {"height", side}, {"url", url}});
}

}  // namespace

void NativeAdsService::Register(AdServer& server) {
    // The handlers share ownership, so the service lives as long as any of them.
    const auto service = std::make_shared<NativeAdsService>();
    server.Register(Name, "ads-api-native", [service](const IncomingRequest& request, const AdServer& server) {
        return service->AnswerAd(request, server.GetOptions());
    });
    server.Register(Name, "beacon/", [service](const IncomingRequest& request, const AdServer&) {
        return service->AnswerBeacon(request);
    });
    server.Register(Name, "beacons",
                    [service](const IncomingRequest&, const AdServer&) { return service->ListBeacons(); });
}

Reply NativeAdsService::AnswerAd(const IncomingRequest& request, const ServerOptions& options) {
    const std::string key = QueryValue(request.Query, "key");
    // A missing key and an empty "key=" are treated alike.
    if (key.empty()) {
        throw Refusal(400, Reason::BadRequest, "The request names no placement key");
    }
    const std::string creative = CreativeOf(key, options);
    // Returned before the counter moves, so an empty answer costs no ad its turn.
    if (creative == "none") {
        return Reply{.Status = 204, .ContentType = "text/plain"};
    }
    // The atomic increment gives simultaneous requests different counts without a lock. With four
    // ads, counts 0 to 3 give those positions and 4 starts over.
    const std::size_t index = _served++ % HouseAds().size();
    return Reply{.Body = DescribeAd(BaseOf(request), index, creative == "video").ToString()};
}

std::string NativeAdsService::CreativeOf(const std::string& key, const ServerOptions& options) {
    const std::optional<std::string> text = ContentFolder(options.ContentDirectory).Read(PlacementsPath);
    const std::optional<Engine::Json> placements = text ? Engine::Json::TryParse(*text) : std::nullopt;
    // An absent or unparsable file counts as no entry, so every key then serves a picture. A word
    // other than "none" or "video" also ends as a picture, since AnswerAd tests for just those
    // two.
    const std::string creative = placements ? placements->Get(key).AsString() : "";
    return creative.empty() ? "picture" : creative;
}

Engine::Json NativeAdsService::DescribeAd(const std::string& base, std::size_t index, bool isVideo) {
    // at() throws for a position outside the list.
    const HouseAd& ad = HouseAds().at(index);
    const std::string content = base + "/content/";
    const std::string service = base + AdServer::Prefix.data() + Name;
    // The numeric ids follow from the position: "copper-kites" at 2 gets banner 3 and placement
    // 7002.
    Engine::Json answer = Engine::Json::Object({
        {"type", "native"},
        {"version", "1.2"},
        {"beacons", Engine::Json::Array({Engine::Json::Object(
                        {{"type", "impression"}, {"url", service + "/beacon/impression?ad=" + ad.Id}})})},
        {"bannerId", static_cast<int>(index) + 1},
        {"placementId", 7000 + static_cast<int>(index)},
        {"title", ad.Title},
        {"description", ad.Description},
        {"ctaText", "Play"},
        {"advertiser", "Brassvale studio"},
        {"rating", 4.5},
        {"icons", Engine::Json::Array({Media(content + ad.IconPath(), 128)})},
        {"images", Engine::Json::Array({Media(content + ad.PicturePath(), 512)})},
        {"clickUrl", service + "/beacon/click?ad=" + ad.Id},
        {"customization",
         Engine::Json::Object({{"campaign_name", "house"}, {"ad_id", ad.Id}, {"redirect_url", ad.StoreUrl}})},
    });
    // The video comes on top of the picture, which stays in "images".
    if (isVideo) {
        answer["videos"] = Engine::Json::Array({Media(content + ad.VideoPath(), 720)});
    }
    return answer;
}

Reply NativeAdsService::AnswerBeacon(const IncomingRequest& request) {
    // Drops the prefix under which the handler is registered: "beacon/click" leaves "click".
    const std::string_view kind = AdServer::RestOf(request).substr(std::string_view("beacon/").size());
    if (kind != "impression" && kind != "click") {
        throw Refusal(404, Reason::UnknownOperation, "No such beacon");
    }
    // Taken only after the kind is accepted, so an unknown beacon leaves no trace in the list.
    const std::lock_guard lock(_mutex);
    _beacons.push_back({std::string(kind), QueryValue(request.Query, "ad"), request.GetHeader("user-agent")});
    return Reply{.Status = 204, .ContentType = "text/plain"};
}

Reply NativeAdsService::ListBeacons() const {
    // The mutex is mutable so that this const method can lock it while it walks the list.
    const std::lock_guard lock(_mutex);
    Engine::Json list = Engine::Json::Array();
    for (const Beacon& beacon : _beacons) {
        list.Add(Engine::Json::Object({{"kind", beacon.Kind}, {"ad", beacon.AdId}, {"userAgent", beacon.UserAgent}}));
    }
    return Reply{.Body = list.ToString()};
}

}  // namespace Server
