/*
 * Stores the players' support issues as JSON texts and hands them to the operators. FileIssue
 * checks the arguments, then how many issues the player has filed lately, and only then inserts a
 * row. ReadIssues checks the operator key before it queries. The profile and the time are kept
 * twice: in columns, for the flood check, and inside the issue, which is the one column that
 * ReadIssues returns.
 */
#include "server/backend/operation.h"
#include "server/operator_key.h"

// The support desk's inbox: players file issues with their session, and the operators read them back with their key.
//
//     POST /backend/support/issues     {"title", "message-body", "platform-id", "identifier", "tags"?, "custom_fields"}
//     POST /backend/support/received   {} with "Authorization: Bearer <operator key>": {"issues": [...]}, oldest first

namespace Server {

namespace {

constexpr size_t MaxIssueTitleBytes = 256;
constexpr size_t MaxMessageBytes = 4000;
constexpr size_t MaxIssueIdBytes = 128;
constexpr size_t MaxTagsBytes = 512;
constexpr size_t MaxFieldsBytes = 4000;
/// A person writes to support a few times in an afternoon; a script that files more is held back.
constexpr std::int64_t MaxIssuesPerWindow = 5;
constexpr std::int64_t IssueFloodWindowMilliseconds = 600'000;
constexpr std::int64_t MaxIssuesRead = 1000;

// The two scripts make the same table in two dialects of SQL. In both, the database numbers the
// rows, so the INSERT in FileIssue leaves out the ordinal.
const Schema supportSchema("support", {{R"(
        CREATE TABLE IF NOT EXISTS support_issues (
            ordinal INTEGER PRIMARY KEY, profile_id TEXT NOT NULL, received_at BIGINT NOT NULL, issue TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS support_issues_by_player ON support_issues (profile_id, received_at))",
                                        R"(
        CREATE TABLE IF NOT EXISTS support_issues (
            ordinal BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, profile_id TEXT NOT NULL,
            received_at BIGINT NOT NULL, issue TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS support_issues_by_player ON support_issues (profile_id, received_at))"}});

const std::string& RequireIssueText(const Call& call, std::string_view key, size_t maxBytes) {
    const Json& value = call.Arguments[key];
    // The limit counts bytes and is inclusive: a title of 256 bytes passes and one of 257 does
    // not. In UTF-8 that is 128 Cyrillic letters. An empty text passes.
    if (!value.IsString() || value.AsString().size() > maxBytes) {
        throw BadArgument(key);
    }
    return value.AsString();
}

/// A field that the form carries as JSON text, which must read as `kind`.
Json RequireJsonText(const Call& call, std::string_view key, size_t maxBytes, Json::Kind kind) {
    // The size is checked before the parser sees the text. For an Object, "{}" passes and "[]" is
    // refused.
    const std::optional<Json> value = Json::TryParse(RequireIssueText(call, key, maxBytes));
    if (!value || value->GetKind() != kind) {
        throw BadArgument(key);
    }
    return *value;
}

void CheckIssueFlood(const Call& call) {
    // The window slides with the call: an issue filed exactly 600,000 ms ago no longer counts.
    auto filed = call.Store.Query("SELECT count(*) FROM support_issues WHERE profile_id = ? AND received_at > ?",
                                  call.ProfileId, call.Now - IssueFloodWindowMilliseconds);
    filed.Next();
    // This runs before the insert, so five issues are accepted and a sixth within the window is
    // refused. A refused call adds no row and so does not lengthen the wait.
    if (filed.Integer(0) >= MaxIssuesPerWindow) {
        throw Refusal(429, Reason::SupportFlood, "Too many support issues in a short time");
    }
}

Json FileIssue(const Call& call) {
    // The profile comes from the call and not from its arguments, so the form has no say in whose
    // issue it is.
    Json issue = Json::Object({{"profile_id", call.ProfileId},
                               {"title", RequireIssueText(call, "title", MaxIssueTitleBytes)},
                               {"message-body", RequireIssueText(call, "message-body", MaxMessageBytes)},
                               {"platform-id", RequireIssueText(call, "platform-id", MaxIssueIdBytes)},
                               {"identifier", RequireIssueText(call, "identifier", MaxIssueIdBytes)}});
    // Tags may be left out, but once given they must be a JSON array. The parsed value is stored,
    // so operators get a real array and not a text to parse again.
    if (call.Arguments.Contains("tags")) {
        issue.Set("tags", RequireJsonText(call, "tags", MaxTagsBytes, Json::Kind::Array));
    }
    issue.Set("custom_fields", RequireJsonText(call, "custom_fields", MaxFieldsBytes, Json::Kind::Object));
    issue.Set("received_at", call.Now);
    CheckIssueFlood(call);
    call.Store.Run("INSERT INTO support_issues (profile_id, received_at, issue) VALUES (?, ?, ?)", call.ProfileId,
                   call.Now, issue.ToString());
    return Json::Object();
}

Json ReadIssues(const Call& call) {
    if (!IsOperatorKey(call.Options.OperatorKey, call.Session)) {
        throw Refusal(403, Reason::AccessDenied, "Only the operators read the support issues");
    }
    Json issues = Json::Array();
    // One answer holds at most 1000 issues, those with the lowest ordinals.
    for (auto rows = call.Store.Query("SELECT issue FROM support_issues ORDER BY ordinal LIMIT ?", MaxIssuesRead);
         rows.Next();) {
        issues.Add(Json::Parse(rows.Text(0)));
    }
    return Json::Object({{"issues", issues}});
}

const Operation fileIssue("support/issues", FileIssue);
// The operator key arrives where a player's session otherwise would, so ReadIssues has to judge
// the caller itself.
const Operation readIssues("support/received", ReadIssues, Access::Anyone);

}  // namespace

}  // namespace Server
