#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "server/reply.h"
#include "server/server_options.h"
#include "server/transport/http_listener.h"

namespace Server {

/// Stands in for the outside ad services: the mediation service, the ad content server of the ad module, the in-house
/// network's switch, the native-ads service, the bid exchange and the address services. Each answers in its own
/// service's forms, and serves the studio's house ads.
///
///     ANY /ads/<service>/<endpoint...>
///
///     server.Register("exchange", "bid", [](const IncomingRequest& request, const AdServer& server) {
///         return Reply{.Body = ...};
///     });
class AdServer {
public:
    static constexpr std::string_view Prefix = "/ads/";

    /// Answers one request. A `Refusal` that it throws is answered.
    using Endpoint = std::function<Reply(const IncomingRequest& request, const AdServer& server)>;

    explicit AdServer(const ServerOptions& options);

    /// `endpoint` is the rest of the path after the service's name; it matches that path exactly, or every path below
    /// it when it ends with "/".
    void Register(const std::string& service, const std::string& endpoint, Endpoint answer);
    /// `request.Path` still begins with the prefix. Safe from any thread once every endpoint is registered.
    Reply Answer(const IncomingRequest& request) const;

    const ServerOptions& GetOptions() const { return _options; }
    /// The rest of the request's path after "/ads/<service>/".
    static std::string_view RestOf(const IncomingRequest& request);

private:
    const Endpoint* Find(std::string_view path) const;

    ServerOptions _options;
    /// By "SERVICE/ENDPOINT".
    std::map<std::string, Endpoint, std::less<>> _endpoints;
};

/// Every ad service that the server stands in for, each with its endpoints.
void RegisterAdServices(AdServer& server);

}  // namespace Server
