#include "server/collector/crash_service.h"

#include <algorithm>

namespace Server {

using Engine::Json;

namespace {

constexpr char CrashServiceName[] = "crash";
/// A condition or a stack trace longer than this is cut, so that one report cannot fill the disk.
constexpr size_t MaxTextLength = 16 * 1024;

bool IsHash(const std::string& text) {
    return text.size() == 32 && std::ranges::all_of(text, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'A' && digit <= 'F');
           });
}

Json ReadReport(const IncomingRequest& request) {
    const std::optional<Json> report = Json::TryParse(request.Body);
    if (!report || !report->IsObject()) {
        throw Refusal(400, Reason::BadRequest, "A report is an object");
    }
    const std::string& type = (*report)["type"].AsString();
    if ((type != "exception" && type != "assert") || !IsHash((*report)["hash"].AsString()) ||
        (*report)["condition"].AsString().empty() || !(*report)["stacktrace"].IsString()) {
        throw Refusal(400, Reason::BadRequest, "A report has its type, its condition, its stack trace and its hash");
    }
    return Json::Object({{"type", type},
                         {"condition", (*report)["condition"].AsString().substr(0, MaxTextLength)},
                         {"stacktrace", (*report)["stacktrace"].AsString().substr(0, MaxTextLength)},
                         {"hash", (*report)["hash"]}});
}

Reply AnswerReport(const IncomingRequest& request, Collector& collector) {
    const Json report = ReadReport(request);
    const std::vector<Json> kept = collector.Read(CrashServiceName);
    const bool isKnown = std::ranges::any_of(kept, [&](const Json& old) { return old["hash"] == report["hash"]; });
    if (!isKnown) {
        collector.Keep(CrashServiceName, report);
    }
    return {.Body = Json::Object({{"kept", !isKnown}}).ToString()};
}

}  // namespace

void RegisterCrashService(Collector& collector) {
    collector.Register(CrashServiceName, "reports", &AnswerReport);
}

}  // namespace Server
