#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/logging/log_tag.h"
#include "core/web/web_request.h"
#include "core/web/web_request_settings.h"
#include "core/web/web_response.h"

namespace Engine {
class Owner;
}

namespace Tvn {

enum class HttpMethod { Get, Post, Put };

using WebResponseHandler = std::function<void(const WebResponse&)>;
/// Receives default settings and returns those to use.
using WebRequestInit = std::function<WebRequestSettings(WebRequestSettings)>;
using WebLogFormat = std::function<void(LogType type, std::string_view message)>;
using WebLogException = std::function<void(const std::exception& exception)>;

/// What carries the requests of `WebRequestManager`.
class IWebRequestManagerImpl {
public:
    virtual ~IWebRequestManagerImpl() = default;

    virtual WebRequest Send(const std::string& url, HttpMethod method, WebResponseHandler responseHandler,
                            const WebRequestInit& init) = 0;
};

/// One request a call, without retries or a queue; the handler hears of every outcome once, on the main thread.
///
///     _web.Post(url, [this](const WebResponse& response) { OnSent(response); },
///               [&](WebRequestSettings settings) { return settings.SetJsonBody(payload); });
class WebRequestManager {
public:
    /// The host carries the routines that wait for the answers; its end drops the handlers of the requests in flight.
    WebRequestManager(Engine::Owner& host, WebLogFormat logFormat, WebLogException logException);

    WebRequest Get(const std::string& url, WebResponseHandler responseHandler, const WebRequestInit& init = {});
    WebRequest Post(const std::string& url, WebResponseHandler responseHandler, const WebRequestInit& init = {});
    WebRequest Put(const std::string& url, WebResponseHandler responseHandler, const WebRequestInit& init = {});

    IWebRequestManagerImpl& GetImplementation() { return *_implementation; }

private:
    std::unique_ptr<IWebRequestManagerImpl> _implementation;
};

}  // namespace Tvn
