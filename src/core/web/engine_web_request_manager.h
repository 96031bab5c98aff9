#pragma once

#include "core/web/web_request_manager.h"

namespace Engine {
class Routine;
struct HttpRequest;
}  // namespace Engine

namespace Tvn {

/// Sends through the engine's transport and waits for the answer in a routine on the host.
class EngineWebRequestManager final : public IWebRequestManagerImpl {
public:
    EngineWebRequestManager(Engine::Owner& host, WebLogFormat logFormat, WebLogException logException);

    WebRequest Send(const std::string& url, HttpMethod method, WebResponseHandler responseHandler,
                    const WebRequestInit& init) override;

private:
    Engine::HttpRequest MakeRequest(const std::string& url, HttpMethod method, const WebRequestSettings& settings);
    void SetHeaders(Engine::HttpRequest& request, const WebRequestSettings& settings);
    void ReportRefusedHeader(std::string_view name, std::string_view value, const std::exception& exception);
    static Engine::Routine Await(Engine::HttpCall call, WebResponseHandler responseHandler,
                                 WebLogException logException);

    Engine::Owner& _host;
    WebLogFormat _logFormat;
    WebLogException _logException;
};

}  // namespace Tvn
