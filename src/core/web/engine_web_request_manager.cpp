#include "core/web/engine_web_request_manager.h"

#include <cmath>
#include <stdexcept>

#include "core/utils/certificate_validators.h"
#include "engine/async/routine.h"
#include "engine/base/owner.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "engine/data/strings.h"

namespace Tvn {

using Engine::HttpCall;
using Engine::HttpRequest;
using Engine::HttpVerb;

namespace {

// Credentials must not reach the log; header names are the same in any case.
std::string_view Loggable(std::string_view name, std::string_view value) {
    return Engine::EqualsIgnoreCase(name, "Authorization") ? "***" : value;
}

}  // namespace

EngineWebRequestManager::EngineWebRequestManager(Engine::Owner& host, WebLogFormat logFormat,
                                                 WebLogException logException)
    : _host(host), _logFormat(std::move(logFormat)), _logException(std::move(logException)) {}

WebRequest EngineWebRequestManager::Send(const std::string& url, HttpMethod method, WebResponseHandler responseHandler,
                                         const WebRequestInit& init) {
    const WebRequestSettings settings = init ? init(WebRequestSettings()) : WebRequestSettings();
    const HttpCall call = Engine::Http::Send(MakeRequest(url, method, settings));
    _host.StartRoutine(Await(call, std::move(responseHandler), _logException));
    return WebRequest{call};
}

HttpRequest EngineWebRequestManager::MakeRequest(const std::string& url, HttpMethod method,
                                                 const WebRequestSettings& settings) {
    HttpRequest request{.Url = url};
    switch (method) {
        case HttpMethod::Get:
            request.Verb = HttpVerb::Get;
            break;
        case HttpMethod::Post:
            request = HttpRequest::PostForm(url, {});
            break;
        case HttpMethod::Put:
            request.Verb = HttpVerb::Put;
            break;
        default:
            throw std::invalid_argument("Unknown method: " + Engine::EnumName(method));
    }
    SetHeaders(request, settings);
    if (settings.Body) {
        // The transport sends a body at once, without waiting for the server's leave to continue.
        request.Body = *settings.Body;
    }
    if (settings.Timeout) {
        request.TimeoutSeconds = std::floor(settings.Timeout->TotalSeconds());
    }
    if (settings.AnySslPublicKey) {
        AnyCertificateValidator().ApplyTo(request);
    } else if (!settings.CustomSslPublicKey.empty()) {
        CustomCertificateValidator(settings.CustomSslPublicKey).ApplyTo(request);
    }
    return request;
}

void EngineWebRequestManager::SetHeaders(HttpRequest& request, const WebRequestSettings& settings) {
    for (const auto& [name, value] : settings.GetHeaders()) {
        if (name == "Content-Length") {
            continue;  // the transport counts the body itself
        }
        try {
            request.Headers.Set(name, value);
        } catch (const std::exception& exception) {
            ReportRefusedHeader(name, value, exception);
        }
    }
}

void EngineWebRequestManager::ReportRefusedHeader(std::string_view name, std::string_view value,
                                                  const std::exception& exception) {
    if (_logFormat) {
        _logFormat(LogType::Error, Engine::Format("Failed to set header: '{0}' => '{1}'", name, Loggable(name, value)));
    }
    if (_logException) {
        _logException(exception);
    }
}

Engine::Routine EngineWebRequestManager::Await(HttpCall call, WebResponseHandler responseHandler,
                                               WebLogException logException) {
    co_await call;
    try {
        if (responseHandler) {
            responseHandler(WebResponse{call});
        }
    } catch (const std::exception& exception) {
        if (logException) {
            logException(exception);
        }
    }
}

}  // namespace Tvn
