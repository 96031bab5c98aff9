/*
 * Keeps small files for players in the database and hands out the shared ones by address. An
 * upload checks names and bytes, makes room by deleting the file it replaces, and stores the
 * content as Base64 under a fresh id. That id is the last part of the download address, which
 * AnswerSharedFile looks up without asking who the caller is. Only the shareable flag decides
 * whether a download succeeds.
 */
#include "server/services/files.h"

#include <algorithm>
#include <cctype>

#include "engine/data/encoding.h"
#include "server/backend/operation.h"

namespace Server {

namespace {

/// An avatar is the largest file that the game keeps, and a few hundred kilobytes are plenty for it.
constexpr size_t MaxFileBytes = 512 * 1024;
// Checked before a file is added, so the sixteenth is accepted and the seventeenth refused.
constexpr std::int64_t MaxFilesPerPlayer = 16;

// The UNIQUE constraint is what the ON CONFLICT clause in UploadFile relies on. That INSERT names
// no columns, so its values must follow the order here. The size is that of the decoded bytes, not
// of the Base64 text in content.
const Schema filesSchema("files", {R"(
    CREATE TABLE IF NOT EXISTS files (
        id TEXT PRIMARY KEY, profile_id TEXT NOT NULL, cloud_path TEXT NOT NULL, file_name TEXT NOT NULL,
        shareable BIGINT NOT NULL, content TEXT NOT NULL, size BIGINT NOT NULL, updated_at BIGINT NOT NULL,
        UNIQUE (profile_id, cloud_path, file_name)))"});

std::string AddressOf(std::string_view id) {
    return std::string(FilesPrefix) + std::string(id);
}

/// A folder or file name of letters, digits, '_', '-' and '.', which cannot climb out of its folder.
const std::string& RequireFileName(const Call& call, std::string_view key) {
    const std::string& name = call.RequireName(key);
    const bool isPlain = std::ranges::all_of(
        name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; });
    // The slash is already excluded by the character set; refusing a leading dot also rules out
    // "." and "..".
    if (!isPlain || name.starts_with('.')) {
        throw BadArgument(key);
    }
    return name;
}

// The limit applies to the decoded bytes: 524,288 of them arrive as 699,052 characters of Base64.
// Text that does not decode and an empty file are refused alike.
std::string RequireFileData(const Call& call) {
    std::optional<std::string> bytes = Engine::DecodeBase64(call.Arguments["fileData"].AsString());
    if (!bytes || bytes->empty() || bytes->size() > MaxFileBytes) {
        throw BadArgument("fileData");
    }
    return std::move(*bytes);
}

// COUNT(*) yields one row even for a player without files, so the result of Next needs no check.
void CheckRoomForAnotherFile(const Call& call) {
    auto count = call.Store.Query("SELECT COUNT(*) FROM files WHERE profile_id = ?", call.ProfileId);
    count.Next();
    if (count.Integer(0) >= MaxFilesPerPlayer) {
        throw Refusal(403, Reason::AccessDenied, "The player keeps as many files as allowed");
    }
}

/// {"cloudPath", "cloudFilename", "shareable", "replaceIfExists", "fileData": the bytes in Base64}
Json UploadFile(const Call& call) {
    const std::string& path = RequireFileName(call, "cloudPath");
    const std::string& name = RequireFileName(call, "cloudFilename");
    const std::string bytes = RequireFileData(call);
    const int removed =
        call.Arguments["replaceIfExists"].AsBool()
            ? call.Store.Run("DELETE FROM files WHERE profile_id = ? AND cloud_path = ? AND file_name = ?",
                             call.ProfileId, path, name)
            : 0;
    // A replacement leaves the number of files unchanged, so a player with 16 files can still
    // replace one. If replacing was asked for but nothing was there to delete, the upload counts
    // as a new file.
    if (removed == 0) {
        CheckRoomForAnotherFile(call);
    }
    // A new address for new content, so that nobody keeps showing the old one from a cache.
    const std::string id = call.NewId();
    const int added = call.Store.Run(
        "INSERT INTO files VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (profile_id, cloud_path, file_name) DO NOTHING",
        id, call.ProfileId, path, name, call.Arguments["shareable"].AsBool() ? 1 : 0, Engine::EncodeBase64(bytes),
        static_cast<std::int64_t>(bytes.size()), call.Now);
    // No row is added when the same folder and name are still taken, which the constraint reports
    // without an error.
    if (added == 0) {
        throw Refusal(409, Reason::BadRequest, "The file exists, and replacing it was not asked for");
    }
    return Json::Object(
        {{"fileDetails",
          Json::Object({{"cloudPath", path}, {"cloudFilename", name}, {"downloadUrl", AddressOf(id)}})}});
}

/// {"cloudPath", "recurse"}: the player's own files in the folder; folders hold no folders here.
Json ListFiles(const Call& call) {
    const std::string& path = RequireFileName(call, "cloudPath");
    Json details = Json::Array();
    for (auto rows = call.Store.Query(
             "SELECT id, file_name, size, shareable, updated_at FROM files WHERE profile_id = ? AND cloud_path = ? "
             "ORDER BY file_name",
             call.ProfileId, path);
         rows.Next();) {
        // Files that are not shared are listed too, though their address answers 404.
        details.Add(Json::Object({{"cloudPath", path},
                                  {"cloudFilename", rows.Text(1)},
                                  {"downloadUrl", AddressOf(rows.Text(0))},
                                  {"fileSize", rows.Integer(2)},
                                  {"shareable", rows.Integer(3) != 0},
                                  {"updatedAt", rows.Integer(4)}}));
    }
    return Json::Object({{"fileDetails", std::move(details)}});
}

const Operation uploadFile("file/upload", UploadFile);
const Operation listFiles("file/list", ListFiles);

// Goes by the ending of the name alone, in lower case; the content is not examined.
std::string ContentTypeOf(std::string_view name) {
    if (name.ends_with(".png")) {
        return "image/png";
    }
    if (name.ends_with(".jpg") || name.ends_with(".jpeg")) {
        return "image/jpeg";
    }
    return "application/octet-stream";
}

}  // namespace

Reply AnswerSharedFile(Storage& storage, std::string_view fileId) {
    std::optional<Reply> reply;
    storage.Read([&](Transaction& store) {
        auto row = store.Query("SELECT file_name, content FROM files WHERE id = ? AND shareable = 1", fileId);
        if (row.Next()) {
            reply = Reply{.Body = Engine::DecodeBase64(row.Text(1)).value_or(""),
                          .ContentType = ContentTypeOf(row.Text(0))};
        }
    });
    // A file that is not shared gets the same answer as an unknown id, so the reply does not
    // reveal that it exists.
    return reply ? std::move(*reply) : Refusal(404, Reason::MissingRecord, "No such file is shared").ToReply();
}

// Everything after the prefix is taken as the id, so "/files/abc" looks up "abc". An address that
// starts with a host name does not match the prefix and gives false.
bool IsOwnSharedFileAddress(Transaction& store, std::string_view profileId, std::string_view address) {
    if (!address.starts_with(FilesPrefix)) {
        return false;
    }
    auto row = store.Query("SELECT 1 FROM files WHERE id = ? AND profile_id = ? AND shareable = 1",
                           address.substr(FilesPrefix.size()), profileId);
    return row.Next();
}

}  // namespace Server
