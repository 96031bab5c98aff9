/*
 * Serves files below a root folder, each with an ETag made from its content, and answers 304 with
 * an empty body when the caller already holds that content. Get fetches the bytes through Read,
 * which decides whether a path may be served, and passes them to Tagged, which hashes them again
 * on each call.
 */
#include "server/content_folder.h"

#include <algorithm>
#include <map>

#include "engine/data/files.h"
#include "engine/data/hash.h"

namespace Server {

namespace {

constexpr size_t ETagDigits = 32;

std::string ContentTypeOf(const std::filesystem::path& path) {
    static const std::map<std::string, std::string> types = {{".css", "text/css; charset=utf-8"},
                                                             {".html", "text/html; charset=utf-8"},
                                                             {".json", "application/json"},
                                                             {".png", "image/png"},
                                                             {".txt", "text/plain; charset=utf-8"}};
    // The match is exact, so ".PNG" falls through to the general binary type.
    const auto type = types.find(path.extension().string());
    return type == types.end() ? "application/octet-stream" : type->second;
}

}  // namespace

Reply ContentFolder::Get(const std::string& path, std::string_view knownTags) const {
    std::optional<std::string> bytes = Read(path);
    if (!bytes) {
        return Refusal(404, Reason::MissingRecord, "There is no such file").ToReply();
    }
    return Tagged(std::move(*bytes), path, knownTags);
}

Reply ContentFolder::Tagged(std::string bytes, const std::string& path, std::string_view knownTags) {
    const std::string tag = Engine::Sha256(bytes).substr(0, ETagDigits);
    // A search within the text, so a list of several tags matches as well.
    const bool isKnown = knownTags.find(tag) != std::string_view::npos;
    return {.Status = isKnown ? 304 : 200,
            .Body = isKnown ? "" : std::move(bytes),
            .ContentType = ContentTypeOf(path),
            .ETag = '"' + tag + '"'};
}

std::optional<std::string> ContentFolder::Read(const std::string& path) const {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(_root, error);
    if (error || path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    // An absolute `path` would replace the root here, and ".." or a link may leave it; the check
    // below therefore looks at the resolved result. A missing file sets `error`.
    const std::filesystem::path file = std::filesystem::canonical(root / path, error);
    // Compares whole path parts, not characters: with the root /srv/data, the file /srv/data2/a
    // differs at "data2" and is outside.
    const bool isInside = !error && std::ranges::mismatch(root, file).in1 == root.end();
    return isInside && std::filesystem::is_regular_file(file, error) ? Engine::TryReadFile(file) : std::nullopt;
}

}  // namespace Server
