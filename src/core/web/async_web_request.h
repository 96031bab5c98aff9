#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/promise.h"
#include "engine/base/owner.h"

namespace Engine {
class Routine;
class Texture;
struct HttpResponse;
}  // namespace Engine

namespace Game {

/// A finished GET with the entity tag of what it brought.
struct WebResponse {
    std::string Data;
    /// Empty when the server sent none.
    std::string ETag;
};

/// The fields of a form; a field without a value is sent with an empty one, after a warning.
using WebFormFields = std::vector<std::pair<std::string, std::optional<std::string>>>;

/// The game's own HTTP requests, each a routine on a host that settles a promise. Host them on the lasting
/// `AsyncManager`: when a host ends, its promises stay pending.
///
///     AsyncWebRequest::Download(*_asyncManager, url, 10)
///         .Then(this, &Probe::OnOnline)
///         .Catch([this](const AsyncWebRequest::NetworkErrorException&) { OnOffline(); });
///
/// Certificates are validated in the standard way, time-outs are whole seconds with 0 for none, and retry pauses are
/// real seconds.
class AsyncWebRequest {
public:
    /// An HTTP error status, an unexpected status, or an answer that could not be read.
    class NotFoundException : public std::exception {
    public:
        explicit NotFoundException(int status = 0) : Status(status) {}

        const char* what() const noexcept override { return "Not found"; }

        /// The HTTP status of an error status; 0 otherwise.
        int Status;
    };

    /// No whole answer: the server was unreachable, refused, too slow or had a bad certificate.
    class NetworkErrorException : public std::exception {
    public:
        const char* what() const noexcept override { return "Network error"; }
    };

    static Engine::Promise<std::string> Download(Engine::Owner& host, std::string url, int timeout = 0);
    /// `Download` with a time-out of 10 seconds.
    static Engine::Promise<std::string> DownloadUsingHost(Engine::Owner& host, std::string url);
    static Engine::Promise<std::shared_ptr<Engine::Texture>> DownloadImage(Engine::Owner& host, std::string url,
                                                                           int timeout = 0);
    /// True when the server answers that the file of that entity tag is still current.
    static Engine::Promise<bool> GetETagIfNoneMatch(Engine::Owner& host, std::string url, std::string etag,
                                                    int timeout = 0);
    /// Tries again after each connection failure, so it stays pending while the device is offline.
    static Engine::Promise<WebResponse> DownloadWithFullResponse(Engine::Owner& host, std::string url,
                                                                 double retryTimeout = 10);
    /// A URL-encoded form. With the field "format" set to "gzip" a compressed answer is unpacked.
    static Engine::Promise<std::string> DownloadPost(Engine::Owner& host, std::string url, WebFormFields formFields,
                                                     int timeout = 0);
    static Engine::Promise<std::string> DownloadUntilSuccess(Engine::Owner& host, std::string url,
                                                             double retryTimeout = 10);

private:
    static Engine::Routine RunDownload(Engine::Promise<std::string> promise, std::string url, int timeout);
    static Engine::Routine RunDownloadImage(Engine::Promise<std::shared_ptr<Engine::Texture>> promise, std::string url,
                                            int timeout);
    static Engine::Routine RunGetETagIfNoneMatch(Engine::Promise<bool> promise, std::string url, std::string etag,
                                                 int timeout);
    static Engine::Routine RunDownloadWithFullResponse(Engine::Promise<WebResponse> promise, std::string url,
                                                       double retryTimeout);
    static Engine::Routine RunDownloadPost(Engine::Promise<std::string> promise, std::string url,
                                           WebFormFields formFields, int timeout);
    static Engine::Routine RunDownloadUntilSuccess(Engine::Promise<std::string> promise, std::string url,
                                                   double retryTimeout);

    /// Settles a GET's promise on a failure, and tells whether it did.
    static bool RejectFailure(const Engine::PromiseBase& promise, const Engine::HttpResponse& response);
    static std::string ReadPostAnswer(const WebFormFields& formFields, const std::string& body);
};

}  // namespace Game
