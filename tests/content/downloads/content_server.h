#pragma once

#include <atomic>
#include <map>
#include <mutex>

#include "engine/data/hash.h"
#include "engine/data/strings.h"
#include "tests/support/test_web_server.h"

namespace Testing {

/// Files by path, each with the tag of its content, revalidated as the content network does. A known tag may come
/// with or without its quotes, alone or in a list. It counts the requests of each kind.
class ContentServer {
public:
    ContentServer() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        };
        _server.Routes.Get(".*", answer);
        _server.Routes.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "HEAD") {
                ++Heads;
                Answer(request, response);
                return httplib::Server::HandlerResponse::Handled;
            }
            // The start of the downloadable content asks for its catalog once a run, apart from the files counted here.
            if (request.path.ends_with("/catalog.tsv")) {
                ++CatalogGets;
            } else {
                ++Gets;
            }
            return httplib::Server::HandlerResponse::Unhandled;
        });
        Url = _server.Start();
    }

    void Put(const std::string& path, std::string content, std::string etag = "") {
        const std::lock_guard lock(_mutex);
        if (etag.empty()) {
            etag = '"' + Engine::Sha256(content).substr(0, 16) + '"';
        }
        _files[path] = {std::move(content), std::move(etag)};
    }

    /// Answers with that status instead of the file.
    void Fail(const std::string& path, int status) {
        const std::lock_guard lock(_mutex);
        _files[path].Status = status;
    }

    /// Answers after that long, from now on.
    void Delay(const std::string& path, int milliseconds) {
        const std::lock_guard lock(_mutex);
        _files[path].DelayMilliseconds = milliseconds;
    }

    std::string Url;
    std::atomic<int> Heads = 0;
    std::atomic<int> Gets = 0;
    std::atomic<int> CatalogGets = 0;

private:
    struct File {
        std::string Content;
        std::string ETag;  ///< As it is sent; "-" to send none.
        int Status = 200;
        int DelayMilliseconds = 0;
    };

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        const auto found = _files.find(request.path);
        if (found == _files.end()) {
            response.status = 404;
            return;
        }
        const File file = found->second;
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(file.DelayMilliseconds));
        if (file.Status != 200) {
            response.status = file.Status;
            return;
        }
        if (file.ETag != "-") {
            response.set_header("ETag", file.ETag);
        }
        if (IsKnown(request.get_header_value("If-None-Match"), file.ETag)) {
            response.status = 304;
            return;
        }
        response.set_content(file.Content, "application/json");
    }

    /// Whether one tag of the list is the file's, quoted or bare.
    static bool IsKnown(std::string_view known, const std::string& etag) {
        const std::string bare = Engine::Trim(etag, "\"");
        for (const std::string& listed : Engine::Split(known, ',')) {
            const std::string tag = Engine::Trim(listed);
            if (!tag.empty() && (tag == etag || tag == bare)) {
                return true;
            }
        }
        return false;
    }

    TestWebServer _server;
    std::mutex _mutex;
    std::map<std::string, File> _files;
};

}  // namespace Testing
