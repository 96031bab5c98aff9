/*
 * Describes a message between players as a read-only interface and the one class that implements
 * it. Unlike the team chat, which has a class for each kind, all kinds share this class and differ
 * by the value of `GetMessageType`.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/data/date_time.h"

namespace Game {

enum class EPrivateMessageType { SimpleMessage, TeamJoinRequest, TeamJoinResponse };

/// A message from one player to another.
class IPrivateMessageDescription {
public:
    virtual ~IPrivateMessageDescription() = default;

    // The texts come back as references into the message, so a caller must hold its
    // `PrivateMessagePtr` for as long as it uses them, or copy the string.
    virtual const std::string& GetMessageBox() const = 0;
    virtual const std::string& GetMessageId() const = 0;
    virtual const std::string& GetFromUserId() const = 0;
    virtual const std::string& GetFromUserName() const = 0;
    virtual EPrivateMessageType GetMessageType() const = 0;
    virtual const std::string& GetSubject() const = 0;
    virtual const std::string& GetText() const = 0;
    virtual Engine::DateTime GetCreatedAt() const = 0;
};

using PrivateMessagePtr = std::shared_ptr<IPrivateMessageDescription>;

class PrivateMessageDescription final : public IPrivateMessageDescription {
public:
    // Four strings stand in a row before the type and two after it, so a swapped pair compiles
    // unnoticed; keep to the order box, message id, sender's id, sender's name, then subject and
    // text. Each is taken by value and moved into its field.
    PrivateMessageDescription(std::string messageBox, std::string messageId, std::string fromUserId,
                              std::string fromUserName, EPrivateMessageType type, std::string subject, std::string text,
                              Engine::DateTime createdAt)
        : message_box(std::move(messageBox)),
          message_id(std::move(messageId)),
          from_user_id(std::move(fromUserId)),
          from_user_name(std::move(fromUserName)),
          type(type),
          subject(std::move(subject)),
          text(std::move(text)),
          created_at(createdAt) {}

    const std::string& GetMessageBox() const override { return message_box; }
    const std::string& GetMessageId() const override { return message_id; }
    const std::string& GetFromUserId() const override { return from_user_id; }
    const std::string& GetFromUserName() const override { return from_user_name; }
    EPrivateMessageType GetMessageType() const override { return type; }
    const std::string& GetSubject() const override { return subject; }
    const std::string& GetText() const override { return text; }
    Engine::DateTime GetCreatedAt() const override { return created_at; }

    // The fields are public and not const: a change made through this class shows at once to
    // everyone who shares the message through the interface.
    std::string message_box;
    std::string message_id;
    std::string from_user_id;
    std::string from_user_name;
    EPrivateMessageType type;
    std::string subject;
    std::string text;
    Engine::DateTime created_at;
};

}  // namespace Game
