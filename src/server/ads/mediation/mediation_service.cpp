/*
 * Answers the three mediation endpoints: init tells a client whether ads are on, load hands out a
 * numbered house ad, and impression closes that ad and books its revenue. Load and Impression
 * share one MediationState, and an impression succeeds only for an ad that an earlier load left
 * open there. Each request first has its app key checked against the configuration, which is read
 * again every time. Failures are thrown as a Refusal, while a load without an ad is a plain 204.
 */
#include "server/ads/mediation/mediation_service.h"

#include <map>
#include <memory>
#include <mutex>

#include "engine/data/format.h"
#include "engine/data/json.h"
#include "server/ads/ad_server.h"
#include "server/ads/house_ads.h"
#include "server/content_folder.h"

namespace Server {

using Engine::Json;

namespace {

constexpr const char* ConfigPath = "ads/mediation.json";
/// Ads handed out and not yet shown; the oldest are forgotten first.
constexpr size_t MaxOpenAds = 256;

/// An ad handed to a client, until its impression.
struct OpenAd {
    // Also the key under which Impression looks up the revenue.
    std::string Kind;
    // An impression must come with the same app key as the load.
    std::string AppKey;
    // Not owned: it points into the static HouseAds() list, which outlives every open ad.
    const HouseAd* Ad = nullptr;
};

/// What the service remembers between requests; the endpoints run on the server's threads.
struct MediationState {
    // Guards all the fields below.
    std::mutex Mutex;
    // Starts at 1 because ReadAdNumber returns 0 for an id it cannot read, and 0 must never match
    // an open ad.
    std::int64_t NextAdNumber = 1;
    // Keys only grow, so in this sorted map the first entry is the oldest ad.
    std::map<std::int64_t, OpenAd> OpenAds;
    /// By user id.
    std::map<std::string, double> LifetimeRevenue;
};

Json ReadConfig(const AdServer& server) {
    const auto text = ContentFolder(server.GetOptions().ContentDirectory).Read(ConfigPath);
    const std::optional<Json> config = text ? Json::TryParse(*text) : std::nullopt;
    // A missing file, broken JSON and JSON that is no object all end in the same 500.
    if (!config || !config->IsObject()) {
        throw Refusal(500, Reason::InternalError, "The mediation service has no configuration");
    }
    return *config;
}

Json ReadBody(const IncomingRequest& request) {
    std::optional<Json> body = Json::TryParse(request.Body);
    if (!body || !body->IsObject()) {
        throw Refusal(400, Reason::BadRequest, "The body is no JSON object");
    }
    return *body;
}

/// The configuration, once the request's app key is known to it.
Json RequireKnownApp(const AdServer& server, const Json& body) {
    Json config = ReadConfig(server);
    const std::string& appKey = body["appKey"].AsString();
    for (const Json& known : config["appKeys"].Items()) {
        // An empty key is refused even if the list holds an empty entry.
        if (!appKey.empty() && known.AsString() == appKey) {
            return config;
        }
    }
    throw Refusal(403, Reason::AccessDenied, "Unknown app key");
}

std::string ContentUrl(const IncomingRequest& request, const std::string& path) {
    // Built on the host the client itself used, so the links work from where it stands.
    return "http://" + request.GetHeader("host") + "/content/" + path;
}

Reply Init(const IncomingRequest& request, const AdServer& server) {
    const Json config = RequireKnownApp(server, ReadBody(request));
    return Reply{.Body = Json::Object({{"enabled", config["enabled"].AsBool()}}).ToString()};
}

Reply Load(MediationState& state, const IncomingRequest& request, const AdServer& server) {
    const Json body = ReadBody(request);
    const Json config = RequireKnownApp(server, body);
    const std::string& kind = body["kind"].AsString();
    if (kind != "rewardedVideo" && kind != "interstitial") {
        throw Refusal(400, Reason::BadRequest, "Unknown ad kind");
    }
    // Decided before a number is drawn, so an unfilled load uses up no turn. The check for an
    // empty list also protects the remainder below.
    if (!config["enabled"].AsBool() || !config["fill"][kind].AsBool() || HouseAds().empty()) {
        return Reply{.Status = 204};
    }
    std::int64_t number = 0;
    const HouseAd* ad = nullptr;
    {
        // Number, choice and entry belong together under the lock; the answer is then built
        // outside it from the local copies.
        const std::scoped_lock lock(state.Mutex);
        number = state.NextAdNumber++;
        // Ads take turns by number: with four of them, numbers 1 to 4 give positions 0 to 3, and
        // number 5 gives 0 again.
        ad = &HouseAds()[static_cast<size_t>(number - 1) % HouseAds().size()];
        state.OpenAds[number] = {.Kind = kind, .AppKey = body["appKey"].AsString(), .Ad = ad};
        // Each load adds one entry, so removing one is enough to hold the limit. If none was
        // shown, storing ad 257 drops ad 1, whose late impression then gets a 404.
        if (state.OpenAds.size() > MaxOpenAds) {
            state.OpenAds.erase(state.OpenAds.begin());
        }
    }
    const Json record = Json::Object({{"adId", Engine::Format("ad-{0}", number)},
                                      {"title", ad->Title},
                                      {"description", ad->Description},
                                      {"videoUrl", ContentUrl(request, ad->VideoPath())},
                                      {"iconUrl", ContentUrl(request, ad->IconPath())},
                                      {"clickUrl", ad->StoreUrl}});
    return Reply{.Body = record.ToString()};
}

std::int64_t ReadAdNumber(const std::string& adId) {
    constexpr std::string_view prefix = "ad-";
    // The length limit leaves at most 17 digits, which fit in 64 bits, so the sum below cannot
    // overflow. "ad-12" gives 12; "ad-" and "ad-1x" give 0.
    if (!adId.starts_with(prefix) || adId.size() > 20) {
        return 0;
    }
    std::int64_t number = 0;
    for (const char c : adId.substr(prefix.size())) {
        if (c < '0' || c > '9') {
            return 0;
        }
        number = number * 10 + (c - '0');
    }
    return number;
}

Reply Impression(MediationState& state, const IncomingRequest& request, const AdServer& server) {
    const Json body = ReadBody(request);
    const Json config = RequireKnownApp(server, body);
    const std::int64_t number = ReadAdNumber(body["adId"].AsString());
    const std::string& userId = body["userId"].AsString();
    // Held to the end, since `lifetime` below is a reference into the shared map.
    const std::scoped_lock lock(state.Mutex);
    const auto open = state.OpenAds.find(number);
    // An ad of another app looks like an unknown one and stays open for its owner.
    if (open == state.OpenAds.end() || open->second.AppKey != body["appKey"].AsString()) {
        throw Refusal(404, Reason::MissingRecord, "No such ad");
    }
    // Copied first, because erasing invalidates the iterator. With the entry gone, a repeated
    // impression gets a 404 and its revenue is not counted twice.
    const OpenAd ad = open->second;
    state.OpenAds.erase(open);
    const double revenue = config["revenue"][ad.Kind].AsDouble();
    // A user seen for the first time starts at zero. The record reports the total with this
    // impression included: two at 0.5 give 0.5, then 1.0.
    double& lifetime = state.LifetimeRevenue[userId];
    lifetime += revenue;
    const Json record = Json::Object({{"auctionId", Engine::Format("auction-{0}", number)},
                                      {"adUnit", ad.Kind},
                                      {"country", config["country"].AsString()},
                                      {"ab", "A"},
                                      {"segmentName", ""},
                                      {"placement", ad.Kind == "interstitial" ? "video" : "rewardedVideo"},
                                      {"adNetwork", "house"},
                                      {"instanceName", ad.Ad->Id},
                                      {"instanceId", "0"},
                                      {"revenue", revenue},
                                      {"precision", "BID"},
                                      {"lifetimeRevenue", lifetime},
                                      {"encryptedCPM", ""}});
    return Reply{.Body = record.ToString()};
}

}  // namespace

void RegisterMediationService(AdServer& server) {
    // Both handlers hold this pointer, so they work on the same state and keep it alive as long as
    // they exist. Init needs none.
    auto state = std::make_shared<MediationState>();
    server.Register("mediation", "init", Init);
    server.Register("mediation", "load", [state](const IncomingRequest& request, const AdServer& owner) {
        return Load(*state, request, owner);
    });
    server.Register("mediation", "impression", [state](const IncomingRequest& request, const AdServer& owner) {
        return Impression(*state, request, owner);
    });
}

}  // namespace Server
