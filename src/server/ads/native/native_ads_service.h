#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "server/ads/ad_server.h"

namespace Server {

/// Stands in for the native-ads service: one ad per request, picked among the studio's house ads, and the beacons that
/// the game fires for a shown or clicked ad.
///
///     GET  /ads/native/ads-api-native?key=K&...   the ad as JSON; 204 without one; 400 without a key
///     GET  /ads/native/beacon/impression?ad=ID    a shown ad; GET /ads/native/beacon/click?ad=ID a click
///     GET  /ads/native/beacons                    the beacons heard so far, oldest first
///     HEAD /ads/native                            404, as the real service answers a bare probe
///
/// The operator's placements, "ads/native/placements.json" of the content folder, read anew for every request, say
/// what each placement key serves: "picture", "video" (with the picture as end card) or "none"; a key not listed
/// serves a picture. The ads take turns in the house ads' order.
///
///     {"rewarded_default": "video", "interstitial_quiet": "none"}
class NativeAdsService {
public:
    static constexpr const char* Name = "native";

    /// One beacon as the service heard it.
    struct Beacon {
        /// "impression" or "click".
        std::string Kind;
        std::string AdId;
        std::string UserAgent;
    };

    static constexpr const char* PlacementsPath = "ads/native/placements.json";

    static void Register(AdServer& server);

    Reply AnswerAd(const IncomingRequest& request, const ServerOptions& options);
    Reply AnswerBeacon(const IncomingRequest& request);
    Reply ListBeacons() const;

    /// The ad's JSON for a caller that reaches this server at `base` ("http://127.0.0.1:4711").
    static Engine::Json DescribeAd(const std::string& base, std::size_t index, bool isVideo);

private:
    static std::string CreativeOf(const std::string& key, const ServerOptions& options);

    std::atomic<std::size_t> _served = 0;
    mutable std::mutex _mutex;
    std::vector<Beacon> _beacons;
};

}  // namespace Server
