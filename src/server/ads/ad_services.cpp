#include "server/ads/ad_server.h"

namespace Server {

void RegisterAdServices(AdServer& /*server*/) {
    // Each ad service adds its endpoints here, one line each.
}

}  // namespace Server
