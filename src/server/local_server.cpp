#include "server/local_server.h"

#include <thread>

#include <httplib.h>

#include "server/backend/backend.h"
#include "server/content_folder.h"
#include "server/reports/report_store.h"

namespace Server {

namespace {

constexpr size_t MaxBodyBytes = size_t{2} << 20;
constexpr size_t MaxCallPathLength = 200;
constexpr std::string_view ContentPrefix = "/content/";
constexpr std::string_view BackendPrefix = "/backend/";
constexpr std::string_view BearerPrefix = "Bearer ";

void WriteReply(Reply reply, httplib::Response& response) {
    response.status = reply.Status;
    response.body = std::move(reply.Body);
    response.set_header("Content-Type", reply.ContentType);
    if (!reply.ETag.empty()) {
        response.set_header("ETag", reply.ETag);
    }
}

}  // namespace

class LocalServer::Listener final : private httplib::Server {
public:
    explicit Listener(const ServerOptions& options)
        : _content(options.ContentDirectory), _backend(options), _reports(options.DataDirectory) {
        new_task_queue = [count = options.ThreadCount] { return new httplib::ThreadPool(count); };
        // An idle connection would hold one of the threads, and the end of the program too.
        set_keep_alive_max_count(1);
        set_tcp_nodelay(true);
        set_payload_max_length(MaxBodyBytes);
        // Unlike the default, this does not let a second server share the port.
        set_socket_options([](int socket) {
            const int isOn = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &isOn, sizeof(isOn));
        });
        set_pre_routing_handler(std::bind_front(&Listener::AnswerWithoutBody, this));
        Post(".*", HandlerWithContentReader(std::bind_front(&Listener::AnswerCall, this)));
    }

    ~Listener() override {
        if (_thread.joinable()) {
            stop();
            _thread.join();
        }
    }

    /// Answers the port.
    int Start(const std::string& address, int wantedPort) {
        const int port = wantedPort == 0 ? bind_to_any_port(address) : wantedPort;
        if (port < 0 || (wantedPort != 0 && !bind_to_port(address, port))) {
            throw std::runtime_error("Cannot listen on " + address + " port " + std::to_string(wantedPort));
        }
        // The library's own backlog of five would drop a burst of clients.
        ::listen(svr_sock_, SOMAXCONN);
        _thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) {
            std::this_thread::yield();
        }
        return port;
    }

private:
    /// Settles everything but a backend call before any body is read.
    HandlerResponse AnswerWithoutBody(const httplib::Request& request, httplib::Response& response) const {
        // Answers are always whole; the library would cut them to the ranges that a request names.
        const_cast<httplib::Request&>(request).ranges.clear();
        const std::string& path = request.path;
        const bool isCall = path.starts_with(BackendPrefix) || path.starts_with(ReportStore::Prefix);
        if (request.method == "POST" && isCall && path.size() <= MaxCallPathLength &&
            !request.is_multipart_form_data()) {
            return HandlerResponse::Unhandled;
        }
        if ((request.method == "GET" || request.method == "HEAD") && path.starts_with(ContentPrefix)) {
            WriteReply(_content.Get(path.substr(ContentPrefix.size()), request.get_header_value("If-None-Match")),
                       response);
        } else {
            WriteReply(Refusal(404, Reason::UnknownOperation, "Nothing is served here").ToReply(), response);
        }
        return HandlerResponse::Handled;
    }

    void AnswerCall(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        // The library bounds only a body that states its length and is not compressed.
        std::string body;
        const bool isWhole =
            read([&](const char* bytes, size_t count) { return body.append(bytes, count).size() <= MaxBodyBytes; });
        if (!isWhole) {
            WriteReply(Refusal(413, Reason::BadRequest, "The body is too large or cut short").ToReply(), response);
            return;
        }
        if (request.path.starts_with(ReportStore::Prefix)) {
            AnswerReport(request.path.substr(ReportStore::Prefix.size()), body, response);
            return;
        }
        const std::string authorization = request.get_header_value("Authorization");
        const std::string session =
            authorization.starts_with(BearerPrefix) ? authorization.substr(BearerPrefix.size()) : "";
        WriteReply(_backend.Answer(request.path.substr(BackendPrefix.size()), session, body), response);
    }

    void AnswerReport(const std::string& record, const std::string& form, httplib::Response& response) {
        try {
            WriteReply(_reports.Answer(record, form), response);
        } catch (const Refusal& refusal) {
            WriteReply(refusal.ToReply(), response);
        } catch (const std::exception& exception) {
            WriteReply(Refusal(500, Reason::InternalError, exception.what()).ToReply(), response);
        }
    }

    ContentFolder _content;
    Backend _backend;
    ReportStore _reports;
    std::thread _thread;
};

LocalServer::LocalServer(const ServerOptions& options) : _listener(std::make_unique<Listener>(options)) {
    const std::string& address = options.BindAddress;
    const std::string host = address.find(':') == std::string::npos ? address : "[" + address + "]";
    _url = "http://" + host + ":" + std::to_string(_listener->Start(address, options.Port));
}

LocalServer::~LocalServer() = default;

}  // namespace Server
