/*
 * Takes requests from the HTTP listener and answers them on a pool of workers. Route hands
 * real-time polls straight to the event channel and posts the rest to Answer, which tries one path
 * prefix after another and ends in a 404. The legacy server, the surveys and the shared files work
 * on the backend's storage, and the backend's clock also drives the calendar. Listening begins
 * once all the parts exist and ends before any of them goes.
 */
#include "server/local_server.h"

#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include "server/ads/ad_server.h"
#include "server/backend/backend.h"
#include "server/collector/collector.h"
#include "server/content_folder.h"
#include "server/events/event_calendar.h"
#include "server/legacy/legacy_server.h"
#include "server/realtime/event_channel.h"
#include "server/reports/report_store.h"
#include "server/services/files.h"
#include "server/surveys/survey_desk.h"
#include "server/transport/http_listener.h"

namespace Server {

namespace {

constexpr size_t MaxCallPathLength = 200;
constexpr std::string_view ContentPrefix = "/content/";
constexpr std::string_view BackendPrefix = "/backend/";
constexpr std::string_view ChannelPath = "/backend/realtime/poll";
constexpr std::string_view BearerPrefix = "Bearer ";

// A POST to either prefix with a longer path or a multipart form is no call, so the branches that
// ask this pass it by.
bool IsCall(const IncomingRequest& request) {
    const std::string& path = request.Path;
    const bool isCallPath = path.starts_with(BackendPrefix) || path.starts_with(ReportStore::Prefix);
    return request.Method == "POST" && isCallPath && path.size() <= MaxCallPathLength &&
           !request.GetHeader("content-type").starts_with("multipart/form-data");
}

// Without a bearer header the session is empty and the request still goes on to its handler;
// "Bearer abc" gives "abc".
std::string GetSession(const IncomingRequest& request) {
    const std::string& authorization = request.GetHeader("authorization");
    return authorization.starts_with(BearerPrefix) ? authorization.substr(BearerPrefix.size()) : "";
}

}  // namespace

/// Reads and answers on a few threads of the network; whatever may wait for the disk runs on the workers.
class LocalServer::Listener final {
public:
    explicit Listener(const ServerOptions& options)
        : _http(options.BindAddress, options.Port, options.MaxConnections),
          _content(options.ContentDirectory),
          _calendar(_content),
          _backend(options),
          _legacy(_backend.GetStorage(), options, [this] { return _backend.ReadClock(); }),
          _reports(options.DataDirectory),
          _collector(options.DataDirectory, options.OperatorKey),
          _ads(options),
          _surveys(_content, _backend.GetStorage(), options.OperatorKey, [this] { return _backend.ReadClock(); }),
          _workers(options.ThreadCount),
          _channel(_backend, _backend.GetEventWakeups(), std::chrono::seconds(options.ChannelHoldSeconds),
                   [this](std::function<void()> work) { boost::asio::post(_workers, std::move(work)); }) {
        // Last, because a request may arrive at once and Route uses the members set up above.
        _http.Start(std::bind_front(&Listener::Route, this));
    }

    // Once the listener has stopped, join waits for the work already posted, which still uses the
    // members; they are destroyed only after this body.
    ~Listener() {
        _http.Stop();
        _workers.join();
    }

    int GetPort() const { return _http.GetPort(); }
    size_t CountHeldPolls() const { return _channel.CountHeld(); }

private:
    // A poll skips the worker queue here, and the channel posts to the workers itself when it has
    // something to read. GetSession looks only at the headers, so moving the body out in the same
    // call does not disturb it.
    void Route(IncomingRequest request, Respond respond) {
        if (request.Path == ChannelPath && IsCall(request)) {
            _channel.Poll(GetSession(request), std::move(request.Body), std::move(respond), request.WhenGone);
            return;
        }
        // The job owns the request and the responder, since Route returns before it runs.
        boost::asio::post(
            _workers, [this, request = std::move(request), respond = std::move(respond)] { respond(Answer(request)); });
    }

