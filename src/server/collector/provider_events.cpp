/*
 * Takes batches of event records for four provider names, stores each record id once per service,
 * and tells a device whether its launch is the first. Both routes check the request body before
 * they write, and a bad one leaves by a thrown Refusal. They then hold one shared mutex while they
 * read the collector's records and keep new ones. Installs noted by the conversion route lie among
 * the "appsflyer" events, so those ids share one space.
 */
#include "server/collector/provider_events.h"

#include <mutex>
#include <set>

#include "server/collector/collector.h"

namespace Server {

namespace {

using Engine::Json;

constexpr const char* Services[] = {"appsflyer", "firebase", "adjust", "facebook"};
constexpr size_t MaxBatchBytes = 1 << 20;
// The refusal text in RequireRecords spells out this number, so the two have to change together.
constexpr size_t MaxBatchRecords = 200;
constexpr size_t MaxIdBytes = 128;

/// Installs are kept beside the events, so that the service knows a device that it has seen.
constexpr const char* InstallKind = "install";

Json ReadBody(const IncomingRequest& request) {
    if (request.Body.size() > MaxBatchBytes) {
        throw Refusal(413, Reason::BadRequest, "A batch is at most a megabyte");
    }
    std::optional<Json> body = Json::TryParse(request.Body);
    if (!body || !body->IsObject()) {
        throw Refusal(400, Reason::BadRequest, "A request is a JSON object");
    }
    return std::move(*body);
}

// The limit counts bytes, not characters. The result refers into `object`, which therefore has to
// outlive it.
const std::string& RequireShortText(const Json& object, const char* field) {
    const Json& value = object[field];
    if (!value.IsString() || value.AsString().empty() || value.AsString().size() > MaxIdBytes) {
        throw Refusal(400, Reason::BadRequest, std::string("\"") + field + "\" must be a short text");
    }
    return value.AsString();
}

const std::vector<Json>& RequireRecords(const Json& body) {
    const Json& events = body["events"];
    if (!events.IsArray() || events.Items().empty() || events.Items().size() > MaxBatchRecords) {
        throw Refusal(400, Reason::BadRequest, "\"events\" must hold from 1 to 200 records");
    }
    for (const Json& record : events.Items()) {
        if (!record.IsObject()) {
            throw Refusal(400, Reason::BadRequest, "Every record is a JSON object");
        }
        RequireShortText(record, "id");
        RequireShortText(record, "kind");
    }
    return events.Items();
}

/// One request at a time, so that two copies of one batch cannot both find its records new.
std::mutex& Keeping() {
    static std::mutex keeping;
    return keeping;
}

std::set<std::string> KeptIds(const Collector& collector, const std::string& service) {
    std::set<std::string> ids;
    for (const Json& record : collector.Read(service)) {
        ids.insert(record["id"].AsString());
    }
    return ids;
}

Reply TakeEvents(const std::string& service, const IncomingRequest& request, Collector& collector) {
    const Json body = ReadBody(request);
    // These are references into `body`, so `body` has to stay a named local until the loop is
    // done.
    const std::vector<Json>& records = RequireRecords(body);
    const std::lock_guard lock(Keeping());
    std::set<std::string> kept = KeptIds(collector, service);
    int keptCount = 0;
    int repeatedCount = 0;
    for (const Json& record : records) {
        // The insert is both the test and the note, so a repeat within one batch is caught too:
        // ids a, b, a with none kept before give "kept" 2 and "repeated" 1.
        if (!kept.insert(record["id"].AsString()).second) {
            ++repeatedCount;
            continue;
        }
        Json tagged = record;
        tagged.Set("provider", service);
        collector.Keep(service, tagged);
        ++keptCount;
    }
    return {.Body = Json::Object({{"kept", keptCount}, {"repeated", repeatedCount}}).ToString()};
}

Reply AnswerConversion(const IncomingRequest& request, Collector& collector) {
    // Copied into a string of its own, because the parsed body is a temporary that is gone after
    // this statement.
    const std::string device = RequireShortText(ReadBody(request), "device");
    const std::lock_guard lock(Keeping());
    bool isFirstLaunch = true;
    for (const Json& record : collector.Read("appsflyer")) {
        if (record["kind"].AsString() == InstallKind && record["device"].AsString() == device) {
            isFirstLaunch = false;
        }
    }
    // Keeping the install is what turns the next answer around: the first call for "d1" stores
    // "install.d1" and answers true, the second finds that record and answers false.
    if (isFirstLaunch) {
        collector.Keep(
            "appsflyer",
            Json::Object(
                {{"id", "install." + device}, {"kind", InstallKind}, {"device", device}, {"provider", "appsflyer"}}));
    }
    // Nothing here brings players from a campaign, so every install is organic.
    return {.Body = Json::Object({{"af_status", "Organic"}, {"is_first_launch", isFirstLaunch}}).ToString()};
}

}  // namespace

void RegisterProviderEvents(Collector& collector) {
    for (const char* service : Services) {
        // Capturing the bare pointer is enough, since it points at a string literal that lives as
        // long as the program.
        collector.Register(service, "events", [service](const IncomingRequest& request, Collector& collector) {
            return TakeEvents(service, request, collector);
        });
    }
    collector.Register("appsflyer", "conversion", &AnswerConversion);
}

}  // namespace Server
