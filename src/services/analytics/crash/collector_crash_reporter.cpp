/*
 * Keeps the notes in a map between reports and posts each report with all of them straight to the
 * address, without the outbox.
 */
#include "services/analytics/crash/collector_crash_reporter.h"

#include "engine/data/json.h"
#include "engine/net/http.h"

namespace Services {

using Engine::Json;

// A note without a value is still stored, so its key shows up in later reports.
void CollectorCrashReporter::SetMetadata(const std::string& key, const std::optional<std::string>& value) {
    _metadata.Set(key, value);
}

void CollectorCrashReporter::Report(const CrashReport& report) {
    if (_url.empty()) {
        return;
    }
    Json metadata = Json::Object();
    for (const auto& [key, value] : _metadata) {
        // The empty optional becomes a JSON null, which keeps it distinct from a note holding an
        // empty text.
        metadata.Set(key, value ? Json(*value) : Json());
    }
    const Json body = Json::Object({{"type", report.Type},
                                    {"condition", report.Condition},
                                    {"stacktrace", report.Stacktrace},
                                    {"hash", report.Hash},
                                    {"metadata", metadata}});
    // The answer is not waited for: a crash report must not keep anything else from going on.
    Engine::Http::Send(Engine::HttpRequest::PostJson(_url, body.ToString()));
}

}  // namespace Services
