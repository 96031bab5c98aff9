/*
 * Checks a whole request before keeping any of it, then stores each event as a record of its own.
 * One unfit event refuses the request, so a refusal leaves nothing behind. The count in the answer
 * is therefore the size of the list sent.
 */
#include "server/collector/amplitude_service.h"

namespace Server {

using Engine::Json;

namespace {

constexpr char AmplitudeServiceName[] = "amplitude";
constexpr size_t MaxEventsPerRequest = 100;

Json ReadEvents(const IncomingRequest& request) {
    const std::optional<Json> body = Json::TryParse(request.Body);
    if (!body || !body->IsObject() || !(*body)["events"].IsArray() || (*body)["events"].Size() == 0) {
        throw Refusal(400, Reason::BadRequest, "A request is an object with its events");
    }
    if ((*body)["api_key"].AsString().empty()) {
        throw Refusal(401, Reason::AccessDenied, "A request carries its key");
    }
    // A list of 100 passes and one of 101 is refused, before its events are looked at one by one.
    if ((*body)["events"].Size() > MaxEventsPerRequest) {
        throw Refusal(413, Reason::BadRequest, "Too many events in one request");
    }
    for (const Json& event : (*body)["events"].Items()) {
        const bool hasUser = !event["user_id"].AsString().empty() || !event["device_id"].AsString().empty();
        if (!event.IsObject() || event["event_type"].AsString().empty() || !hasUser) {
            throw Refusal(400, Reason::BadRequest, "Every event has a type and a user or a device");
        }
    }
    // Only the list goes on, which is how the key stays out of the records.
    return (*body)["events"];
}

Reply AnswerHttpApi(const IncomingRequest& request, Collector& collector) {
    const Json events = ReadEvents(request);
    for (const Json& event : events.Items()) {
        collector.Keep(AmplitudeServiceName, event);
    }
    return {.Body = Json::Object({{"code", 200}, {"events_ingested", events.Size()}}).ToString()};
}

}  // namespace

void RegisterAmplitudeService(Collector& collector) {
    collector.Register(AmplitudeServiceName, "2/httpapi", &AnswerHttpApi);
}

}  // namespace Server
