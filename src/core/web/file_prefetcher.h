#pragma once

#include <string>
#include <vector>

#include "engine/async/promise.h"

namespace Engine {
class Owner;
}

namespace Game {

/// Text files fetched before the services exist, kept by name for the whole run, so that a service built later reads
/// them without waiting.
///
///     co_await FilePrefetcher::PreFetch(*_asyncManager, {{url + "ab.json", "ab.json"}});
///     if (FilePrefetcher::IsPreFetched("ab.json")) { Parse(FilePrefetcher::GetPreFetched("ab.json")); }
class FilePrefetcher {
public:
    struct FileInfo {
        std::string PrefetchUrl;
        std::string FileName;
    };

    /// Resolves when every file has arrived or failed; it is never rejected. Of two files of one name the first to
    /// arrive stays.
    static Engine::Promise<> PreFetch(Engine::Owner& host, const std::vector<FileInfo>& files);
    static bool IsPreFetched(const std::string& name);
    /// Throws `std::out_of_range` for a file that has not arrived.
    static const std::string& GetPreFetched(const std::string& name);
};

}  // namespace Game
