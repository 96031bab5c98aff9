/*
 * Runs an HTTP server on two network threads: it accepts connections, reads their requests, hands
 * each to the handler and writes the reply, which may come from another thread. A connection goes
 * from header to body to handler to answer, then either begins again or drains and closes. Its
 * steps run on a strand of its own, so its fields need no lock; calls from outside are posted
 * there. Pending operations hold the connection by shared pointer, and it closes when the last one
 * lets go. A shared count of open connections pauses and resumes accepting.
 */
#include "server/transport/http_listener.h"

#include <charconv>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <sys/resource.h>
#include <sys/socket.h>

namespace Server {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr size_t MaxBodyBytes = size_t{2} << 20;
// One such span covers the wait for a request, its header and its body together; writing the
// answer gets another.
constexpr auto RequestPatience = std::chrono::seconds(30);
/// How long a refused body may go on arriving after the answer, so that closing does not reset the answer away.
constexpr auto DrainPatience = std::chrono::seconds(5);
constexpr size_t MaxDrainedBytes = 4 * MaxBodyBytes;
/// Connections wait for the network, not for threads: a few serve thousands.
constexpr int NetworkThreads = 2;
/// When the process is out of file descriptors, accepting again at once would only spin.
constexpr auto AcceptPause = std::chrono::milliseconds(50);
/// Files that the connections leave to the rest of the process: the database's, the served content's, the logs'.
constexpr rlim_t ReservedFiles = 256;
// Granted even when the file limit leaves less than this beyond the reserve.
constexpr int FewestConnections = 16;

// Derives the most connections from the soft limit on open files: 1024 leaves 768, while 260 would
// leave 4 and is raised to 16. An unknown or infinite limit sets no practical bound.
int CountConnectionsAllowed() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::numeric_limits<int>::max();
    }
    // rlim_t is unsigned, so a plain subtraction would wrap round for a limit below the reserve.
    const rlim_t left = limit.rlim_cur > ReservedFiles ? limit.rlim_cur - ReservedFiles : 0;
    return static_cast<int>(std::clamp<rlim_t>(left, FewestConnections, std::numeric_limits<int>::max()));
}

std::string ReadQuery(beast::string_view whole) {
    const std::string_view target(whole.data(), whole.size());
    const size_t mark = target.find('?');
    return mark == std::string_view::npos ? "" : std::string(target.substr(mark + 1));
}

std::string DecodePath(beast::string_view whole) {
    std::string_view target(whole.data(), whole.size());
    // The query is cut off before decoding, so that an escaped question mark, "%3F", stays part of
    // the path.
    target = target.substr(0, target.find('?'));
    std::string path;
    path.reserve(target.size());
    for (size_t index = 0; index < target.size(); ++index) {
        unsigned char byte = 0;
        const char* digits = target.data() + index + 1;
        // Both digits must be there and be hexadecimal. "%41" becomes "A", whereas "%4" at the end
        // or "%4g" stays as it is written.
        const bool isEscape = target[index] == '%' && index + 2 < target.size() &&
                              std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        path += isEscape ? static_cast<char>(byte) : target[index];
        index += isEscape ? 2 : 0;
    }
    return path;
}

/// An IPv4 client of a dual-stack socket is told in its own notation.
std::string RemoteAddressOf(const tcp::socket& socket) {
    beast::error_code error;
    // Fails when the client has already disconnected; the address is then left empty.
    asio::ip::address address = socket.remote_endpoint(error).address();
    if (error) {
        return "";
    }
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return address.to_string();
}

// Moves the body out of the message, so the parser that owns it is spent afterwards. Header names
// become lower case, the form that GetHeader looks up, and the last of several equal names wins.
IncomingRequest MakeRequest(http::request<http::string_body>& message) {
    IncomingRequest request{.Method = std::string(message.method_string()),
                            .Path = DecodePath(message.target()),
                            .Query = ReadQuery(message.target()),
                            .Body = std::move(message.body())};
    for (const auto& field : message) {
        std::string name(field.name_string());
        // tolower is undefined for negative values, hence the unsigned parameter.
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.Headers[std::move(name)] = std::string(field.value());
    }
    return request;
}

