#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/records/mail_description.h"
#include "core/prelude.h"
#include "engine/data/date_time.h"
#include "social/mail/inbox_message_gift.h"

namespace Game {

/// A letter of the player's inbox, kept in the save under "inbox": from the game's operators, or one that the game
/// adds itself, such as the gift for an update.
struct InboxMessage {
    /// Unique within the inbox.
    std::string MailID;
    bool IsUnread = true;
    /// The gifts have been collected.
    bool IsCoinsGetted = false;
    /// The minimum for the letters of the server.
    Engine::DateTime StartDate;
    Engine::DateTime EndDateTime;
    std::string Title;
    std::string Body;
    std::string Signature;
    std::vector<InboxMessageGift> Gifts;
    std::string Url;
    std::string UrlLabel;
    std::string RewardName;
    int RewardCount = 0;
    int Lifetime = 0;
    int Priority = 0;
    /// Opens without being asked.
    bool Autorun = false;
    MailProperties Properties;
    Engine::DateTime MessageSendTime;
    /// Run by the window once the letter is collected; only letters that the game adds itself have one, and it is not
    /// saved.
    std::function<void()> Callback;

    /// An unread entry of a server letter, whose fields it copies.
    static InboxMessage FromDescription(const MailDescription& mail);

    void Describe(Fields& fields);
};

}  // namespace Game
