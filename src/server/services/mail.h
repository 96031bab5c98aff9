#pragma once

#include <string>

#include "server/backend/call.h"

namespace Server {

/// Who may read a mail: everyone whose team, country and language match its properties (an empty one matches all),
/// or one player alone.
struct MailAddress {
    /// Empty for every player.
    std::string ProfileId;
    /// Empty for a mail of the game's operators.
    std::string SenderId;
};

/// Checks and stores a mail {"title", "body", "signature", "priority", "autorun", "gifts": [{"type", "count"}], "url",
/// "urlLabel", "properties": {...}}, filling in what the game reads and leaves out, and answers its id. The texts are
/// kept as plain text and bounded; a mail for one player names that player in "properties"."user_id".
std::string StoreMail(const Call& call, const MailAddress& address, const Json& mail);

}  // namespace Server
