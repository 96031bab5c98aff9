/*
 * Stores a player's feedback as a row in the feedback table, at most five in an hour for each
 * player. SendFeedback checks both texts before it counts the recent rows, so a refused text takes
 * up none of the allowance.
 */
#include "server/backend/operation.h"

namespace Server {

namespace {

constexpr size_t MaxSubjectBytes = 256;
constexpr size_t MaxBodyBytes = 8192;
constexpr std::int64_t MaxPerHour = 5;
constexpr std::int64_t HourMilliseconds = 3'600'000;

const Schema feedbackSchema("feedback", {R"(
    CREATE TABLE IF NOT EXISTS feedback (
        profile_id TEXT NOT NULL, sent_at BIGINT NOT NULL, subject TEXT NOT NULL, body TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS feedback_by_player ON feedback (profile_id, sent_at))"});

// The limit is in bytes, not characters, and an empty string passes. The result refers into the
// call's arguments, so it must not outlive them.
const std::string& RequireText(const Call& call, std::string_view key, size_t maxBytes) {
    const Json& value = call.Arguments[key];
    if (!value.IsString() || value.AsString().size() > maxBytes) {
        throw BadArgument(key);
    }
    return value.AsString();
}

/// {"subject", "body"}: kept for the game's makers, who read it beside the player's id.
Json SendFeedback(const Call& call) {
    const std::string& subject = RequireText(call, "subject", MaxSubjectBytes);
    const std::string& body = RequireText(call, "body", MaxBodyBytes);
    // A row sent exactly an hour ago no longer counts.
    auto recent = call.Store.Query("SELECT count(*) FROM feedback WHERE profile_id = ? AND sent_at > ?", call.ProfileId,
                                   call.Now - HourMilliseconds);
    recent.Next();
    if (recent.Integer(0) >= MaxPerHour) {
        throw Refusal(429, Reason::MessagingFlood, "Too much feedback in a short time");
    }
    call.Store.Run("INSERT INTO feedback VALUES (?, ?, ?, ?)", call.ProfileId, call.Now, subject, body);
    return Json::Object();
}

const Script sendFeedback("service_send_mail", SendFeedback);

}  // namespace

}  // namespace Server
