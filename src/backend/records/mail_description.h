#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/data/date_time.h"
#include "social/mail/inbox_message_gift.h"

namespace Game {

/// Whom a server mail is for; the mail manager decides.
struct MailProperties {
    std::string start_version;
    std::string version;
    int level_progress = 0;
    std::string user_id;
    std::string user_team;
    std::string country;
    std::string language;

    void Describe(Fields& fields);
};

/// A mail that the game's makers sent to players.
struct MailDescription {
    std::string mail_id;
    std::string title;
    std::string body;
    std::string signature;
    std::vector<InboxMessageGift> gifts;
    std::string url;
    std::string urlLabel;
    /// The older form of a single gift, used only without `gifts`.
    std::string reward_name;
    int reward_count = 0;
    int lifetime = 0;
    int priority = 0;
    bool autorun = false;
    MailProperties properties;
    Engine::DateTime message_send_time;

    /// Under the fields' own names, as the older server writes a mail.
    void Describe(Fields& fields);
};

}  // namespace Game
