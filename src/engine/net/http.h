#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/net/http_message.h"

namespace Engine {

struct HttpExchange;

/// A request on its way. Copies watch the same request, and dropping them does not stop it.
class HttpCall {
public:
    /// Watches nothing and counts as aborted.
    HttpCall();
    explicit HttpCall(std::shared_ptr<HttpExchange> exchange) : _exchange(std::move(exchange)) {}

    /// Turns true only at the start of a frame, or by `Abort`.
    bool IsDone() const { return GetResponse().Outcome != HttpOutcome::Pending; }
    /// It lives as long as any copy of this call.
    const HttpResponse& GetResponse() const;
    /// What `co_await` gives.
    HttpResponse GetResult() const { return GetResponse(); }
    /// The address as it was asked for, before any alias.
    const std::string& GetUrl() const;

    /// From 0 to 1; it stays 0 while the size of the answer is unknown.
    float GetProgress() const;
    std::int64_t GetReceivedBytes() const;

    /// Ends the request at once, with the outcome `Aborted`; its listeners are not called.
    void Abort();

    /// Calls the listener with the response, whatever its outcome. Add it before the call is done.
    template <class OwnerType, class Listener>
    HttpCall OnDone(OwnerType* owner, Listener listener) {
        GetDoneEvent().Add(owner, std::move(listener));
        return *this;
    }

private:
    Event<HttpResponse>& GetDoneEvent();

    std::shared_ptr<HttpExchange> _exchange;
};

/// Where the requests to a stable address really go.
struct HttpAlias {
    /// Such as "http://127.0.0.1:4711". Empty leads nowhere, so that every request is a connection error.
    std::string Target;
    /// The target runs inside this process. A headless run then makes its requests one at a time and has every answer
    /// by the next frame, so that the run repeats exactly.
    bool IsEmbedded = false;
};

/// Requests that run in the background and complete on the main thread, never inside the call that sends them.
///
///     Http::Get(url).OnDone(this, [this](const HttpResponse& response) { Show(response.Body); });
///     const HttpResponse response = co_await Http::Send({.Url = url, .TimeoutSeconds = 10});
///
/// Certificates are checked and redirects followed. Loopback addresses never go through a proxy. While a headless run
/// waits for a server outside the process, its frames slow down to real time.
namespace Http {

HttpCall Send(HttpRequest request);
HttpCall Get(std::string url, double timeoutSeconds = 0);

/// From now on, requests to `address` ("http://game.local") and everything under it go to the alias's target.
void SetAlias(std::string address, HttpAlias alias);
/// The address that a request would really go to; nothing when its alias leads nowhere.
std::optional<std::string> Resolve(std::string_view url);

/// Further requests to one host queue up.
void SetConnectionsPerHost(int limit);

}  // namespace Http

}  // namespace Engine
