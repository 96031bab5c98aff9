/*
 * Calls each service's own registration; the `AdServer` constructor runs this. All of them fill
 * one map, so the order matters only if two register the same service and endpoint, where the
 * later one wins.
 */
#include "server/ads/ad_server.h"
#include "server/ads/address/address_services.h"
#include "server/ads/exchange/bid_exchange.h"
#include "server/ads/mediation/mediation_service.h"
#include "server/ads/module/module_ad_content.h"
#include "server/ads/native/native_ads_service.h"
#include "server/ads/network/network_cdn.h"

namespace Server {

void RegisterAdServices(AdServer& server) {
    // Each ad service adds its endpoints here, one line each.
    RegisterNetworkCdn(server);
    NativeAdsService::Register(server);
    RegisterAddressServices(server);
    RegisterBidExchange(server);
    RegisterModuleAdContent(server);
    RegisterMediationService(server);
}

}  // namespace Server