    Reply Answer(const IncomingRequest& request) {
        const std::string& path = request.Path;
        // Must stay ahead of the general IsCall branch below, which is true for report paths as
        // well and would cut the backend prefix's length off them.
        if (IsCall(request) && path.starts_with(ReportStore::Prefix)) {
            return AnswerReport(path.substr(ReportStore::Prefix.size()), request.Body);
        }
        if (path.starts_with(Collector::Prefix) && path.size() <= MaxCallPathLength) {
            return _collector.Answer(request);
        }
        if (path.starts_with(AdServer::Prefix) && path.size() <= MaxCallPathLength) {
            return _ads.Answer(request);
        }
        if (path.starts_with(SurveyDesk::Prefix) && path.size() <= MaxCallPathLength) {
            return _surveys.Answer(request);
        }
        if (request.Method == "POST" && path.starts_with(LegacyServer::Prefix)) {
            return _legacy.Answer(std::string_view(path).substr(LegacyServer::Prefix.size()), request.Body);
        }
        if (IsCall(request)) {
            // For "/backend/a/b" the operation passed on is "a/b", a view into the request's path,
            // which outlives this call.
            return _backend.Answer(std::string_view(path).substr(BackendPrefix.size()), GetSession(request),
                                   request.Body);
        }
        if ((request.Method == "GET" || request.Method == "HEAD") && path.starts_with(ContentPrefix)) {
            return AnswerContent(path.substr(ContentPrefix.size()), request.GetHeader("if-none-match"));
        }
        if ((request.Method == "GET" || request.Method == "HEAD") && path.starts_with(FilesPrefix)) {
            return AnswerSharedFile(_backend.GetStorage(), std::string_view(path).substr(FilesPrefix.size()));
        }
        return Refusal(404, Reason::UnknownOperation, "Nothing is served here").ToReply();
    }

    /// A file of the folder, or else one that the event calendar makes; the config index lists the calendar's files.
    Reply AnswerContent(const std::string& path, std::string_view knownTags) {
        const std::optional<std::string> stored = _content.Read(path);
        if (stored) {
            // The calendar may replace the text of a stored file, but is asked to publish one only
            // where the folder has none, so a stored file wins over a published one of the same
            // path.
            if (std::optional<std::string> index = _calendar.ListInIndex(path, *stored, _backend.ReadClock())) {
                return ContentFolder::Tagged(std::move(*index), path, knownTags);
            }
        } else {
            if (std::optional<std::string> published = _calendar.Publish(path, _backend.ReadClock())) {
                return ContentFolder::Tagged(std::move(*published), path, knownTags);
            }
        }
        // Reached when the calendar made nothing for this path, whether or not the folder has the
        // file.
        return _content.Get(path, knownTags);
    }

    Reply AnswerReport(const std::string& record, const std::string& form) {
        try {
            return _reports.Answer(record, form);
        } catch (const Refusal& refusal) {
            // A refusal keeps its own status; other standard exceptions become a 500 that carries
            // their message.
            return refusal.ToReply();
        } catch (const std::exception& exception) {
            return Refusal(500, Reason::InternalError, exception.what()).ToReply();
        }
    }

    // Stopped first and destroyed last, since the answers under way hold its connections.
    HttpListener _http;
    ContentFolder _content;
    EventCalendar _calendar;
    // Members are built in the order declared here, so the backend must precede the legacy server,
    // the surveys and the channel, which take its storage or wake-ups in their constructors.
    Backend _backend;
    LegacyServer _legacy;
    ReportStore _reports;
    Collector _collector;
    AdServer _ads;
    SurveyDesk _surveys;
    boost::asio::thread_pool _workers;
    // Declared after the workers because it posts to them, and so destroyed before them.
    EventChannel _channel;
};

LocalServer::LocalServer(const ServerOptions& options) : _listener(std::make_unique<Listener>(options)) {
    const std::string& address = options.BindAddress;
    const std::string host = address.find(':') == std::string::npos ? address : "[" + address + "]";
    _url = "http://" + host + ":" + std::to_string(_listener->GetPort());
}

// Defined here, where Listener is complete, as the unique_ptr needs in order to delete it.
LocalServer::~LocalServer() = default;

size_t LocalServer::CountHeldPolls() const {
    return _listener->CountHeldPolls();
}

}  // namespace Server
