/*
 * Serves the files under "ads/network" of the content directory, with the rest of the request path
 * as the file name.
 */
#include "server/ads/network/network_cdn.h"

#include "server/ads/ad_server.h"
#include "server/content_folder.h"

namespace Server {

void RegisterNetworkCdn(AdServer& server) {
    server.Register("network", "", [](const IncomingRequest& request, const AdServer& adServer) {
        // Checked before the folder is used, so a POST gets 405 whatever its path.
        if (request.Method != "GET" && request.Method != "HEAD") {
            throw Refusal(405, Reason::BadRequest, "The ad CDN only serves files");
        }
        // The folder refuses a path that leads out of it.
        const ContentFolder folder(adServer.GetOptions().ContentDirectory / "ads" / "network");
        return folder.Get(std::string(AdServer::RestOf(request)), request.GetHeader("if-none-match"));
    });
}

}  // namespace Server
