#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "server/server_options.h"

namespace Server {

/// The content network and the backend in one. It serves on threads of its own for as long as the object lives.
///
///     GET, HEAD  /content/<path>                  a file, with an ETag
///     POST       /backend/<service>/<operation>   JSON arguments, with "Authorization: Bearer <session>"
///     POST       /backend/realtime/poll           the same, held until the player has events (see EventChannel)
///     POST       /reports/session/<record>        a QA report form of the autoplay bot
///     POST, GET  /collect/<service>/<endpoint>    what the game sends to services that only take (see Collector)
///     ANY        /ads/<service>/<endpoint>        the outside ad services (see AdServer)
///     GET, POST  /survey/<id>                     a survey's page and its answers (see SurveyDesk)
class LocalServer {
public:
    /// Returns once it listens. Throws when the address or the data folder cannot be used.
    explicit LocalServer(const ServerOptions& options);
    /// Finishes the requests that it has begun.
    ~LocalServer();

    /// Such as "http://127.0.0.1:4711".
    const std::string& GetUrl() const { return _url; }
    /// The polls of the real-time channel that wait for an event.
    size_t CountHeldPolls() const;

private:
    class Listener;

    std::unique_ptr<Listener> _listener;
    std::string _url;
};

}  // namespace Server
