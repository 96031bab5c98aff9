/*
 * Ties each member of a server mail, and of the conditions on who gets it, to the key it has in
 * the data. The keys are a format shared with the server: a member may be renamed freely, but its
 * string must stay.
 */
#include "backend/records/mail_description.h"

#include "engine/data/fields.h"

namespace Game {

void MailProperties::Describe(Fields& fields) {
    fields("start_version", start_version);
    fields("version", version);
    fields("level_progress", level_progress);
    fields("user_id", user_id);
    fields("user_team", user_team);
    fields("country", country);
    fields("language", language);
}

void MailDescription::Describe(Fields& fields) {
    fields("mail_id", mail_id);
    fields("title", title);
    fields("body", body);
    fields("signature", signature);
    fields("gifts", gifts);
    fields("url", url);
    // Unlike the other keys here, this one is in camel case, and it has to stay so to match.
    fields("urlLabel", urlLabel);
    fields("reward_name", reward_name);
    fields("reward_count", reward_count);
    fields("lifetime", lifetime);
    fields("priority", priority);
    fields("autorun", autorun);
    fields("properties", properties);
    fields("message_send_time", message_send_time);
}

}  // namespace Game
