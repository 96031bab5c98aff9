#include "services/analytics/crash/crash_report_client.h"

#include "engine/data/json.h"
#include "engine/net/http.h"

namespace Services {

void CrashReportClient::Send(const CrashReport& report) {
    if (_url.empty()) {
        return;
    }
    const Engine::Json body = Engine::Json::Object({{"type", report.Type},
                                                    {"condition", report.Condition},
                                                    {"stacktrace", report.Stacktrace},
                                                    {"hash", report.Hash}});
    // The answer is not waited for: a crash report must not keep anything else from going on.
    Engine::Http::Send(Engine::HttpRequest::PostJson(_url, body.ToString()));
}

}  // namespace Services
