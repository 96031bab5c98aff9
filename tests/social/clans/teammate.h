/*
 * Plays a second player against a LocalBackend, so that a test can act from the other side of a
 * team. The constructor logs in anonymously and keeps the session, which Post then sends with each
 * later call; Script wraps Post for server scripts, and the team calls are built on Script. Chat
 * goes through the real-time channel instead: a cursor taken at log-in and moved by ChatEvents
 * marks how far that channel has been read. The object holds a reference to the backend, so the
 * backend must outlive it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "backend/records/private_message_description.h"
#include "engine/data/json.h"
#include "engine/runtime/time.h"
#include "tests/backend/local_backend.h"

namespace Testing {

/// The other player: a client of its own on the same server, which reads its real-time channel as it goes.
class Teammate {
public:
    // The anonymous id is the installation letter repeated 32 times, so two teammates in one test
    // need different letters to present different ids.
    explicit Teammate(const Testing::LocalBackend& backend, char installation = 'z') : _backend(backend) {
        const Engine::Json logIn =
            _backend.Post("authentication/anonymous", "",
                          Engine::Json::Object({{"anonymousId", std::string(32, installation)}, {"mayCreate", true}}));
        Session = logIn["sessionId"].AsString();
        Id = logIn["profileId"].AsString();
        // This poll passes no "after" and keeps just the cursor, so ChatEvents starts from here.
        // It has to follow the assignment of Session, which Post sends.
        _cursor = Post("realtime/poll", Engine::Json::Object())["cursor"].AsInt64();
    }

    Engine::Json Post(const std::string& operation, const Engine::Json& arguments) const {
        return _backend.Post(operation, Session, arguments);
    }

    // Strips the outer "response"; what remains is the script's own answer, from which callers
    // such as Found and Team still pick "data".
    Engine::Json Script(const std::string& name, const Engine::Json& data) const {
        return Post("script/run", Engine::Json::Object({{"scriptName", name}, {"scriptData", data}}))["response"];
    }

    // The default is evaluated anew at each call, so lastActive is the current time unless a test
    // passes an older one to make a member look idle.
    static Engine::Json Attributes(std::int64_t lastActive = Engine::Time::UnixMilliseconds()) {
        return Engine::Json::Object({{"name", "Bea"},
                                     {"lastLevel", 20},
                                     {"medalCount", 0},
                                     {"helpCount", 0},
                                     {"lastActive", lastActive},
                                     {"avatarUrl", ""}});
    }

    /// Answers the new team's id.
    std::string Found(const std::string& name, bool isOpen, const Engine::Json& attributes = Attributes()) const {
        const Engine::Json summary = Engine::Json::Object(
            {{"language", "en"}, {"country", ""}, {"city", ""}, {"minLevel", 0}, {"description", ""}});
        return Script("team/team_create", Engine::Json::Object({{"name", name},
                                                                {"isOpenGroup", isOpen},
                                                                {"summaryData", summary},
                                                                {"ownerAttributes", attributes}}))["data"]["groupId"]
            .AsString();
    }

    // Joining takes two calls: the script names this player as the one joining, and a private
    // message with an empty text then tells the owner about it.
    void AskToJoin(const std::string& teamId, const std::string& ownerId) const {
        Script("team/team_join",
               Engine::Json::Object({{"groupId", teamId}, {"profileId", Id}, {"jsonAttributes", Attributes()}}));
        Message(ownerId, Game::EPrivateMessageType::TeamJoinRequest, "joinRequest", "");
    }

    void Message(const std::string& to, Game::EPrivateMessageType type, const std::string& subject,
                 const std::string& text) const {
        // The type travels as the enum's number, so the numbering of EPrivateMessageType is part
        // of what the receiver reads.
        const Engine::Json content =
            Engine::Json::Object({{"type", static_cast<int>(type)}, {"subject", subject}, {"text", text}});
        Post("messaging/send",
             Engine::Json::Object({{"toProfileIds", Engine::Json::Array({to})}, {"contentJson", content}}));
    }

    /// Answers the message's id.
    std::string Chat(const std::string& teamId, const Engine::Json& rich, const std::string& text = "") const {
        const Engine::Json content = Engine::Json::Object({{"rich", rich}, {"text", text}});
        // A team's channel is its id behind "gr:", so team "t1" is posted to "gr:t1".
        return Post("chat/post",
                    Engine::Json::Object(
                        {{"channelId", "gr:" + teamId}, {"content", content}, {"recordInHistory", true}}))["msgId"]
            .AsString();
    }

    /// The chat events since the last look.
    std::vector<Engine::Json> ChatEvents() {
        const Engine::Json found = Post("realtime/poll", Engine::Json::Object({{"after", _cursor}}));
        // The cursor moves past everything in the answer, so events of other services, filtered
        // out below, are not seen by a later call either.
        _cursor = found["cursor"].AsInt64();
        std::vector<Engine::Json> events;
        for (const Engine::Json& event : found["events"].Items()) {
            if (event["service"].AsString() == "chat") {
                events.push_back(event);
            }
        }
        return events;
    }

    Engine::Json Team(const std::string& teamId) const {
        return Script("team/team_get_mine", Engine::Json::Object({{"groupId", teamId}}))["data"];
    }

    std::string Session;
    std::string Id;

private:
    // Held by reference and used by each call, not just by the constructor.
    const Testing::LocalBackend& _backend;
    std::int64_t _cursor = 0;
};

}  // namespace Testing
