/*
 * Sends requests to their real addresses and hands the answers back at a fixed point of the frame.
 * `Http::Send` passes a request to the dispatcher, which resolves its alias, wraps it in an
 * exchange and gives the job to the transport. `HttpCall` is a handle on that shared exchange. In
 * the Network phase `Deliver` moves each finished result into its exchange and calls the
 * listeners. A pending exchange has a job; delivery and `Abort` both take it away.
 */
#include "engine/net/http.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/net/http_exchange.h"
#include "engine/net/http_transport.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"

namespace Engine {

namespace {

bool IsUnder(std::string_view url, std::string_view address) {
    return url.starts_with(address) && (url.size() == address.size() || url[address.size()] == '/');
}

/// Hands requests to the transport and their answers to the game.
class HttpDispatcher final : public Subsystem {
public:
    HttpDispatcher() { Runtime::On(FramePhase::Network).Add(this, &HttpDispatcher::Deliver); }

    HttpCall Send(HttpRequest request) {
        const HttpAlias route = Route(request.Url);
        const auto exchange = std::make_shared<HttpExchange>();
        // Keeps the address as asked for and puts the resolved one into the request, which must
        // happen before the request moves into the job.
        exchange->Url = std::exchange(request.Url, route.Target);
        exchange->IsLockstep = route.IsEmbedded && Runtime::Options().IsHeadless;
        exchange->Job = std::make_shared<HttpJob>(std::move(request));
        // With no target the job is finished on the spot, but its answer still waits for
        // `Deliver`, so the caller has time to add a listener.
        if (route.Target.empty()) {
            exchange->Job->Result = {.Outcome = HttpOutcome::ConnectionError, .Error = "Cannot connect to the host"};
            exchange->Job->IsFinished = true;
        } else if (!exchange->IsLockstep) {
            Transport.Start(exchange->Job);
        }
        _open.push_back(exchange);
        return HttpCall(exchange);
    }

    /// The alias that covers the address, with the rest of the address added to its target.
    HttpAlias Route(std::string_view url) const {
        // Each pair is copied, so extending the target below leaves the stored alias as it was.
        for (auto [address, alias] : Aliases) {
            if (IsUnder(url, address)) {
                alias.Target += alias.Target.empty() ? "" : url.substr(address.size());
                return alias;
            }
        }
        return {.Target = std::string(url)};
    }

    std::map<std::string, HttpAlias> Aliases;
    HttpTransport Transport;

private:
    void Deliver() {
        if (_open.empty()) {
            return;
        }
        // Waiting comes before the collection, so answers that arrive meanwhile are delivered in
        // this same frame.
        if (Runtime::Options().IsHeadless) {
            WaitForAnswers();
        }
        // Requests that the listeners send belong to the next frame.
        for (const auto& exchange : std::vector(_open)) {
            // A listener may abort another call of this batch, which takes its job away, hence the
            // null test. The result may be read only once `IsFinished` is true.
            if (exchange->Job && exchange->Job->IsFinished) {
                exchange->Response = std::move(std::exchange(exchange->Job, nullptr)->Result);
                exchange->Done.Invoke(exchange->Response);
                // Releases what the listeners captured; one that holds a copy of its own call
                // would otherwise keep the exchange alive.
                exchange->Done.Clear();
            }
        }
        // Drops delivered and aborted exchanges alike.
        std::erase_if(_open, [](const auto& exchange) { return !exchange->Job; });
    }

    /// Stepped time must not outrun the network, so a frame may last as long as it claims to.
    void WaitForAnswers() {
        // One deadline shared by the ordinary requests, so several slow ones do not add up to
        // several frame lengths.
        const auto frameEnd = HttpTransport::After(Time::UnscaledDelta());
        for (const auto& exchange : _open) {
            if (!exchange->Job || exchange->Job->IsFinished) {
                continue;
            }
            if (exchange->IsLockstep) {
                // Cleared so that a request which outlasts the patience is waited for like any
                // other in later frames and not started twice.
                exchange->IsLockstep = false;
                Transport.Start(exchange->Job);
                Transport.Wait(*exchange->Job, HttpTransport::After(LockstepPatienceSeconds));
            } else {
                Transport.Wait(*exchange->Job, frameEnd);
            }
        }
    }

    static constexpr double LockstepPatienceSeconds = 60;

    std::vector<std::shared_ptr<HttpExchange>> _open;
};

}  // namespace

HttpCall::HttpCall() : _exchange(std::make_shared<HttpExchange>()) {
    // Anything but `Pending` makes `IsDone` true, which keeps the methods below from reaching for
    // a job that is not there.
    _exchange->Response.Outcome = HttpOutcome::Aborted;
}

const HttpResponse& HttpCall::GetResponse() const {
    return _exchange->Response;
}

const std::string& HttpCall::GetUrl() const {
    return _exchange->Url;
}

float HttpCall::GetProgress() const {
    if (IsDone()) {
        return 1;
    }
    const std::int64_t expected = _exchange->Job->ExpectedBytes;
    // The expected size is 0 before the first bytes and negative when libcurl does not know it;
    // both give 0. With 256 of 1024 bytes the result is 0.25.
    return expected > 0 ? std::min(static_cast<float>(GetReceivedBytes()) / static_cast<float>(expected), 1.0f) : 0;
}

std::int64_t HttpCall::GetReceivedBytes() const {
    return IsDone() ? std::ssize(GetResponse().Body) : _exchange->Job->ReceivedBytes.load();
}

void HttpCall::Abort() {
    if (IsDone()) {
        return;
    }
    // Without its job the exchange is skipped and then dropped by `Deliver`. The flag tells the
    // transport to let go of the transfer, which holds its own reference to the job.
    std::exchange(_exchange->Job, nullptr)->IsCancelled = true;
    _exchange->Response = {.Outcome = HttpOutcome::Aborted, .Error = "Request aborted"};
    _exchange->Done.Clear();
}

Event<HttpResponse>& HttpCall::GetDoneEvent() {
    return _exchange->Done;
}

HttpCall Http::Send(HttpRequest request) {
    return Runtime::Get<HttpDispatcher>().Send(std::move(request));
}

HttpCall Http::Get(std::string url, double timeoutSeconds) {
    return Send({.Url = std::move(url), .TimeoutSeconds = timeoutSeconds});
}

void Http::SetAlias(std::string address, HttpAlias alias) {
    // Trailing slashes go, because `Route` appends a rest that begins with one. For an empty
    // target the search gives `npos`, and `npos + 1` is 0, so the erase is still valid.
    alias.Target.erase(alias.Target.find_last_not_of('/') + 1);
    Runtime::Get<HttpDispatcher>().Aliases[std::move(address)] = std::move(alias);
}

std::optional<std::string> Http::Resolve(std::string_view url) {
    std::string target = Runtime::Get<HttpDispatcher>().Route(url).Target;
    return target.empty() ? std::nullopt : std::optional(std::move(target));
}

void Http::SetConnectionsPerHost(int limit) {
    Runtime::Get<HttpDispatcher>().Transport.SetConnectionsPerHost(limit);
}

}  // namespace Engine
