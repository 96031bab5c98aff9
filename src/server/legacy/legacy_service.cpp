#include "engine/data/utf8.h"
#include "server/legacy/legacy_endpoint.h"
#include "server/storage/schema.h"

namespace Server {

namespace {

constexpr size_t MaxSubjectBytes = 256;
constexpr size_t MaxBodyBytes = 16 * 1024;
/// Letters to the makers that the server takes within a minute, from everyone together.
constexpr std::int64_t MaxMailsPerMinute = 60;

const Schema legacyFeedbackSchema("legacy_feedback", {R"(
    CREATE TABLE IF NOT EXISTS legacy_feedback (
        id TEXT PRIMARY KEY, subject TEXT NOT NULL, body TEXT NOT NULL, version TEXT NOT NULL,
        created_at BIGINT NOT NULL))"});

const std::string& RequireText(const Call& call, std::string_view key, size_t most) {
    const std::string& text = call.Arguments[key].AsString();
    if (text.empty() || text.size() > most || !Engine::Utf8::IsValid(text)) {
        throw BadArgument(key);
    }
    return text;
}

/// {"subject", "body", "ty": the game's version}: a letter to the game's makers, kept for them to read.
LegacyAnswer SendMail(const Call& call) {
    const std::string& subject = RequireText(call, "subject", MaxSubjectBytes);
    const std::string& body = RequireText(call, "body", MaxBodyBytes);
    const std::string& version = RequireText(call, "ty", MaxSubjectBytes);
    auto recent = call.Store.Query("SELECT COUNT(*) FROM legacy_feedback WHERE created_at > ?", call.Now - 60'000);
    recent.Next();
    if (recent.Integer(0) >= MaxMailsPerMinute) {
        throw Refusal(429, Reason::BadRequest, "Too many letters; try again later");
    }
    call.Store.Run("INSERT INTO legacy_feedback VALUES (?, ?, ?, ?, ?)", call.NewId(), subject, body, version,
                   call.Now);
    return Json("sent");
}

const LegacyEndpoint sendMail("service/send_mail", SendMail);

}  // namespace

}  // namespace Server
