#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "server/reply.h"

namespace Server {

/// Plain files, read anew for every request, so that an edit reaches the players without a restart.
class ContentFolder {
public:
    explicit ContentFolder(std::filesystem::path root) : _root(std::move(root)) {}

    /// 304 when `knownTags` names the file's ETag, with or without its quotes.
    Reply Get(const std::string& path, std::string_view knownTags) const;
    /// The answer for a file of these bytes, tagged as the folder tags its files.
    static Reply Tagged(std::string bytes, const std::string& path, std::string_view knownTags);
    /// Nothing for a path that leads out of the folder, also by way of a link.
    std::optional<std::string> Read(const std::string& path) const;

private:
    std::filesystem::path _root;
};

}  // namespace Server
