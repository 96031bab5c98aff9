#include "core/web/web_request_manager.h"

#include "core/web/engine_web_request_manager.h"

namespace Tvn {

WebRequestManager::WebRequestManager(Engine::Owner& host, WebLogFormat logFormat, WebLogException logException)
    : _implementation(std::make_unique<EngineWebRequestManager>(host, std::move(logFormat), std::move(logException))) {}

WebRequest WebRequestManager::Get(const std::string& url, WebResponseHandler responseHandler,
                                  const WebRequestInit& init) {
    return _implementation->Send(url, HttpMethod::Get, std::move(responseHandler), init);
}

WebRequest WebRequestManager::Post(const std::string& url, WebResponseHandler responseHandler,
                                   const WebRequestInit& init) {
    return _implementation->Send(url, HttpMethod::Post, std::move(responseHandler), init);
}

WebRequest WebRequestManager::Put(const std::string& url, WebResponseHandler responseHandler,
                                  const WebRequestInit& init) {
    return _implementation->Send(url, HttpMethod::Put, std::move(responseHandler), init);
}

}  // namespace Tvn
