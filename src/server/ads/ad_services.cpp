#include "server/ads/ad_server.h"
#include "server/ads/network/network_cdn.h"

namespace Server {

void RegisterAdServices(AdServer& server) {
    // Each ad service adds its endpoints here, one line each.
    RegisterNetworkCdn(server);
}

}  // namespace Server
