#include "server/backend/operation.h"

namespace Server {

namespace {

/// {"entityId"}: a mail for the calling player alone, once the game has taken it in. A mail for everyone stays.
Json DeleteMail(const Call& call) {
    const std::string& id = call.RequireName("entityId");
    auto mail = call.Store.Query("SELECT addressee_id FROM mails WHERE id = ?", id);
    if (!mail.Next()) {
        throw Refusal(404, Reason::MissingRecord, "There is no such mail");
    }
    if (mail.Text(0) != call.ProfileId) {
        throw Refusal(403, Reason::AccessDenied, "Only the player it was for deletes a mail");
    }
    call.Store.Run("DELETE FROM mails WHERE id = ?", id);
    return Json::Object();
}

const Script deleteMail("mail/mail_delete", DeleteMail);

}  // namespace

}  // namespace Server