/// Counts the open connections, and has the listener accept again when one closes below the most.
class Admission {
public:
    explicit Admission(int most) : _most(most) {}

    /// False when the connection just accepted is the last allowed, so that accepting stops.
    bool Enter() {
        const std::lock_guard lock(_mutex);
        // With at most 2 allowed, the first connection answers true and the second false, which
        // pauses accepting until a Leave.
        _isPaused = ++_open >= _most;
        return !_isPaused;
    }

    void Leave() {
        // Copied under the lock but called after it: the mutex is not recursive, so a callback
        // that came back to this object would deadlock.
        std::function<void()> resume;
        {
            const std::lock_guard lock(_mutex);
            --_open;
            if (_isPaused && _open < _most) {
                // Cleared at once, so that further departures do not start a second chain of
                // accepts beside the first.
                _isPaused = false;
                resume = _resume;
            }
        }
        if (resume) {
            resume();
        }
    }

    /// Empty once the listener stops.
    void SetResume(std::function<void()> resume) {
        const std::lock_guard lock(_mutex);
        _resume = std::move(resume);
    }

private:
    std::mutex _mutex;
    const int _most;
    int _open = 0;
    bool _isPaused = false;
    std::function<void()> _resume;
};

// One client's connection, owned by the callbacks of its pending operations and by the reply
// function given to the handler. When none of them is left, the destructor closes the socket and
// gives the place back.
class Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, const RequestHandler& handler, std::shared_ptr<Admission> admission)
        : _stream(std::move(socket)), _handler(handler), _admission(std::move(admission)) {}
    ~Connection() { _admission->Leave(); }

    void ReadHeader() {
        // A parser serves a single message, so each request needs a new one. The buffer is kept,
        // as it may already hold the start of the next request.
        _parser.emplace();
        _parser->body_limit(MaxBodyBytes);
        _stream.expires_after(RequestPatience);
        http::async_read_header(_stream, _buffer, *_parser,
                                beast::bind_front_handler(&Connection::OnHeader, shared_from_this()));
    }

