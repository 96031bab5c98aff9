#include "server/realtime/event_channel.h"

#include "engine/data/json.h"
#include "server/backend/backend.h"
#include "server/realtime/event_wakeups.h"

namespace Server {

namespace {

using Engine::Json;

constexpr std::string_view PollOperation = "realtime/poll";

}  // namespace

struct EventChannel::Waiting {
    std::string Session;
    std::string Body;
    Answer Respond;
    HeldPolls::Clock::time_point End;
    /// A poll without a cursor only learns where the channel stands.
    bool MayHold = false;
    /// What the end of the hold answers.
    std::string EmptyAnswer;
};

EventChannel::EventChannel(Backend& backend, EventWakeups& wakeups, std::chrono::seconds hold, Post post)
    : _backend(backend), _hold(hold), _post(std::move(post)) {
    wakeups.Listen([held = std::weak_ptr(_held)](std::string_view profileId) {
        if (const auto alive = held.lock()) {
            alive->Wake(profileId);
        }
    });
}

void EventChannel::Poll(std::string session, std::string body, Answer answer) {
    const std::optional<Json> arguments = Json::TryParse(body);
    auto poll = std::make_shared<Waiting>(
        Waiting{.Session = std::move(session),
                .Body = std::move(body),
                .Respond = std::move(answer),
                .End = HeldPolls::Clock::now() + _hold,
                .MayHold = _hold.count() > 0 && arguments && (*arguments)["after"].IsInteger()});
    _post([this, poll] { Read(poll); });
}

void EventChannel::Read(const std::shared_ptr<Waiting>& poll) {
    const auto read = [&] {
        Reply reply = _backend.Answer(PollOperation, poll->Session, poll->Body);
        Json answer = reply.Status == 200 ? Json::Parse(reply.Body) : Json();
        if (answer.IsObject()) {
            answer["data"]["waitSeconds"] = _hold.count();
            reply.Body = answer.ToString();
        }
        const bool isEmpty = answer.IsObject() && answer["data"]["events"].Size() == 0;
        return std::pair(std::move(reply), isEmpty);
    };
    auto [reply, isEmpty] = read();
    if (!isEmpty || !poll->MayHold || HeldPolls::Clock::now() >= poll->End) {
        poll->Respond(std::move(reply));
        return;
    }
    poll->EmptyAnswer = reply.Body;
    const HeldPolls::Ticket ticket = _held->Hold(reply.ProfileId, poll->End, [this, poll](bool isWoken) {
        if (isWoken) {
            _post([this, poll] { Read(poll); });
        } else {
            poll->Respond({.Body = poll->EmptyAnswer});
        }
    });
    // An event stored between the first read and the hold had its wake-up before anyone listened.
    auto [again, isStillEmpty] = read();
    if (!isStillEmpty && _held->Cancel(ticket)) {
        poll->Respond(std::move(again));
    }
}

}  // namespace Server
