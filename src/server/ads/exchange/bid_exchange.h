#pragma once

#include <string>

namespace Server {

class AdServer;

/// The bid exchange that the in-house network's exchange source asks, and the ad CDN's app metadata for its bids. It
/// bids with the studio's house ads: a VAST video, and for an interstitial sometimes a picture alone.
///
///     POST /ads/exchange/<eu|us|asia>/<exchange id>      a bid request in, a bid response out; 204 for no bid
///     HEAD /ads/exchange/<eu|us|asia>/<exchange id>      200: the exchange is up
///     GET  /ads/exchange/media/<house ad>/<picture.png|video.webm>
///     GET  /ads/exchange/impression/<bid id>, /ads/exchange/click/<bid id>      the beacons
///     GET  /ads/network/<torvane-ads-qa|torvane-ads-prod>/appMetadata.json, .../icons/<house ad>.png
///
/// A placement whose name begins with "nofill" gets no bid, as from an exchange without demand; with the header
/// "KRITTER-DEBUG-SYSTEM: TRUE" the answer is the exchange's trace of the auction instead of a bid.
void RegisterBidExchange(AdServer& server);

/// Where the game reaches the server's ad services.
inline constexpr const char* PublicAdsRoot = "http://brassvale.local/ads";

}  // namespace Server
