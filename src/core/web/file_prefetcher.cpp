#include "core/web/file_prefetcher.h"

#include <unordered_map>

#include "core/web/async_web_request.h"

namespace Game {

namespace {

std::unordered_map<std::string, std::string>& Table() {
    static std::unordered_map<std::string, std::string> table;
    return table;
}

}  // namespace

Engine::Promise<> FilePrefetcher::PreFetch(Engine::Owner& host, const std::vector<FileInfo>& files) {
    std::vector<Engine::Promise<>> fetches;
    for (const FileInfo& file : files) {
        // A failure is dropped: the download has already logged a connection failure.
        fetches.push_back(
            AsyncWebRequest::DownloadUsingHost(host, file.PrefetchUrl)
                .Then(&host, [name = file.FileName](const std::string& text) { Table().try_emplace(name, text); })
                .Catch([] {}));
    }
    return Engine::Promise<>::All(fetches);
}

bool FilePrefetcher::IsPreFetched(const std::string& name) {
    return Table().contains(name);
}

const std::string& FilePrefetcher::GetPreFetched(const std::string& name) {
    const auto found = Table().find(name);
    if (found == Table().end()) {
        throw std::out_of_range("The file '" + name + "' was not prefetched");
    }
    return found->second;
}

}  // namespace Game
