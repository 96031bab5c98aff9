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

}  // namespace Game
