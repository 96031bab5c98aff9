#include "server/ads/ad_server.h"
#include "server/ads/mediation/mediation_service.h"

namespace Server {

void RegisterAdServices(AdServer& server) {
    // Each ad service adds its endpoints here, one line each.
    RegisterMediationService(server);
}

}  // namespace Server
