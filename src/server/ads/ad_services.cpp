#include "server/ads/ad_server.h"
#include "server/ads/module/module_ad_content.h"

namespace Server {

void RegisterAdServices(AdServer& server) {
    // Each ad service adds its endpoints here, one line each.
    RegisterModuleAdContent(server);
}

}  // namespace Server
