/*
 * Takes a batch of events and answers for each one whether it was accepted, with a user id for the
 * session of each accepted event. ReadBatch refuses the batch as a whole when its shape, key or
 * ids are wrong; ValidationErrors judges events singly, so one unfit event does not cost the
 * others. The ids parsed in ReadBatch are what lets the later steps use them without checking
 * again.
 */
#include "server/collector/custom_service.h"

#include <set>

#include "engine/data/guid.h"
#include "engine/data/hash.h"

namespace Server {

using Engine::Json;

namespace {

constexpr char CustomService[] = "custom";
/// The game sends 30 at most.
constexpr size_t MaxEventsPerBatch = 100;

Json ReadBatch(const IncomingRequest& request) {
    const std::optional<Json> batch = Json::TryParse(request.Body);
    if (!batch || !batch->IsObject() || !(*batch)["Events"].IsArray()) {
        throw Refusal(400, Reason::BadRequest, "A batch is an object with its events");
    }
    if ((*batch)["AppId"].AsString().empty() || (*batch)["ApiKey"].AsString().empty()) {
        throw Refusal(401, Reason::AccessDenied, "A batch names its application and its key");
    }
    if ((*batch)["Events"].Size() > MaxEventsPerBatch) {
        throw Refusal(413, Reason::BadRequest, "Too many events in one batch");
    }
    // The answer is keyed by these two ids, so an event without them could not be answered for.
    for (const Json& event : (*batch)["Events"].Items()) {
        if (!Engine::Guid::TryParse(event["Id"].AsString()) || !Engine::Guid::TryParse(event["SessionId"].AsString())) {
            throw Refusal(400, Reason::BadRequest, "Every event has an id and a session");
        }
    }
    return *batch;
}

/// What makes an event unfit to keep; empty when it is fit.
Json ValidationErrors(const Json& event) {
    // Both checks run, so one event can come back with two errors.
    Json errors = Json::Array();
    const auto fail = [&](const char* property, const char* message, const char* code) {
        errors.Add(Json::Object({{"PropertyName", property}, {"ErrorMessage", message}, {"ErrorCode", code}}));
    };
    if (event["EventName"].AsString().empty()) {
        fail("EventName", "An event has a name", "NotEmptyValidator");
    }
    if (!event["EventProperties"].IsObject() || !event["UserProperties"].IsObject()) {
        fail("EventProperties", "The properties are objects of texts", "NotNullValidator");
    }
    return errors;
}

/// One user a device: the id that its events carry, or else one that follows from the session.
std::string UserIdFor(const Json& event) {
    if (const std::optional<Engine::Guid> known = Engine::Guid::TryParse(event["UserId"].AsString())) {
        return known->ToString();
    }
    // The 32 digits of an MD5 read as a GUID. The same session gives the same id each time, so
    // nothing has to be stored to answer alike again.
    const std::string digits = Engine::Md5("user:" + event["SessionId"].AsString());
    return Engine::Guid::TryParse(digits)->ToString();
}

Reply AnswerBatch(const IncomingRequest& request, Collector& collector) {
    const Json batch = ReadBatch(request);
    // Gathered once for the batch and added to below, so an event repeated within the batch is
    // noticed as well.
    std::set<std::string> kept;
    for (const Json& record : collector.Read(CustomService)) {
        kept.insert(record["Id"].AsString());
    }
    Json results = Json::Object();
    Json userIds = Json::Object();
    for (const Json& event : batch["Events"].Items()) {
        const std::string id = Engine::Guid::TryParse(event["Id"].AsString())->ToString();
        const Json errors = ValidationErrors(event);
        if (errors.Size() > 0) {
            results.Set(id, Json::Object({{"Success", false}, {"ValidationErrors", errors}}));
            continue;
        }
        // An upload whose answer was lost comes again; it is taken, and kept only the first time.
        if (kept.insert(id).second) {
            Json record = event;
            // The event is kept as sent, plus the batch's AppId. The ApiKey is left out, and so is
            // the user id worked out below.
            record.Set("AppId", batch["AppId"]);
            collector.Keep(CustomService, record);
        }
        userIds.Set(event["SessionId"].AsString(), UserIdFor(event));
        results.Set(id, Json::Object({{"Success", true}, {"ValidationErrors", Json::Array()}}));
    }
    return {.Body = Json::Object({{"UserIds", userIds}, {"Results", results}}).ToString()};
}

}  // namespace

void RegisterCustomService(Collector& collector) {
    collector.Register(CustomService, "EventReceiver/batch", &AnswerBatch);
}

}  // namespace Server
