#pragma once

namespace Server {

class AdServer;

/// The maker's ad CDN as the in-house ad network reads it: each app's remote on/off switch, and the app metadata of the
/// exchange source, from the content folder's "ads/network/".
///
///     GET /ads/network/torvane-ads-qa/configs/Brassvale_QA.json  ->  {"is_enabled": true, "start_session": 0}
void RegisterNetworkCdn(AdServer& server);

}  // namespace Server
