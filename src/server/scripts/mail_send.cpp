/*
 * Lets a player send another player one life as a mail. SendGift checks the arguments first, then
 * looks up both players, then asks CheckGiftAllowed, which also records the gift, and only then
 * stores the mail through StoreMail. The limits are counted in mail_gifts, apart from the mails
 * themselves, so a gift still counts after its addressee has deleted the mail.
 */
#include "server/backend/operation.h"
#include "server/services/mail.h"

namespace Server {

namespace {

/// A player gives a friend a life a day, and no more than a handful of friends a day, so that gifts cannot be farmed.
constexpr std::int64_t GiftPeriodMilliseconds = 86'400'000;
constexpr std::int64_t MaxGiftsPerPeriod = 10;
constexpr size_t MaxNoteBytes = 200;

const Schema giftsSchema("mail_gifts", {R"(
    CREATE TABLE IF NOT EXISTS mail_gifts (sender_id TEXT NOT NULL, addressee_id TEXT NOT NULL, sent_at BIGINT NOT NULL);
    CREATE INDEX IF NOT EXISTS mail_gifts_by_sender ON mail_gifts (sender_id, sent_at))"});

void CheckGiftAllowed(const Call& call, const std::string& addressee) {
    const std::int64_t periodStart = call.Now - GiftPeriodMilliseconds;
    // Each gift drops out 86,400,000 ms after it was sent, not at midnight. The count below has no
    // time condition, so it is right only after this delete.
    call.Store.Run("DELETE FROM mail_gifts WHERE sender_id = ? AND sent_at <= ?", call.ProfileId, periodStart);
    // The aggregate gives one row even when the sender has no gifts left, so Next needs no check;
    // coalesce turns the null sum over no rows into 0.
    auto sent = call.Store.Query(
        "SELECT count(*), coalesce(sum(CASE WHEN addressee_id = ? THEN 1 ELSE 0 END), 0) FROM mail_gifts "
        "WHERE sender_id = ?",
        addressee, call.ProfileId);
    sent.Next();
    if (sent.Integer(0) >= MaxGiftsPerPeriod || sent.Integer(1) > 0) {
        throw Refusal(429, Reason::MessagingFlood, "This gift has been given already today");
    }
    call.Store.Run("INSERT INTO mail_gifts VALUES (?, ?, ?)", call.ProfileId, addressee, call.Now);
}

/// {"toProfileId", "body"}: a life for another player, with a short note, signed with the giver's name.
Json SendGift(const Call& call) {
    const std::string& addressee = call.RequireName("toProfileId");
    const Json& note = call.Arguments["body"];
    if (!note.IsString() || note.AsString().size() > MaxNoteBytes) {
        throw BadArgument("body");
    }
    if (addressee == call.ProfileId) {
        throw BadArgument("toProfileId");
    }
    auto names = call.Store.Query("SELECT id, name FROM profiles WHERE id = ? OR id = ?", addressee, call.ProfileId);
    std::string giverName;
    bool isAddresseeKnown = false;
    // The rows come in no set order and either may be absent, so each is compared with both ids.
    while (names.Next()) {
        isAddresseeKnown = isAddresseeKnown || names.Text(0) == addressee;
        giverName = names.Text(0) == call.ProfileId ? names.Text(1) : giverName;
    }
    if (!isAddresseeKnown) {
        throw Refusal(404, Reason::MissingRecord, "There is no such player");
    }
    CheckGiftAllowed(call, addressee);
    const Json mail = Json::Object({{"body", note.AsString()},
                                    {"signature", giverName},
                                    {"autorun", true},
                                    {"gifts", Json::Array({Json::Object({{"type", "LifeRestore"}, {"count", 1}})})}});
    const MailAddress address{.ProfileId = addressee, .SenderId = call.ProfileId};
    return Json::Object({{"entityId", StoreMail(call, address, mail)}});
}

const Script sendGift("mail/mail_send", SendGift);

}  // namespace

}  // namespace Server