private:
    void OnHeader(beast::error_code error, size_t /*bytes*/) {
        // A stated length past the bound fails here already, before the client sends the body.
        if (error == http::error::body_limit) {
            Refuse();
            return;
        }
        if (error) {
            // No new operation is started, so the last reference goes and the connection closes.
            return;
        }
        // Such a client holds its body back until it is told to go on. The interim response is
        // captured by the callback because it must live until the write ends.
        if (beast::iequals(_parser->get()[http::field::expect], "100-continue")) {
            auto proceed = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
            http::async_write(_stream, *proceed,
                              [self = shared_from_this(), proceed](beast::error_code failure, size_t) {
                                  if (!failure) {
                                      self->ReadBody();
                                  }
                              });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        http::async_read(_stream, _buffer, *_parser,
                         beast::bind_front_handler(&Connection::OnRequest, shared_from_this()));
    }

    void OnRequest(beast::error_code error, size_t /*bytes*/) {
        // A chunked body states no length beforehand, so it can pass the bound only while it is
        // being read.
        if (error == http::error::body_limit) {
            Refuse();
            return;
        }
        if (error) {
            return;
        }
        // The handler may take as long as it needs; the next deadline is set when the answer is
        // sent.
        _stream.expires_never();
        auto& message = _parser->get();
        _isKeptAlive = message.keep_alive();
        _isHead = message.method() == http::verb::head;
        _version = message.version();
        IncomingRequest request = MakeRequest(message);
        request.RemoteAddress = RemoteAddressOf(_stream.socket());
        // Holds the connection weakly, so a handler that keeps this function does not keep the
        // connection open. It may be called on another thread, hence the post to the strand.
        request.WhenGone = [weak = weak_from_this()](Gone gone) {
            if (const auto self = weak.lock()) {
                asio::post(self->_stream.get_executor(),
                           [self, gone = std::move(gone)]() mutable { self->TellWhenGone(std::move(gone)); });
            }
        };
        _isAnswering = true;
        WatchForDeparture();
        // The reply function holds the connection strongly while the handler works. Dropping it
        // without a call lets the connection close.
        _handler(std::move(request), [self = shared_from_this()](Reply reply) {
            asio::post(self->_stream.get_executor(),
                       [self, reply = std::move(reply)]() mutable { self->Send(std::move(reply)); });
        });
    }

    /// While the request is worked on, the client may only close the connection or send its next request.
    void WatchForDeparture() {
        // Weakly, so that a request that is dropped unanswered closes the connection.
        _stream.socket().async_wait(tcp::socket::wait_read, [weak = weak_from_this()](beast::error_code error) {
            const auto self = weak.lock();
            if (error || !self || !self->_isAnswering) {
                return;
            }
            char byte = 0;
            // Peeking leaves the byte in the socket for the parser, and MSG_DONTWAIT keeps the
            // network thread from blocking. A result of 0 means that the client closed its side;
            // an error other than the passing ones also counts as leaving.
            const ssize_t peeked = recv(self->_stream.socket().native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
            if (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                self->WatchForDeparture();
            } else if (peeked <= 0) {
                self->Leave();
            }
            // Else the next request came early: it waits in the socket for the answer to this one.
        });
    }

    void Leave() {
        _hasLeft = true;
        if (_gone) {
            // Emptied before the call, so that the callback runs once at most.
            std::exchange(_gone, {})();
        }
    }

    // If the client has already left, the callback runs at once; during the work it is kept for
    // Leave; after the answer it is dropped. A second registration replaces the first.
    void TellWhenGone(Gone gone) {
        if (_hasLeft) {
            gone();
        } else if (_isAnswering) {
            _gone = std::move(gone);
        }
    }

    void Refuse() {
        // The rest of the body is still unread and would be taken for the next request, so the
        // connection cannot be reused.
        _isKeptAlive = false;
        _version = 11;
        Send(Refusal(413, Reason::BadRequest, "The body is too large").ToReply());
    }

    void Send(Reply reply) {
        // Cleared before the cancel: a departure check that has already been queued without an
        // error then sees the flag and does nothing.
        _isAnswering = false;
        _gone = {};
        beast::error_code ignored;
        // Ends the wait of WatchForDeparture, which would otherwise stay pending beside the next
        // read.
        _stream.socket().cancel(ignored);
        auto response = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(reply.Status),
                                                                            _version, std::move(reply.Body));
        response->set(http::field::content_type, reply.ContentType);
        if (!reply.ETag.empty()) {
            response->set(http::field::etag, reply.ETag);
        }
        response->keep_alive(_isKeptAlive);
        response->prepare_payload();
        // HEAD states the length that GET would have, without the bytes: a page of 1200 bytes
        // gives a length of 1200 and an empty body. This has to follow prepare_payload, which sets
        // the length from the body it finds.
        if (_isHead) {
            const size_t length = response->body().size();
            response->body().clear();
            response->content_length(length);
        }
        _stream.expires_after(RequestPatience);
        http::async_write(_stream, *response, [self = shared_from_this(), response](beast::error_code error, size_t) {
            if (error) {
                return;
            }
            if (self->_isKeptAlive) {
                self->ReadHeader();
            } else {
                self->Drain();
            }
        });
    }

    /// Reads what the client still sends after a last answer, until it closes or the patience ends.
    void Drain() {
        beast::error_code ignored;
        // Tells the client that the answer is complete while leaving the receiving side open.
        _stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        // Each read renews the patience, so a client that keeps sending is stopped by the bound on
        // bytes instead.
        _stream.expires_after(DrainPatience);
        _buffer.clear();
        // The bytes are never committed to the buffer, so they are counted and discarded.
        _stream.async_read_some(_buffer.prepare(64 << 10),
                                [self = shared_from_this()](beast::error_code error, size_t bytes) {
                                    self->_drainedBytes += bytes;
                                    if (!error && self->_drainedBytes < MaxDrainedBytes) {
                                        self->Drain();
                                    }
                                });
    }

    beast::tcp_stream _stream;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    // Refers to the handler inside the listener's state, which must outlive the running
    // connections.
    const RequestHandler& _handler;
    std::shared_ptr<Admission> _admission;
    bool _isKeptAlive = false;
    bool _isHead = false;
    /// From the request's arrival until its answer is sent.
    bool _isAnswering = false;
    bool _hasLeft = false;
    Gone _gone;
    unsigned _version = 11;
    size_t _drainedBytes = 0;
};

}  // namespace

