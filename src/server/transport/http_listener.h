#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "server/reply.h"

namespace Server {

/// Hears, at most once and on a thread of the listener, that the client closed its connection before the answer.
using Gone = std::function<void()>;

/// A request as the listener hands it on: read whole, with a body of at most 2 MiB.
struct IncomingRequest {
    /// "GET", "HEAD", "POST"...
    std::string Method;
    /// Percent-decoded, without the query.
    std::string Path;
    /// What follows the "?", as it was sent; empty without one.
    std::string Query;
    /// By lower-case name.
    std::map<std::string, std::string> Headers;
    std::string Body;
    /// The client's address as this server sees it, such as "127.0.0.1"; empty when the socket no longer tells.
    std::string RemoteAddress;
    /// Takes what is to hear that the client left, so that an answer held back for long need not wait for nobody.
    /// It may be called from any thread; it hears at once when the client left before.
    std::function<void(Gone gone)> WhenGone;

    const std::string& GetHeader(const std::string& lowerCaseName) const;
};

/// Answers a request. It may be called later and from any thread, but only once.
using Respond = std::function<void(Reply reply)>;
/// Runs on the listener's own few threads, so it must not wait: work that waits goes elsewhere with `respond`.
using RequestHandler = std::function<void(IncomingRequest request, Respond respond)>;

/// Serves HTTP/1.1 without a thread for each connection, so that a connection whose request is held, or that idles
/// between requests, costs only its socket.
///
/// A request must arrive whole within 30 seconds of the last answer or of the connection, and a larger body than
/// 2 MiB is refused with 413, so that neither a slow nor a greedy client keeps what others need.
class HttpListener {
public:
    /// Listens at once, but serves only from `Start`. Port 0 takes any free port. Past `maxConnections` open ones,
    /// or with 0 past what the limit of open files leaves to connections, it accepts no more until one closes. Throws
    /// when the address is not usable.
    HttpListener(const std::string& address, int port, int maxConnections = 0);
    /// Stops, when it has not yet.
    ~HttpListener();

    int GetPort() const { return _port; }

    void Start(RequestHandler handler);
    /// Closes the connections and returns once no handler runs any more. Answers given later go nowhere.
    void Stop();

private:
    struct State;

    std::unique_ptr<State> _state;
    int _port = 0;
};

}  // namespace Server
