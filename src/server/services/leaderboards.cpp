/*
 * Ranks players and teams on boards that come into being with their first post. A post checks its
 * arguments, makes or confirms the board and its kind, then merges the score into the poster's
 * single row by the rule stored with the board. Reads need an existing board, fetch a window of
 * rows in rank order and dress each one with a player card or a group name. No rank is stored: it
 * comes from the sort order, which the page query and the count behind the caller's view both
 * spell out, so the two must change together.
 */
#include "server/services/leaderboards.h"

#include <algorithm>
#include <cctype>

#include "server/backend/operation.h"
#include "server/services/groups.h"
#include "server/services/player_state.h"

namespace Server {

namespace {

constexpr size_t MaxBoardIdBytes = 64;
constexpr size_t MaxEntryDataBytes = 1024;
// Bounds a single post, not the total: a cumulative board can add its way past this.
constexpr std::int64_t MaxScore = 100'000'000;
/// A team's post adds to its score, so each adds little.
constexpr std::int64_t MaxGroupPost = 1;
constexpr std::int64_t MaxPageRows = 100;
constexpr std::int64_t MaxViewRows = 50;

// The primary key gives an entry one row per board, and PostScore's upsert relies on that
// conflict. Entries refer to a board, so the board has to be inserted first.
const Schema leaderboardsSchema("leaderboards", {R"(
    CREATE TABLE IF NOT EXISTS leaderboards (
        id TEXT PRIMARY KEY, kind TEXT NOT NULL, combine TEXT NOT NULL, created_at BIGINT NOT NULL);
    CREATE TABLE IF NOT EXISTS leaderboard_entries (
        board_id TEXT NOT NULL REFERENCES leaderboards, entry_id TEXT NOT NULL, score BIGINT NOT NULL,
        data TEXT NOT NULL, updated_at BIGINT NOT NULL, PRIMARY KEY (board_id, entry_id));
    CREATE INDEX IF NOT EXISTS leaderboard_entries_by_score ON leaderboard_entries (board_id, score))"});

enum class BoardKind { Player, Group };

// These names are stored in the kind column. Changing one would make posts to existing boards fail
// the kind check.
std::string_view NameOf(BoardKind kind) {
    return kind == BoardKind::Player ? "player" : "group";
}

/// Letters, digits and '_': a board of a country whose code is not known yet is "player_".
const std::string& RequireBoardId(const Call& call) {
    const std::string& id = call.RequireName("leaderboardId");
    // The cast matters because isalnum is undefined for a negative char, which a byte of non-ASCII
    // text can be.
    const bool isPlain =
        std::ranges::all_of(id, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    if (!isPlain || id.size() > MaxBoardIdBytes) {
        throw BadArgument("leaderboardId");
    }
    return id;
}

std::int64_t RequireScore(const Call& call, std::int64_t most) {
    const std::int64_t score = call.RequireInteger("score");
    // Both ends are allowed, so a team's post is either 0 or 1.
    if (score < 0 || score > most) {
        throw BadArgument("score");
    }
    return score;
}

/// The entry's data: a JSON object, or a text of one; an empty text is no data.
std::string RequireEntryData(const Call& call) {
    const Json& data = call.Arguments["data"];
    // Null and empty text both become an empty object, while text that does not parse leaves the
    // optional empty. The check below also refuses valid JSON of another shape, such as "[]", and
    // measures the size on the same serialized form that is stored.
    const std::optional<Json> object =
        data.IsString() ? (data.AsString().empty() ? Json::Object() : Json::TryParse(data.AsString()))
                        : std::optional(data.IsNull() ? Json::Object() : data);
    if (!object || !object->IsObject() || object->ToString().size() > MaxEntryDataBytes) {
        throw BadArgument("data");
    }
    return object->ToString();
}

/// Made by its first post, which tells how the board combines posts; it never rotates.
void MakeBoardIfNew(const Call& call, const std::string& boardId, BoardKind kind) {
    const std::string& combine = call.RequireName("leaderboardType");
    if (combine != "LAST_VALUE" && combine != "CUMULATIVE" && combine != "HIGH_VALUE") {
        throw BadArgument("leaderboardType");
    }
    if (call.Arguments["rotationType"].AsString() != "NEVER") {
        throw BadArgument("rotationType");
    }
    // An existing board keeps the rule it was made with. If it was made as HIGH_VALUE, a later
    // post that says LAST_VALUE is still combined as HIGH_VALUE.
    call.Store.Run("INSERT INTO leaderboards VALUES (?, ?, ?, ?) ON CONFLICT (id) DO NOTHING", boardId, NameOf(kind),
                   combine, call.Now);
    // Read back because the insert may have done nothing and left a board of the other kind. The
    // row exists either way, so the result of Next needs no check.
    auto board = call.Store.Query("SELECT kind FROM leaderboards WHERE id = ?", boardId);
    board.Next();
    if (board.Text(0) != NameOf(kind)) {
        throw Refusal(400, Reason::BadRequest, "The board ranks another kind of entry");
    }
}

void PostScore(const Call& call, const std::string& boardId, const std::string& entryId, std::int64_t score) {
    // A first post is stored as it is; later ones merge. With 40 stored and 30 posted, CUMULATIVE
    // gives 70, HIGH_VALUE keeps 40 and LAST_VALUE gives 30. The data and the time are replaced
    // whichever score stands.
    call.Store.Run(
        "INSERT INTO leaderboard_entries VALUES (?, ?, ?, ?, ?) ON CONFLICT (board_id, entry_id) DO UPDATE SET "
        "score = CASE (SELECT combine FROM leaderboards WHERE id = excluded.board_id) "
        "WHEN 'CUMULATIVE' THEN leaderboard_entries.score + excluded.score "
        "WHEN 'HIGH_VALUE' THEN CASE WHEN excluded.score > leaderboard_entries.score THEN excluded.score "
        "ELSE leaderboard_entries.score END "
        "ELSE excluded.score END, data = excluded.data, updated_at = excluded.updated_at",
        boardId, entryId, score, RequireEntryData(call), call.Now);
}

/// {"leaderboardId", "score", "data", "leaderboardType", "rotationType", ...}: the caller's own entry.
Json PostPlayerScore(const Call& call) {
    const std::string& boardId = RequireBoardId(call);
    const std::int64_t score = RequireScore(call, MaxScore);
    MakeBoardIfNew(call, boardId, BoardKind::Player);
    PostScore(call, boardId, call.ProfileId, score);
    return Json::Object();
}

/// {"leaderboardId", "groupId", "score", "data", "leaderboardType", "rotationType", ...}
Json PostGroupScore(const Call& call) {
    const std::string& boardId = RequireBoardId(call);
    const std::string& groupId = call.RequireName("groupId");
    const std::int64_t score = RequireScore(call, MaxGroupPost);
    // Only a member adds to a team's score, so that no player can push another team up or down the board.
    RequireMembership(call, groupId);
    MakeBoardIfNew(call, boardId, BoardKind::Group);
    // The group's id is the entry's key, so posts from all its members land on one shared row.
    PostScore(call, boardId, groupId, score);
    return Json::Object();
}

// Unlike a post, a read never makes a board. The kind it returns decides the shape of the rows.
BoardKind RequireExistingBoard(const Call& call, const std::string& boardId) {
    auto board = call.Store.Query("SELECT kind FROM leaderboards WHERE id = ?", boardId);
    if (!board.Next()) {
        throw Refusal(404, Reason::MissingRecord, "No such leaderboard");
    }
    return board.Text(0) == NameOf(BoardKind::Player) ? BoardKind::Player : BoardKind::Group;
}

Json MakeEntry(const Call& call, BoardKind kind, const std::string& entryId, std::int64_t rank, std::int64_t score,
               const std::string& data) {
    if (kind == BoardKind::Group) {
        // A team's row leaves out the stored data; the name is empty once the group is gone.
        return Json::Object(
            {{"groupId", entryId}, {"rank", rank}, {"score", score}, {"groupName", ReadGroupName(call, entryId)}});
    }
    const PlayerCard card = ReadPlayerCard(call.Store, entryId);
    return Json::Object({{"playerId", entryId},
                         {"rank", rank},
                         {"score", score},
                         {"data", Json::TryParse(data).value_or(Json::Object())},
                         {"name", card.Name},
                         {"pictureUrl", card.PictureUrl.empty() ? Json() : Json(card.PictureUrl)}});
}

/// Rows from the `first` (0 for the top) while they last, highest first; an earlier score ranks above an equal one.
Json ReadRows(const Call& call, const std::string& boardId, BoardKind kind, std::int64_t first, std::int64_t count) {
    Json rows = Json::Array();
    std::vector<std::tuple<std::string, std::int64_t, std::string>> read;
    // The entry id settles equal scores with equal times, so the order is total and neighbouring
    // pages neither repeat nor skip a row while the board is unchanged.
    for (auto entries = call.Store.Query("SELECT entry_id, score, data FROM leaderboard_entries WHERE board_id = ? "
                                         "ORDER BY score DESC, updated_at, entry_id LIMIT ? OFFSET ?",
                                         boardId, count, first);
         entries.Next();) {
        read.emplace_back(entries.Text(0), entries.Integer(1), entries.Text(2));
    }
    // The player cards are read once the entries' rows are closed.
    for (const auto& [entryId, score, data] : read) {
        // The size is taken before the row is added: with `first` at 20, the first row gets rank
        // 21.
        rows.Add(MakeEntry(call, kind, entryId, first + static_cast<std::int64_t>(rows.Size()) + 1, score, data));
    }
    return rows;
}

void RequireHighToLow(const Call& call) {
    if (call.Arguments["sort"].AsString() != "HIGH_TO_LOW") {
        throw BadArgument("sort");
    }
}

/// {"leaderboardId", "sort": "HIGH_TO_LOW", "startIndex", "endIndex"}: the rows of those ranks less one.
Json GetPage(const Call& call) {
    const std::string& boardId = RequireBoardId(call);
    RequireHighToLow(call);
    const std::int64_t start = call.RequireInteger("startIndex");
    const std::int64_t end = call.RequireInteger("endIndex");
    // Both indexes are inclusive, so 0 to 99 is the largest page from the top and 0 to 100 is
    // refused. Checking the signs and order first keeps the subtraction from overflowing.
    if (start < 0 || end < start || end - start >= MaxPageRows) {
        throw BadArgument("endIndex");
    }
    const BoardKind kind = RequireExistingBoard(call, boardId);
    return Json::Object(
        {{"leaderboardId", boardId}, {"leaderboard", ReadRows(call, boardId, kind, start, end - start + 1)}});
}

/// {"leaderboardId", "sort": "HIGH_TO_LOW", "beforeCount", "afterCount"}: the caller's row among its neighbours; no
/// rows when the caller has none.
Json GetView(const Call& call) {
    const std::string& boardId = RequireBoardId(call);
    RequireHighToLow(call);
    const std::int64_t before = call.RequireInteger("beforeCount");
    const std::int64_t after = call.RequireInteger("afterCount");
    if (before < 0 || after < 0 || before + after >= MaxViewRows) {
        throw BadArgument("afterCount");
    }
    const BoardKind kind = RequireExistingBoard(call, boardId);
    // Counts the entries that sort before the caller's, mirroring the order in ReadRows: higher
    // score, then earlier time, then smaller id. The count is also the zero-based index of the
    // caller's row.
    auto own = call.Store.Query(
        "SELECT COUNT(*) FROM leaderboard_entries AS other, leaderboard_entries AS own "
        "WHERE own.board_id = ? AND own.entry_id = ? AND other.board_id = own.board_id AND "
        "(other.score > own.score OR (other.score = own.score AND (other.updated_at < own.updated_at OR "
        "(other.updated_at = own.updated_at AND other.entry_id < own.entry_id))))",
        boardId, call.ProfileId);
    own.Next();
    const std::int64_t above = own.Integer(0);
    // A count of 0 means either the top place or no entry at all, so the row itself has to be
    // looked for.
    auto has = call.Store.Query("SELECT 1 FROM leaderboard_entries WHERE board_id = ? AND entry_id = ?", boardId,
                                call.ProfileId);
    if (!has.Next()) {
        return Json::Object({{"leaderboardId", boardId}, {"leaderboard", Json::Array()}});
    }
    // With 7 above, 3 before and 2 after, reading starts at index 4 and takes 6 rows, ranks 5 to
    // 10, with the caller at 8. With only 1 above, the start is held at 0 and 4 rows are read, so
    // places missing above are not made up below.
    const std::int64_t first = std::max<std::int64_t>(0, above - before);
    return Json::Object(
        {{"leaderboardId", boardId}, {"leaderboard", ReadRows(call, boardId, kind, first, above - first + 1 + after)}});
}

const Operation postPlayerScore("leaderboard/postScoreToDynamicLeaderboard", PostPlayerScore);
const Operation postGroupScore("leaderboard/postScoreToDynamicGroupLeaderboard", PostGroupScore);
const Operation getPage("leaderboard/getGlobalLeaderboardPage", GetPage);
const Operation getView("leaderboard/getGlobalLeaderboardView", GetView);

}  // namespace

// An id that breaks the naming rules is not refused here; it simply matches no board.
bool LeaderboardExists(Transaction& store, std::string_view boardId) {
    return store.Query("SELECT 1 FROM leaderboards WHERE id = ?", boardId).Next();
}

// The kind filter leaves player boards alone even if an entry there had the same id. The boards
// themselves stay, and a group without entries changes nothing.
void RemoveGroupEntries(Transaction& store, std::string_view groupId) {
    store.Run(
        "DELETE FROM leaderboard_entries WHERE entry_id = ? AND board_id IN (SELECT id FROM leaderboards WHERE kind = "
        "?)",
        groupId, NameOf(BoardKind::Group));
}

}  // namespace Server
