/*
 * Routes a request to the endpoint registered for its path and turns whatever the endpoint throws
 * into a reply. The constructor fills the endpoint map, and `Answer` only reads it.
 */
#include "server/ads/ad_server.h"

#include <exception>

namespace Server {

AdServer::AdServer(const ServerOptions& options) : _options(options) {
    RegisterAdServices(*this);
}

void AdServer::Register(const std::string& service, const std::string& endpoint, Endpoint answer) {
    // A second registration under the same key replaces the first.
    _endpoints[service + "/" + endpoint] = std::move(answer);
}

Reply AdServer::Answer(const IncomingRequest& request) const {
    // Cuts the prefix by length without comparing it, so the path must begin with it:
    // "/ads/address/ip" becomes "address/ip", the form of the map's keys.
    const std::string_view path = std::string_view(request.Path).substr(Prefix.size());
    const Endpoint* endpoint = Find(path);
    if (!endpoint) {
        return Refusal(404, Reason::UnknownOperation, "No such ad service").ToReply();
    }
    try {
        return (*endpoint)(request, *this);
    } catch (const Refusal& refusal) {
        // A refusal keeps the status it was thrown with; other standard exceptions become a 500.
        return refusal.ToReply();
    } catch (const std::exception& exception) {
        return Refusal(500, Reason::InternalError, exception.what()).ToReply();
    }
}

// "/ads/address/country/self" gives "country/self", and a path with no slash after the service
// gives an empty view. The view points into the request's path and must not outlive it.
std::string_view AdServer::RestOf(const IncomingRequest& request) {
    std::string_view path = std::string_view(request.Path).substr(Prefix.size());
    const size_t slash = path.find('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
}

const AdServer::Endpoint* AdServer::Find(std::string_view path) const {
    if (const auto exact = _endpoints.find(path); exact != _endpoints.end()) {
        return &exact->second;
    }
    // The longest registered folder that holds the path.
    const Endpoint* found = nullptr;
    size_t foundLength = 0;
    for (const auto& [key, endpoint] : _endpoints) {
        if (key.ends_with('/') && path.starts_with(key) && key.size() > foundLength) {
            found = &endpoint;
            foundLength = key.size();
        }
    }
    return found;
}

}  // namespace Server