const std::string& IncomingRequest::GetHeader(const std::string& lowerCaseName) const {
    // Lets a missing header be answered by reference as well, with an empty text that lives as
    // long as the program.
    static const std::string none;
    const auto found = Headers.find(lowerCaseName);
    return found == Headers.end() ? none : found->second;
}

struct HttpListener::State {
    explicit State(int maxConnections)
        : Admitted(std::make_shared<Admission>(maxConnections > 0 ? maxConnections : CountConnectionsAllowed())) {}

    // Declared before the acceptor and the timer, which refer to it, and therefore destroyed after
    // them.
    asio::io_context Network{NetworkThreads};
    tcp::acceptor Acceptor{Network};
    asio::steady_timer Pause{Network};
    RequestHandler Handler;
    std::vector<std::thread> Threads;
    /// Shared with the connections, which the network may destroy after the rest of the state.
    std::shared_ptr<Admission> Admitted;

    // Waits for one connection at a time and renews itself, unless the count is full; then the
    // resume callback calls it again.
    void Accept() {
        Acceptor.async_accept(asio::make_strand(Network), [this](beast::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) {
                return;
            }
            if (error) {
                Pause.expires_after(AcceptPause);
                Pause.async_wait([this](beast::error_code) { Accept(); });
                return;
            }
            beast::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            // Counted before the connection is made, as its destructor takes one off again.
            const bool mayAcceptMore = Admitted->Enter();
            std::make_shared<Connection>(std::move(socket), Handler, Admitted)->ReadHeader();
            if (mayAcceptMore) {
                Accept();
            }
        });
    }
};

HttpListener::HttpListener(const std::string& address, int port, int maxConnections)
    : _state(std::make_unique<State>(maxConnections)) {
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(address), static_cast<std::uint16_t>(port));
        tcp::acceptor& acceptor = _state->Acceptor;
        acceptor.open(endpoint.protocol());
        // Unlike SO_REUSEPORT, this does not let a second server share the port.
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(SOMAXCONN);
        // Asking for port 0 lets the system choose one, so the actual port is read back.
        _port = acceptor.local_endpoint().port();
    } catch (const std::exception& error) {
        throw std::runtime_error("Cannot listen on " + address + " port " + std::to_string(port) + ": " + error.what());
    }
}

HttpListener::~HttpListener() {
    Stop();
}

// The handler and the first accept must be in place before the threads start: run returns at once
// when it finds no work.
void HttpListener::Start(RequestHandler handler) {
    _state->Handler = std::move(handler);
    // A connection may end on a thread outside the network, so accepting is posted rather than
    // called directly.
    _state->Admitted->SetResume([state = _state.get()] { asio::post(state->Network, [state] { state->Accept(); }); });
    _state->Accept();
    for (int index = 0; index < NetworkThreads; ++index) {
        _state->Threads.emplace_back([this] { _state->Network.run(); });
    }
}

// Abandons open requests instead of waiting for them. A second call finds no threads left to join.
// It must not be called on a network thread, where the handler runs, since that thread would join
// itself.
void HttpListener::Stop() {
    _state->Network.stop();
    for (std::thread& thread : std::exchange(_state->Threads, {})) {
        thread.join();
    }
    // Connections still held by the network are destroyed along with it, and their leaving must
    // not post to it any more.
    _state->Admitted->SetResume({});
}

}  // namespace Server
