#pragma once

namespace Server {

class AdServer;

/// Stands in for the outside ad mediation service: it starts a game's client, fills its requests for ads with the
/// studio's house ads and reports each impression, as the service's configuration in the content folder says.
///
///     POST /ads/mediation/init        {"appKey", "segment": {"name", "paying"}}  -> {"enabled"}
///     POST /ads/mediation/load        {"appKey", "kind", "instanceId", "segment"} -> an ad, or 204 without one
///     POST /ads/mediation/impression  {"appKey", "adId", "userId"}               -> the impression record
///
/// "ads/mediation.json" there gives "enabled" (the service's own switch), "appKeys", and by kind ("rewardedVideo",
/// "interstitial") "fill" and "revenue" per impression. An app key that it does not know is refused.
void RegisterMediationService(AdServer& server);

}  // namespace Server
