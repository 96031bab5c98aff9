/*
 * Turns one named call into a reply: the operation is looked up, the body parsed, and the session
 * check and the operation run inside one database transaction. Refusals and other exceptions
 * become replies in Answer, so Run may throw freely. Waiting readers are woken only after the
 * transaction has returned.
 */
#include "server/backend/backend.h"

#include <chrono>
#include <iostream>

#include "server/backend/operation.h"
#include "server/backend/sessions.h"
#include "server/services/store/store_key.h"

namespace Server {

namespace {

std::int64_t ReadSystemClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// The storage opens on the options already moved into _options, so that member must stay declared
// before _storage. The clock and the store key are filled in afterwards, only where the caller
// left them out.
Backend::Backend(ServerOptions options) : _options(std::move(options)), _storage(Storage::Open(_options)) {
    if (!_options.Clock) {
        _options.Clock = ReadSystemClock;
    }
    if (_options.StoreKey.empty()) {
        _options.StoreKey = LoadOrMakeStoreKey(_options.DataDirectory);
    }
}

Reply Backend::Answer(std::string_view operationName, std::string_view session, std::string_view body) {
    try {
        return Run(operationName, session, body);
    } catch (const Refusal& refusal) {
        return refusal.ToReply();
    } catch (const std::exception& error) {
        std::cerr << "The backend call " + std::string(operationName) + " failed: " + error.what() + "\n";
        return Refusal(500, Reason::InternalError, "The server could not complete the call").ToReply();
    }
}

Reply Backend::Run(std::string_view operationName, std::string_view session, std::string_view body) {
    const Operation& operation = Operation::Get(operationName);
    const std::optional<Json> arguments = Json::TryParse(body);
    if (!arguments || !arguments->IsObject()) {
        throw Refusal(400, Reason::BadRequest, "The body is not a JSON object");
    }
    Json answer = Json::Object({{"data", nullptr}, {"status", 200}});
    std::string profileId;
    std::vector<std::string> woken;
    _storage->Transact([&](Transaction& store) {
        // The transaction may run this block again, so each attempt starts with an empty list;
        // otherwise players from an abandoned attempt would be woken too.
        woken.clear();
        Call call{.Store = store,
                  .Options = _options,
                  .Arguments = *arguments,
                  .Now = _options.Clock(),
                  .Woken = woken,
                  .Session = session};
        if (operation.Caller == Access::Session) {
            call.ProfileId = CheckSession(call, session);
        }
        answer["data"] = operation.Run(call);
        profileId = call.ProfileId;
    });
    // A reader woken any earlier could look before the events are committed.
    if (!woken.empty()) {
        _storage->GetEventWakeups().Announce(woken);
    }
    return {.Body = answer.ToString(), .ProfileId = std::move(profileId)};
}

}  // namespace Server
